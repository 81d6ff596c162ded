// Runs an action once the game clock has passed a moment, at an update of its scene. It is not saved.
#pragma once

#include "engine/ThxFunctor.h"
#include "framework/base/GameClock.h"
#include "scenes/common/SceneFeature.h"

#include <optional>

class TSceneTimer final : public TSceneFeature {
public:
    TSceneTimer(TScene& scene, hxAction onDue)
        : TSceneFeature(scene)
        , m_OnDue(std::move(onDue))
    {
    }

    void Start(float seconds) { m_DueTime = hxGetTime() + seconds; }
    void Stop() { m_DueTime.reset(); }
    bool IsRunning() const { return m_DueTime.has_value(); }

    void Update() override
    {
        if (!m_DueTime || hxGetTime() <= *m_DueTime)
            return;
        Stop();
        m_OnDue.Run();
    }

private:
    hxAction m_OnDue;
    std::optional<float> m_DueTime;
};
