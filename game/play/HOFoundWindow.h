// The window that presents the reward of a finished search. The scene gives the reward when the window is closed.
#pragma once

#include "engine/hxCallbackScope.h"

#include <initializer_list>
#include <string_view>

class THOFoundWindow {
public:
    struct Entry {
        std::string_view inventoryWidget; // lends its picture
        std::string_view displayName;
    };

    THOFoundWindow();

    // Forgets the window and its action, without running it.
    void Reset();

    // There is room for the first entry only.
    void Show(std::initializer_list<Entry> entries, hxAction onClose = {});
    bool IsShown() const { return m_bShown; }
    // Closes the window and runs its action. Neither does anything while it is not shown.
    void OnOk();
    void CloseAndSave();

private:
    bool m_bShown = false;
    hxAction m_OnClose;
    hxCallbackScope m_Callbacks;
};
