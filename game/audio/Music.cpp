/*
 * Remembers the track wanted last and asks the channel for it, once in Play and again at every
 * Update. Load must run first, because it turns the table's rows into the channel's own track
 * numbers.
 */
#include "game/audio/Music.h"

#include "framework/MusicChannel.h"

namespace {

struct TrackFile {
    const char* name;
    float volume = 1;
    bool quickFade = true;
};

// In the order of Track.
constexpr TrackFile kTracks[] = {
    {.name = "music\\empty.ogg", .volume = 0.5f, .quickFade = false},
    {.name = "music\\menu.ogg", .volume = 0.5f, .quickFade = false},
    {.name = "music\\search.ogg", .volume = 0.5f, .quickFade = false},
    {"music\\intro1.ogg"},
    {"music\\intro2.ogg"},
    {"music\\tr201.ogg"},
    {"music\\tr102.ogg"},
    {"music\\tr107.ogg"},
    {"music\\tr105.ogg"},
};

} // namespace

void TMusic::Load()
{
    // A row added without raising kTrackCount, or the reverse, stops the build.
    static_assert(std::size(kTracks) == kTrackCount);
    for (int i = 0; i < kTrackCount; ++i)
        m_vNumbers[i] = m_Channel.LoadTrack(kTracks[i].name, kTracks[i].volume, kTracks[i].quickFade);
}

void TMusic::Play(Track track)
{
    m_Wanted = track;
    Update();
}

void TMusic::Update()
{
    // Track::Empty maps to index 0, the next track to 1, so the enum must run without gaps in the
    // table's order.
    if (m_Wanted)
        m_Channel.PlayTrack(m_vNumbers[int(*m_Wanted) - int(Track::Empty)]);
}
