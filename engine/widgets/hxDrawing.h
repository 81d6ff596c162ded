// What the widget classes share in their drawing.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/Maths.h"
#include "framework/base/Numbers.h"
#include "framework/base/TPoint.h"

namespace Fw {
class Graphics;
}

// The colours of the editor's marks.
inline constexpr Color hxRed{255, 0, 0};
inline constexpr Color hxGreen{0, 255, 0};
inline constexpr Color hxYellow{255, 255, 0};

constexpr TPoint hxTruncate(hxVec2 point)
{
    return {Fw::TruncToInt(point.x), Fw::TruncToInt(point.y)};
}

constexpr hxVec2 hxToVec2(TPoint point)
{
    return {float(point.x), float(point.y)};
}

constexpr float hxToRadians(float degrees)
{
    return degrees * hxPi / 180;
}

// Clockwise on the screen, where y grows downward.
hxVec2 hxRotate(hxVec2 offset, float radians);

// Channel by channel.
constexpr Color hxModulate(Color a, Color b)
{
    return {a.red * b.red / 255, a.green * b.green / 255, a.blue * b.blue / 255, a.alpha * b.alpha / 255};
}

// Sets the colour, and has images tinted unless it is opaque white.
void hxSetTint(Fw::Graphics& g, Color color);
void hxSetAdditive(Fw::Graphics& g, bool additive);
void hxDrawLine(Fw::Graphics& g, hxVec2 from, hxVec2 to);
// Two lines at right angles through `centre`; `arm` leads from there to one of the four ends.
void hxDrawCross(Fw::Graphics& g, hxVec2 centre, hxVec2 arm, Color color);
