#include "framework/media/sound/VoiceControl.h"

#include "framework/media/sound/SoundInstance.h"
#include "framework/media/sound/SoundLevels.h"
#include "framework/media/sound/SoundTimeline.h"
#include "framework/media/sound/device/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A sound that gets its voice within this many seconds plays from its beginning; a later one skips into it.
constexpr double kPromptStart = 0.1;

constexpr int64_t kBytesAhead = SoundVoice::kRingBytes / 2;
constexpr int64_t kBytesAtRestart = SoundVoice::kRingBytes * 2 / 5;
// A stream has surely been heard to its end once a whole ring of silence, and this many seconds, have followed it.
constexpr double kEndMargin = 0.1;

int64_t FrameAt(const SoundInstance& sound, double seconds)
{
    return std::llround(std::max(seconds, 0.0) * sound.format.sampleRate);
}

// The frame at which to start the sound's buffer.
int64_t Cue(SoundInstance& sound, double now)
{
    if (!std::exchange(sound.started, true) && sound.GetPlayTime(now) <= kPromptStart)
        sound.startTime = now;
    return FrameAt(sound, sound.GetPlayTime(now));
}

void UpdateStream(SoundInstance& sound, double now)
{
    SoundVoice& voice = *sound.voice;
    if (sound.timeline->IsEmpty())
        return sound.StopNow();

    // While the game clock is paused the play time stands still, and the ring is refilled by the play cursor alone.
    const bool ranDry = FrameAt(sound, sound.GetPlayTime(now)) > sound.writtenFrames;
    const bool restart = ranDry || !voice.IsPlaying();
    if (restart) {
        voice.RewindStream();
        sound.writtenFrames = Cue(sound, now);
    }

    const int64_t frames = (restart ? kBytesAtRestart : kBytesAhead - voice.GetBytesAhead()) / sound.bytesPerFrame;
    if (frames <= 0 || !voice.LockStream())
        return;
    const int64_t pastEnd = sound.timeline->Write(voice, sound.writtenFrames, frames);
    voice.UnlockBuffer();
    sound.writtenFrames += frames;

    if (pastEnd > SoundVoice::kRingBytes / sound.bytesPerFrame + FrameAt(sound, kEndMargin))
        sound.StopNow();
}

void UpdateEffect(SoundInstance& sound, double now)
{
    SoundVoice& voice = *sound.voice;
    if (sound.length == 0)
        return;
    if (sound.HasRunOut(now))
        return sound.StopNow();
    if (voice.IsPlaying())
        return;

    // Clamped, not wrapped: a loop that resumes after its first pass does so from its last frame.
    voice.SetPlayPosition(Cue(sound, now) * sound.bytesPerFrame);
    voice.Play(sound.loop);
}

} // namespace

void UpdateVoiceParams(SoundInstance& sound, const SoundLevels& levels, double now)
{
    SoundVoice& voice = *sound.voice;
    if (std::exchange(sound.stopRequest, false))
        voice.Stop();
    if (!sound.playing || levels.IsSilent(sound))
        return voice.Stop();

    voice.SetAttenuation(levels.GetAttenuation(sound));
    if (sound.nonPositional)
        voice.SetPan(levels.GetPan(sound));
    else
        voice.SetPosition3D(levels.GetOffset(sound));

    if (!sound.IsStream())
        return UpdateEffect(sound, now);
    UpdateStream(sound, now);
    if (sound.playing && sound.nonPositional)
        voice.Play(sound.loop);
}
