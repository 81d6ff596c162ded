// Moves a scene's springs (hxDampedValue) on at each update by the game clock's time since the previous update, but
// never by more than a tenth of a second: after a stalled frame, or at the first update of a visit, a piece takes one
// short step towards its place instead of leaping there.
#pragma once

#include "scenes/common/SceneFeature.h"

#include <functional>

// The time between two updates, as the springs see it.
class TSpringClock {
public:
    static constexpr float kLongestStep = 0.1f;

    // The seconds since the previous call, at most kLongestStep. A clock that went back gives no time.
    float Step(float now);

private:
    float m_fLastUpdateTime = 0;
};

class TSpringStep final : public TSceneFeature {
public:
    // `advance` moves every spring of the scene on by the seconds it is given.
    TSpringStep(TScene& scene, std::function<void(float seconds)> advance);

    void Update() override;

private:
    std::function<void(float)> m_Advance;
    TSpringClock m_Clock;
};
