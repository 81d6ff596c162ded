/*
 * Turns the pointer's position into an angle for the captured hand, from Capture through Follow to
 * Release, which snaps it to an hour.
 */
#include "scenes/chapters2_3/ClockHands.h"

#include <cmath>

namespace {

constexpr float kHour = hxPi / 6;
constexpr float kTwelve = -hxPi / 2; // as hxWrapAngle gives it
constexpr float kTolerance = 0.1f;

float AngleOf(hxVec2 pointer)
{
    return hxVec2Angle(hxVec2Sub(pointer, ClockHands::kCentre));
}

} // namespace

void ClockHands::Capture(hxVec2 pointer)
{
    const float angle = AngleOf(pointer);
    // Wrapping the difference measures the short way round, even across the seam of the angles.
    const bool isFirstNearer = std::abs(hxWrapAngle(angle - m_fAngles[0])) < std::abs(hxWrapAngle(angle - m_fAngles[1]));
    m_iCaptured = isFirstNearer ? 1 : 2;
}

void ClockHands::Follow(hxVec2 pointer)
{
    if (m_iCaptured != kNone)
        m_fAngles[m_iCaptured - 1] = AngleOf(pointer);
}

bool ClockHands::Release()
{
    if (m_iCaptured == kNone)
        return false;
    float& angle = m_fAngles[m_iCaptured - 1];
    // Twelve hours up is the same as none.
    angle = std::floor((angle + kHour / 2) / kHour) * kHour;
    m_iCaptured = kNone;
    return true;
}

bool ClockHands::PointAtTwelve() const
{
    for (const float angle : m_fAngles) {
        // Stored angles may lie outside the wrapped range, as the first hand's 7π/6 does at the
        // start.
        if (std::abs(hxWrapAngle(angle) - kTwelve) >= kTolerance)
            return false;
    }
    return true;
}
