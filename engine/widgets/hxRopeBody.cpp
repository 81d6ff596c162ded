/*
 * Moves the nodes of a rope by Verlet integration: a node's speed is the difference between its
 * present and previous position. Each step moves all nodes freely, pulls neighbours towards the
 * segment length and puts the ends back. BuildNodes has to come before Simulate, which needs a
 * first and a last node.
 */
#include "engine/widgets/hxRopeBody.h"

#include <algorithm>

namespace {

constexpr int kMostSegments = 1000;
constexpr float kStepsPerSecond = 30;
constexpr double kStep = 1 / kStepsPerSecond;
constexpr double kLongestCatchUp = 1;
constexpr float kAirFriction = 0.3f;

} // namespace

void hxRopeBody::BuildNodes(hxVec2 source, hxVec2 target, int segmentCount, float mass)
{
    const int count = std::clamp(segmentCount, 1, kMostSegments);
    const hxVec2 step{(target.x - source.x) / float(count), (target.y - source.y) / float(count)};
    m_fSegmentLength = hxVec2Length(step);
    // Shared among the segments, not the nodes: a mass of 3 over 30 segments gives 0.1.
    m_fNodeMass = mass / float(count);
    m_vNodes.clear();
    for (int i = 0; i <= count; ++i) {
        const hxVec2 position = source + step * float(i);
        m_vNodes.push_back({position, position});
    }
}

void hxRopeBody::Simulate(hxVec2 source, hxVec2 target, double now)
{
    double time = std::max(m_fTime.value_or(now), now - kLongestCatchUp);
    // Needed even when no step is due, so that the ends keep up with what they follow.
    Pin(source, target);
    // The remainder waits for the next call: 0.08 seconds make two steps and leave about 0.013.
    while (now - time > kStep) {
        MoveNodes();
        RestoreLengths();
        Pin(source, target);
        time += kStep;
    }
    m_fTime = time;
}

// Gravity does not depend on the mass; the damping grows with it.
void hxRopeBody::MoveNodes()
{
    const float damping = (m_fFriction + kAirFriction) * m_fNodeMass;
    for (hxRopeNode& node : m_vNodes) {
        const hxVec2 motion = node.position - node.previous;
        // `motion` is in pixels a step, not a second.
        const hxVec2 acceleration = hxVec2{0, m_fGravity} - motion * damping;
        node.previous = node.position;
        node.position = node.position + motion + acceleration * (1 / (kStepsPerSecond * kStepsPerSecond));
    }
}

// One pass from the source end. Each pair upsets the one before it a little, which makes the rope springy.
void hxRopeBody::RestoreLengths()
{
    for (size_t i = 1; i < m_vNodes.size(); ++i) {
        hxVec2& first = m_vNodes[i - 1].position;
        hxVec2& second = m_vNodes[i].position;
        const float length = hxVec2Length(first - second);
        // Also skips a length of 0, which could not be divided by.
        if (length <= std::max(m_fStopDistance, 0.0f))
            continue;
        // Each node takes half the error: at 24 pixels with a segment length of 20, both move 2
        // pixels closer. A pair that is too close is pushed apart.
        const hxVec2 correction = (first - second) * ((length - m_fSegmentLength) / length / 2);
        first = first - correction;
        second = second + correction;
    }
}

void hxRopeBody::Pin(hxVec2 source, hxVec2 target)
{
    m_vNodes.front().position = source;
    m_vNodes.back().position = target;
}
