// The framework's volume levels and the count of requests for silence.
#pragma once

namespace Fw {

struct Volumes {
    double music = 0.85;
    double sfx = 0.85;
    int muteCount = 0;
    int autoMuteCount = 0; // those of muteCount that the user did not ask for, as on losing the focus

    bool IsMutedByUser() const { return muteCount > autoMuteCount; }

    void Mute(bool autoMute)
    {
        ++muteCount;
        autoMuteCount += autoMute;
    }

    void Unmute(bool autoMute)
    {
        if (muteCount <= 0)
            return;
        --muteCount;
        autoMuteCount -= autoMute;
    }
};

} // namespace Fw
