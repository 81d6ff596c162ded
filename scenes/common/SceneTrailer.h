// A trailer that plays over its scene, with the bar out of the way. Leaving the scene stops it without its end action,
// and it is not saved: a scene that must not lose it starts it again on entering.
#pragma once

#include "game/Trailer.h"
#include "scenes/common/SceneFeature.h"

class TSceneTrailer final : public TSceneFeature {
public:
    // `onEnd` runs when the bar and the scenes' music are back.
    TSceneTrailer(TScene& scene, int code, std::string folder, hxAction onEnd);

    void Start();
    bool IsRunning() const { return m_Trailer.IsRunning(); }

    void Update() override { m_Trailer.Update(); }
    void OnLeave() override { m_Trailer.Stop(); }

private:
    TTrailer m_Trailer;
    hxAction m_OnEnd;
};
