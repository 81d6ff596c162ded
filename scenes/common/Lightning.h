// Flashes over a scene at random pauses. By default every five to ten seconds from its entry on, most of them with a
// thunderclap; a scene can set its own pace.
#pragma once

#include "game/audio/Sound.h"
#include "scenes/common/SceneTimer.h"

#include <string_view>
#include <vector>

inline constexpr Sound kThunderclaps[] = {Sound::Thunder, Sound::Thunder1, Sound::Thunder2, Sound::Thunder3};

struct LightningPace {
    float shortest = 5; // seconds between two flashes
    float longest = 10;
    bool thunder = true;
    // The first flash comes at the first update, and the next is due when it was due, however long the player was
    // away; otherwise each entry waits the shortest pause again.
    bool keepsTimeAcrossVisits = false;
};

class TLightning final : public TSceneFeature {
public:
    // Each flash is one of these animations, at random.
    TLightning(TScene& scene, std::vector<std::string_view> flashes, LightningPace pace = {});

    void OnEnter() override;

private:
    void Flash();

    std::vector<std::string_view> m_vFlashes;
    LightningPace m_Pace;
    TSceneTimer m_NextFlash;
};
