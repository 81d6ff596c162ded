// The two hands of the cuckoo clock in the hall, dragged round its face. An angle is in radians from three o'clock,
// growing clockwise on the screen, as hxVec2Angle gives it.
#pragma once

#include "framework/base/Maths.h"

#include <array>

class ClockHands {
public:
    static constexpr int kNone = 0;
    static constexpr int kHandCount = 2;
    static constexpr hxVec2 kCentre{541, 256};

    // The hand that a press takes is the one whose direction is nearer to the pointer's, whichever of the two was
    // pressed; on a tie the second.
    void Capture(hxVec2 pointer);
    // The captured hand points at the pointer.
    void Follow(hxVec2 pointer);
    // The captured hand goes to the nearest hour, the later one from half-way. False when none was captured.
    bool Release();
    bool PointAtTwelve() const;

    // 1 or 2, or kNone.
    int m_iCaptured = kNone;
    // At ten and at five.
    std::array<float, kHandCount> m_fAngles{7 * hxPi / 6, hxPi / 3};
};
