/*
 * Turns the game clock into bounded steps for a scene's springs.
 */
#include "scenes/common/SpringStep.h"

#include "framework/base/GameClock.h"

#include <algorithm>

float TSpringClock::Step(float now)
{
    // After an update at 5.0, a now of 5.03 gives 0.03, 9.0 gives 0.1 and 4.0 gives 0.
    const float step = std::clamp(now - m_fLastUpdateTime, 0.0f, kLongestStep);
    m_fLastUpdateTime = now;
    return step;
}

TSpringStep::TSpringStep(TScene& scene, std::function<void(float seconds)> advance)
    : TSceneFeature(scene)
    , m_Advance(std::move(advance))
{
}

void TSpringStep::Update()
{
    m_Advance(m_Clock.Step(hxGetTime()));
}
