// A numbered list of music tracks, kept whole in memory, of which one plays at a time as a looping stream. A change of
// track is a linear crossfade. For the main thread only; the sound engine must outlive it.
#pragma once

#include "framework/media/sound/SoundTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

class SoundEngine;

struct MusicTrack {
    std::vector<uint8_t> data; // a WAV header followed by Ogg Vorbis
    float duration = 0;
    float volume = 1;
    Os::SoundFormat format;
    // Fades in over one second instead of five, and from its beginning. Other tracks are joined where they would be
    // had they played since the program started.
    bool quickFade = false;
};

class MusicChannel {
public:
    explicit MusicChannel(SoundEngine& engine);
    ~MusicChannel();
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    // Gives the new track's number, counted from 1. A missing file gives 0 and takes no number.
    uint16_t LoadTrack(std::string_view fileName, float volume, bool quickFade);
    // Ignores an unknown number and a track that can be heard already, even one that is fading out.
    void PlayTrack(uint16_t track);
    // Once per update. A track is silent until the first call after it was started.
    void UpdateFade();
    // Stops the music and frees the tracks.
    void Release();

    uint32_t GetTrackCount() const { return static_cast<uint32_t>(m_vTracks.size()); }
    const MusicTrack& GetTrackEntry(uint32_t index) const { return m_vTracks.at(index); }
    // The track that is playing or fading in; 0 when there is none.
    uint16_t GetCurrentTrack() const { return m_Incoming.track != 0 ? m_Incoming.track : m_Current.track; }

private:
    struct Slot {
        SoundHandle sound = kNoSound;
        uint16_t track = 0;
    };

    Slot StartTrack(uint16_t track, float now);
    void DropOutgoingTrack();
    void ApplyFadeVolumes(float now);
    void SetVolume(const Slot& slot, float share);

    SoundEngine& m_Engine;
    std::vector<MusicTrack> m_vTracks;
    Slot m_Current;  // the outgoing track during a crossfade
    Slot m_Incoming; // empty without one
    float m_fFadeEnd = 0;
    float m_fFadeDuration = 0;
};
