// The named callbacks of one object: registered as they are added, and unregistered when the scope dies.
//     m_Callbacks.Add("MENU_PLAY", {this, &TMenu::OnPlay});
//     m_Callbacks.Add("MENU_QUIT", [this] { Quit(); });
// A handler may destroy the scope that holds it.
#pragma once

#include "engine/ThxFunctor.h"

#include <string>
#include <string_view>
#include <vector>

class hxCallbackScope {
public:
    hxCallbackScope() = default;
    hxCallbackScope(const hxCallbackScope&) = delete;
    hxCallbackScope& operator=(const hxCallbackScope&) = delete;
    ~hxCallbackScope();

    // A name that is already taken stays with its owner, also when this scope dies.
    void Add(std::string_view name, hxAction action);
    void Clear();

private:
    struct Entry {
        std::string name;
        std::unique_ptr<ThxFunctorBase> functor;
    };

    std::vector<Entry> m_vEntries;
};
