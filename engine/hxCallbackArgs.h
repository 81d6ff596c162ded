// What a widget passes to its mouse callbacks. Fields that an event does not have are 0.
#pragma once

#include "framework/widgets/MouseClick.h"

class hxWidget;

struct hxCallbackArgs {
    hxWidget* widget = nullptr;
    int x = 0; // relative to the widget
    int y = 0;
    Fw::MouseButton button = Fw::MouseButton::Left;
    int clickCount = 0; // releases only
};
