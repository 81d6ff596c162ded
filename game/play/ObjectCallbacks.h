// The three named callbacks through which the widgets of one kind of object report a click and the pointer's coming
// and going.
#pragma once

#include "engine/hxCallbackScope.h"

#include <string>
#include <string_view>

class ObjectCallbacks {
public:
    struct Handler {
        std::string name;
        hxAction action;
    };

    ObjectCallbacks(Handler click, Handler enter, Handler leave);

    // A widget that is missing is skipped.
    void Hook(std::string_view widget) const;
    static void Unhook(std::string_view widget);

private:
    std::string m_strClick;
    std::string m_strEnter;
    std::string m_strLeave;
    hxCallbackScope m_Scope;
};
