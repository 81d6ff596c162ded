// A scene's background noises: groups of sounds, of each of which a random one plays after a random delay.
#pragma once

#include "game/audio/Sound.h"

#include <span>
#include <vector>

class TAmbientSounds {
public:
    // Delays are in seconds.
    void AddGroup(std::span<const Sound> sounds, float minDelay, float maxDelay, float extraFirstDelay = 0);
    void AddSound(Sound sound, float minDelay, float maxDelay, float extraFirstDelay = 0);
    void Clear() { m_vGroups.clear(); }

    void Start();
    void Update();

private:
    struct Group {
        std::vector<Sound> sounds;
        float minDelay = 0;
        float maxDelay = 0;
        float extraFirstDelay = 0;
        float nextPlay = 0;

        float DrawDelay() const;
    };

    std::vector<Group> m_vGroups;
};
