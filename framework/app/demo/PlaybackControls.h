// The keys that steer a playback (speed, pause, single steps, jumps, sound), and what they have asked for.
#pragma once

#include <cstdint>
#include <string_view>

namespace Fw {

class AppBase;

class PlaybackControls {
public:
    explicit PlaybackControls(AppBase& app);

    void OnCharacter(int character);

    bool IsPaused() const { return m_bPaused; }
    bool IsFastForwarding() const;
    void FastForwardTo(int update) { m_iTargetUpdate = update; }
    // To that long before the end of the recording.
    void FastForwardToRemaining(int64_t milliseconds);

    // A fast-forward is silent, unless it is a single step.
    void BeginFastForward();
    void EndFastForward();
    // Whether a single step was asked for since the last call.
    bool TakeSingleStep();

    void ToggleDemoSound();
    void RestoreVolumes();

private:
    AppBase& m_App;
    bool m_bPaused = false;
    int m_iTargetUpdate = 0;
    bool m_bToMarker = false; // never cleared, so this runs to the end
    bool m_bSingleStep = false;
    bool m_bMuted = false;
    double m_fSavedMusicVolume = 0;
    double m_fSavedSfxVolume = 0;
};

// Seconds of "90", "1:30" or "2:00:00". What is no number counts as 0.
int ParseJumpTime(std::string_view text);

} // namespace Fw
