/*
 * Samples an arched curve once per frame and stores the points as linear keys for the widget's
 * "Left" and "Top". Building and finding derive the same name from the widget, which is their only
 * link. Both use the animation manager unchecked, so it must exist.
 */
#include "game/stage/Flight.h"

#include "engine/animation/AnimationManager.h"

namespace {

// How far the control points stand above the straight line, as a part of its length.
constexpr float kArch = 0.25f;

std::string GetFlightName(std::string_view widget)
{
    return std::string(widget) + "|flyout";
}

hxVec3 To3D(hxVec2 point)
{
    return {point.x, point.y, 0};
}

} // namespace

AnimationContainer& BuildFlight(std::string_view widget, hxVec2 from, hxVec2 to, int frames)
{
    const std::string name = GetFlightName(widget);
    // All flights of a widget share one name, so the earlier one goes first. Treat references to
    // it as gone.
    gAnimationManager->ReleaseByName(name);
    AnimationContainer& flight = *gAnimationManager->CreateAnimation(name);
    flight.SetTotalRange({0, frames});

    // Y grows downwards, so a negative lift is up. From (0, 0) to (100, 0) the lift is (0, -25),
    // and the curve peaks at (50, -18.75).
    const hxVec2 lift{0, -kArch * hxVec2Length(to - from)};
    // Both ends get a key, so 12 frames make 13 points. `frames` must be above 0, since it is the
    // divisor.
    for (int frame = 0; frame <= frames; ++frame) {
        const float part = float(frame) / float(frames);
        const hxVec3 point = hxBezier3(To3D(from), To3D(from + lift), To3D(to + lift), To3D(to), part);
        flight.AddKey(widget, "Left", hxPropertyType::Float, Interpolation::Linear, frame, std::to_string(point.x));
        flight.AddKey(widget, "Top", hxPropertyType::Float, Interpolation::Linear, frame, std::to_string(point.y));
    }
    return flight;
}

AnimationContainer* FindFlight(std::string_view widget)
{
    AnimationContainer* flight = gAnimationManager->FindAnimation(GetFlightName(widget));
    // A finished flight counts as none, even while its animation still exists.
    return flight && flight->IsPlaying() ? flight : nullptr;
}
