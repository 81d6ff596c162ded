// Flashes over a scene every five to ten seconds from its entry on, most of them with a thunderclap.
#pragma once

#include "game/audio/Sound.h"
#include "scenes/common/SceneTimer.h"

#include <string_view>
#include <vector>

inline constexpr Sound kThunderclaps[] = {Sound::Thunder, Sound::Thunder1, Sound::Thunder2, Sound::Thunder3};

class TLightning final : public TSceneFeature {
public:
    // Each flash is one of these animations, at random.
    TLightning(TScene& scene, std::vector<std::string_view> flashes);

    void OnEnter() override;

private:
    void Flash();

    std::vector<std::string_view> m_vFlashes;
    TSceneTimer m_NextFlash;
};
