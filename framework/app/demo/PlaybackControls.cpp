/*
 * Turns typed characters into playback requests and keeps those requests as flags and a target
 * update. OnCharacter changes the loop's speed at once, but a jump merely sets a target, and
 * IsFastForwarding compares it with the application's update count. BeginFastForward and
 * EndFastForward are a pair that share m_bMuted, so sound is muted once and given back once.
 */
#include "framework/app/demo/PlaybackControls.h"

#include "framework/app/AppParts.h"
#include "framework/app/demo/PlaybackDialogs.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"

#include <utility>

namespace Fw {
namespace {

constexpr double kSpeedUp = 1.5;
constexpr double kSlowDown = 2.0 / 3.0;

struct JumpKey {
    char key;
    int millisecondsBeforeEnd;
};
// The last entry has no time left over, so '0' runs to the end of the recording.
constexpr JumpKey kJumpKeys[] = {{'4', 120'000}, {'5', 90'000}, {'6', 60'000}, {'7', 30'000},
                                 {'8', 10'000},  {'9', 5'000},  {'0', 0}};

// The volume that follows `volume` when the sound is toggled.
double Toggled(double volume, double& saved)
{
    // A volume of zero counts as switched off, and `saved` is left as it is.
    if (volume == 0)
        return saved;
    saved = volume;
    return 0;
}

} // namespace

PlaybackControls::PlaybackControls(AppBase& app)
    : m_App(app)
{
}

void PlaybackControls::OnCharacter(int character)
{
    FrameLoop& loop = m_App.Parts().loop;
    const char key = ToUpper(char(character));
    switch (key) {
    case '+': return loop.SetMultiplier(loop.GetMultiplier() * kSpeedUp);
    case '-': return loop.SetMultiplier(loop.GetMultiplier() * kSlowDown);
    case '=': return loop.SetMultiplier(1);
    case 'P': m_bPaused = !m_bPaused; return m_App.ResetUpdateTiming();
    // The target lies one update ahead, so IsFastForwarding turns false again after a single
    // update.
    case 'N': m_bSingleStep = true; return FastForwardTo(m_App.GetUpdateCount() + 1);
    case 'M': m_bToMarker = true; return;
    case 'L': return ShowDemoMarkerList(m_App);
    case 'J': return ShowDemoJumpDialog(m_App);
    case 'S': return ToggleDemoSound();
    default:
        for (const JumpKey& jump : kJumpKeys) {
            if (jump.key == key)
                FastForwardToRemaining(jump.millisecondsBeforeEnd);
        }
    }
}

bool PlaybackControls::IsFastForwarding() const
{
    // A target at or behind the current update has no effect: a playback cannot go back.
    return m_bToMarker || m_App.GetUpdateCount() < m_iTargetUpdate;
}

void PlaybackControls::FastForwardToRemaining(int64_t milliseconds)
{
    // With a length of 20,000 updates and a frame time of 10, key '6' gives 20,000 - 6,000 =
    // 14,000. Times typed into the jump dialog can exceed an int, hence the clamp.
    FastForwardTo(SaturateToInt(m_App.Parts().player.GetFile().length - milliseconds / m_App.Settings().frameTime));
}

void PlaybackControls::BeginFastForward()
{
    // A single step skips the exchange too, so m_bMuted stays false and EndFastForward has nothing
    // to undo.
    if (!m_bSingleStep && !std::exchange(m_bMuted, true))
        m_App.Mute(true);
}

void PlaybackControls::EndFastForward()
{
    if (std::exchange(m_bMuted, false))
        m_App.Unmute(true);
}

bool PlaybackControls::TakeSingleStep()
{
    return std::exchange(m_bSingleStep, false);
}

void PlaybackControls::ToggleDemoSound()
{
    m_App.SetMusicVolume(Toggled(m_App.GetMusicVolume(), m_fSavedMusicVolume));
    m_App.SetSfxVolume(Toggled(m_App.GetSfxVolume(), m_fSavedSfxVolume));
}

void PlaybackControls::RestoreVolumes()
{
    m_App.SetMusicVolume(m_fSavedMusicVolume);
    m_App.SetSfxVolume(m_fSavedSfxVolume);
}

int ParseJumpTime(std::string_view text)
{
    int seconds = ParseInt(text);
    // Each colon multiplies what came before by 60: "2:00:00" goes 2, 120, 7200. The product is
    // formed in 64 bits and clamped before it returns to an int.
    for (size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1))
        seconds = SaturateToInt(int64_t(seconds) * 60 + ParseInt(text.substr(colon + 1)));
    return seconds;
}

} // namespace Fw
