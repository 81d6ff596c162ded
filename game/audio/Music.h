// The game's nine tracks on a music channel.
#pragma once

#include "game/audio/Sound.h"

#include <array>
#include <cstdint>
#include <optional>

class MusicChannel;

class TMusic {
public:
    explicit TMusic(MusicChannel& channel)
        : m_Channel(channel)
    {
    }

    void Load();
    void Play(Track track);
    // The channel refuses a track that is still fading out, so this asks again.
    void Update();
    std::optional<Track> GetTrack() const { return m_Wanted; }

private:
    static constexpr int kTrackCount = 9;

    MusicChannel& m_Channel;
    std::array<uint16_t, kTrackCount> m_vNumbers{}; // the channel's, which skip a missing file
    std::optional<Track> m_Wanted;
};
