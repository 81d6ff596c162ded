#include "framework/MusicChannel.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/sound/SoundEngine.h"
#include "framework/media/sound/SoundFile.h"
#include "framework/media/sound/WavHeader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kQuickFadeSeconds = 1;
constexpr float kSlowFadeSeconds = 5;

} // namespace

MusicChannel::MusicChannel(SoundEngine& engine)
    : m_Engine(engine)
{
}

MusicChannel::~MusicChannel()
{
    Release();
}

uint16_t MusicChannel::LoadTrack(std::string_view fileName, float volume, bool quickFade)
{
    std::vector<uint8_t> data = LoadSoundFile(fileName);
    if (data.empty()) {
        if (GroupFileFind(fileName) < 0)
            Fw::ReportMissing("sound", fileName);
        return 0;
    }

    const WavHeader header = WavHeader::Parse(data);
    m_vTracks.push_back({
        .data = std::move(data),
        .duration = static_cast<float>(header.GetDuration()),
        .volume = volume,
        .format = {header.sampleRate, header.bitsPerSample, header.channels == 2 ? 2u : 1u},
        .quickFade = quickFade,
    });
    return static_cast<uint16_t>(m_vTracks.size());
}

void MusicChannel::PlayTrack(uint16_t track)
{
    if (track == 0 || track > m_vTracks.size() || track == m_Current.track || track == m_Incoming.track)
        return;

    const float now = hxGetSystemTime();
    if (m_Current.track == 0) {
        m_Current = StartTrack(track, now);
        return;
    }

    if (m_Incoming.track != 0)
        DropOutgoingTrack();
    m_fFadeDuration = m_vTracks[track - 1].quickFade ? kQuickFadeSeconds : kSlowFadeSeconds;
    m_fFadeEnd = now + m_fFadeDuration;
    m_Incoming = StartTrack(track, now);
}

void MusicChannel::UpdateFade()
{
    const float now = hxGetSystemTime();
    if (m_Incoming.track != 0 && now >= m_fFadeEnd)
        DropOutgoingTrack();
    ApplyFadeVolumes(now);
}

void MusicChannel::Release()
{
    // The streams read the tracks' data, so they go first.
    m_Engine.Free(std::exchange(m_Current, {}).sound);
    m_Engine.Free(std::exchange(m_Incoming, {}).sound);
    m_vTracks.clear();
}

MusicChannel::Slot MusicChannel::StartTrack(uint16_t track, float now)
{
    const MusicTrack& entry = m_vTracks[track - 1];
    const SoundHandle handle =
        m_Engine.CreateSound("MUSIC TRACK", {.nonPositional = true, .smallHandle = true, .stream = entry.format});
    if (const auto sound = m_Engine.FindHandle(handle)) {
        sound->category = SoundCategory::Music;
        sound->priority = kStreamPriority;
        sound->muteGroup = kStreamMuteGroup;
        sound->volume = 0;
    }
    m_Engine.QueueLoopStart(handle);
    m_Engine.QueueData(handle, entry.data);
    m_Engine.QueueLoopEnd(handle);

    const bool joinMidway = entry.duration > 0 && !entry.quickFade;
    m_Engine.PlayFrom(handle, {.loop = true}, joinMidway ? std::fmod(now, entry.duration) : 0);
    return {handle, track};
}

void MusicChannel::DropOutgoingTrack()
{
    m_Engine.Free(m_Current.sound);
    m_Current = std::exchange(m_Incoming, {});
}

void MusicChannel::ApplyFadeVolumes(float now)
{
    const float outgoing = m_Incoming.track != 0 ? std::min((m_fFadeEnd - now) / m_fFadeDuration, 1.0f) : 1;
    SetVolume(m_Current, outgoing);
    SetVolume(m_Incoming, 1 - outgoing);
}

void MusicChannel::SetVolume(const Slot& slot, float share)
{
    if (slot.track != 0)
        m_Engine.SetVolume(slot.sound, m_vTracks[slot.track - 1].volume * share);
}
