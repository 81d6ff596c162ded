/*
 * Maps names to functors in one table for the whole process and runs a handler by name, passing
 * its argument on untyped.
 */
#include "engine/hxRegisterCallback.h"

#include "engine/ThxFunctor.h"

bool hxRegisterCallback::Register(std::string_view name, ThxFunctorBase* functor)
{
    return GetRegistry().emplace(name, functor).second;
}

void hxRegisterCallback::Unregister(std::string_view name)
{
    GetRegistry().erase(std::string(name));
}

void hxRegisterCallback::Run(std::string_view name, void* argument)
{
    const auto found = GetRegistry().find(name);
    if (!name.empty() && found != GetRegistry().end() && found->second)
        (*found->second)(argument);
}

hxRegisterCallback::Registry& hxRegisterCallback::GetRegistry()
{
    // Built on first use, so a registration made during static initialisation already finds the
    // map.
    static Registry registry;
    return registry;
}
