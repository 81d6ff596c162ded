// What a widget passes to its mouse callbacks. Fields that an event does not have are 0.
#pragma once

class hxWidget;

inline constexpr int hxLeftButton = 0;

struct hxCallbackArgs {
    hxWidget* widget = nullptr;
    int x = 0; // relative to the widget
    int y = 0;
    int button = hxLeftButton;
    int clickCount = 0; // releases only
};
