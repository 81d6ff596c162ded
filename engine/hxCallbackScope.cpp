/*
 * Registers handlers under global names and remembers which names it won, so that Clear can take
 * back just those.
 */
#include "engine/hxCallbackScope.h"

#include "engine/hxRegisterCallback.h"

namespace {

// Keeps its action alive while it runs, even if the functor itself is destroyed meanwhile.
class SurvivingFunctor final : public ThxFunctorBase {
public:
    explicit SurvivingFunctor(hxAction action)
        : m_pAction(std::make_shared<hxAction>(std::move(action)))
    {
    }

    void operator()(void* argument) override
    {
        // The handler may clear its own scope, which deletes this functor and m_pAction. Use no
        // member after Run.
        const std::shared_ptr<hxAction> running = m_pAction;
        running->Run(argument);
    }

private:
    std::shared_ptr<hxAction> m_pAction;
};

} // namespace

hxCallbackScope::~hxCallbackScope()
{
    Clear();
}

void hxCallbackScope::Add(std::string_view name, hxAction action)
{
    auto functor = std::make_unique<SurvivingFunctor>(std::move(action));
    if (hxRegisterCallback::Register(name, functor.get()))
        m_vEntries.push_back({std::string(name), std::move(functor)});
}

void hxCallbackScope::Clear()
{
    // The register was given raw pointers, so the names must go before the functors do.
    for (const Entry& entry : m_vEntries)
        hxRegisterCallback::Unregister(entry.name);
    m_vEntries.clear();
}
