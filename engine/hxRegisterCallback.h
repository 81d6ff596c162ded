// The process-wide registry of named callbacks, by which layouts and scenes refer to the game's handlers.
// It owns no functor; hxCallbackScope is the convenient way to fill it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class ThxFunctorBase;

class hxRegisterCallback {
public:
    using Registry = std::map<std::string, ThxFunctorBase*, std::less<>>;

    // The first registration of a name wins; a later one gives false.
    static bool Register(std::string_view name, ThxFunctorBase* functor);
    static void Unregister(std::string_view name);

    // An empty or unknown name runs nothing.
    static void Run(std::string_view name, void* argument = nullptr);

    static Registry& GetRegistry();
};
