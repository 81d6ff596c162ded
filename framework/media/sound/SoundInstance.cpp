/*
 * Ends a sound's playing: Stop only resets its state, StopNow also stops the voice's buffer, and
 * destruction releases the voice.
 */
#include "framework/media/sound/SoundInstance.h"

#include "framework/media/sound/SoundTimeline.h"
#include "framework/media/sound/device/SoundVoice.h"

SoundInstance::SoundInstance() = default;

SoundInstance::~SoundInstance()
{
    if (voice)
        voice->Release();
}

void SoundInstance::Stop()
{
    playing = false;
    started = false;
    stopRequest = true;
    // The next play writes the timeline from its beginning again.
    writtenFrames = 0;
}

void SoundInstance::StopNow()
{
    Stop();
    if (voice)
        voice->Stop();
}
