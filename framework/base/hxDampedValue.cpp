/*
 * Advances a spring-driven value in small steps towards its target, and puts it exactly there with
 * no velocity once a step reaches or crosses it.
 */
#include "framework/base/hxDampedValue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPositionTolerance = 0.001f;
constexpr float kVelocityTolerance = 1e10f;
constexpr float kLongestUpdate = 0.1f;
constexpr float kStep = 0.01f;

} // namespace

void hxDampedValue::SetStiffness(float stiffness)
{
    m_fStiffness = stiffness;
    // Critical damping for a unit mass: stiffness 100 gives damping 20.
    m_fDamping = 2 * std::sqrt(stiffness);
}

void hxDampedValue::Update(float seconds)
{
    if (std::abs(m_fValue - m_fTarget) < kPositionTolerance && std::abs(m_fVelocity) < kVelocityTolerance)
        return Settle();

    seconds = std::min(seconds, kLongestUpdate);
    for (float elapsed = 0; elapsed < seconds;) {
        // The last step is cut short: 0.025 seconds run as 0.01, 0.01 and 0.005.
        const float step = std::min(kStep, seconds - elapsed);
        const float before = m_fValue - m_fTarget;
        m_fVelocity += (-m_fStiffness * before - m_fDamping * m_fVelocity) * step;
        m_fValue += m_fVelocity * step;

        const float after = m_fValue - m_fTarget;
        // A change of sign means this step overshot.
        if (before >= 0 ? after <= 0 : after >= 0)
            return Settle();
        elapsed += step;
    }
}

void hxDampedValue::Settle()
{
    m_fValue = m_fTarget;
    m_fVelocity = 0;
}
