// Keeps a bound voice in step with its sound.
#pragma once

class SoundLevels;
struct SoundInstance;

// Sends the sound's volume and place to its voice, starts or stops the buffer, and refills a stream's ring. The sound
// must have a voice. `now` is the engine time.
void UpdateVoiceParams(SoundInstance& sound, const SoundLevels& levels, double now);
