// The physics of a rope: point masses joined by segments of one length, both ends held, in fixed steps of time.
#pragma once

#include "framework/base/Maths.h"

#include <optional>
#include <vector>

struct hxRopeNode {
    hxVec2 position;
    hxVec2 previous; // one step ago, which gives its speed
};

class hxRopeBody {
public:
    // Straight and at rest. The count of segments is brought into 1..1000.
    void BuildNodes(hxVec2 source, hxVec2 target, int segmentCount, float mass);
    // Catches up with the game time, but by no more than a second. The first call only starts the clock.
    void Simulate(hxVec2 source, hxVec2 target, double now);

    std::vector<hxRopeNode> m_vNodes;
    float m_fSegmentLength = 0;
    float m_fGravity = 0; // downward, in pixels a second squared
    float m_fFriction = 30;
    float m_fStopDistance = 3; // neighbours this close are left alone

private:
    void MoveNodes();
    void RestoreLengths();
    void Pin(hxVec2 source, hxVec2 target);

    float m_fNodeMass = 0;
    std::optional<double> m_fTime; // a float would stop advancing after some days
};
