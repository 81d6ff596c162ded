// One created sound: what its owner wants of it, and what the engine knows about how far it has played.
#pragma once

#include "framework/media/sound/PooledList.h"
#include "framework/media/sound/SoundTypes.h"

#include <memory>
#include <string>

class SoundTimeline;
class SoundVoice;

struct SoundInstance {
    SoundInstance();
    ~SoundInstance();

    bool IsStream() const { return timeline != nullptr; }
    // The voice stays bound; its buffer is stopped by the next update.
    void Stop();
    // Also stops the buffer at once.
    void StopNow();

    // Seconds since play position 0.
    double GetPlayTime(double now) const { return now - startTime; }
    bool HasRunOut(double now) const { return !loop && GetPlayTime(now) >= length; }

    // Callers set these through SoundEngine::FindHandle.
    float volume = 1;
    int priority = 0;      // the higher one wins a voice
    uint8_t muteGroup = 0; // a bit of the mute mask, 0 to 15
    SoundCategory category = SoundCategory::Effects;
    uint8_t voiceSet = 0; // the engine's: the set whose voices serve it

    SoundHandle handle = kNoSound;
    std::string name; // for an effect, its file and its key in the data cache
    Os::SoundFormat format;
    uint32_t bytesPerFrame = 0;
    double length = 0; // seconds; 0 for a stream

    bool nonPositional = false;
    float maxDistance = 0;
    SoundVector position;

    bool playing = false;
    bool loop = false;
    bool outOfRange = false;
    bool stopRequest = false;
    bool started = false; // its buffer has been started since it was last played
    double startTime = 0; // the engine time at which play position 0 lies

    std::unique_ptr<SoundTimeline> timeline; // streams only
    int64_t writtenFrames = 0;               // how much of the timeline has gone into the ring

    SoundVoice* voice = nullptr;
    PooledList::Node* setNode = nullptr;
};
