// A widget's flight along a curve, as an animation named "<widget>|flyout" that is built at run time.
#pragma once

#include "framework/base/Maths.h"

#include <string_view>

class AnimationContainer;

inline constexpr int kFlightFrames = 12;

// Replaces the widget's earlier flight. The positions are those of its top-left corner. The caller may add keys, and
// plays it.
AnimationContainer& BuildFlight(std::string_view widget, hxVec2 from, hxVec2 to, int frames = kFlightFrames);

// Null unless the widget is in flight.
AnimationContainer* FindFlight(std::string_view widget);

inline bool IsFlying(std::string_view widget)
{
    return FindFlight(widget) != nullptr;
}
