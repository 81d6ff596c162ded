// Flashes over a scene at random pauses, by default every five to ten seconds from its entry on, most of them with a
// thunderclap.
#pragma once

#include "game/audio/Sound.h"
#include "scenes/common/SceneTimer.h"

#include <optional>
#include <string_view>
#include <vector>

inline constexpr Sound kThunderclaps[] = {Sound::Thunder, Sound::Thunder1, Sound::Thunder2, Sound::Thunder3};

struct LightningTiming {
    float shortest = 5; // seconds between two flashes
    float longest = 10;
    // After each entry. Without it the first flash is due from the making of the scene, and the moment due is kept
    // while the scene is not shown, so that an entry after it flashes at once.
    std::optional<float> first = 5;
    bool thunder = true;
};

class TLightning final : public TSceneFeature {
public:
    // Each flash is one of these animations, at random.
    TLightning(TScene& scene, std::vector<std::string_view> flashes, LightningTiming timing = {});

    void OnEnter() override;

private:
    void Flash();

    std::vector<std::string_view> m_vFlashes;
    LightningTiming m_Timing;
    TSceneTimer m_NextFlash;
};
