/*
 * Guards the sounds, cache, levels, device and voices with one lock and passes the public calls on
 * to them. CreateSound builds an instance, either an effect from the file entry's header or a
 * stream with a timeline, and the table gives its handle. PlayFrom marks the sound as playing and
 * runs ServiceDevice, where the voice allocator takes over. Such calls nest, so the lock has to be
 * one that its owner can take again. Losing the foreground only sets a flag, and the next
 * ServiceDevice acts on it.
 */
#include "framework/media/sound/SoundEngine.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/sound/SoundDataCache.h"
#include "framework/media/sound/SoundLevels.h"
#include "framework/media/sound/SoundTable.h"
#include "framework/media/sound/SoundTimeline.h"
#include "framework/media/sound/VoiceAllocator.h"
#include "framework/media/sound/device/SoundDevice.h"

#include <algorithm>

namespace {

constexpr float kDefaultMaxDistance = 1000;
// Seconds from the application's activation until the device is opened again.
constexpr float kReopenDelay = 0.1f;

// The full path is also the key in the data cache, so GetChannelCount has to build it in the same
// way as MakeEffect.
std::string EffectPath(std::string_view name)
{
    return std::string("sounds\\").append(name);
}

// Takes format and length from the header kept in the file entry, so the sound data is not loaded
// here. Null for a missing file, which is reported, and for a header with a zero rate.
std::unique_ptr<SoundInstance> MakeEffect(std::string_view name)
{
    std::string path = EffectPath(name);
    const int file = GroupFileFind(path);
    if (file < 0) {
        Fw::ReportMissing("sound", path);
        return nullptr;
    }
    const WavHeader header = GroupFileGetEntry(file).wavHeader;
    // The frame size below needs both rates: 176400 bytes a second at 44100 Hz give 4 bytes a
    // frame. A sample rate of 0 would divide by zero.
    if (header.byteRate == 0 || header.sampleRate == 0)
        return nullptr;

    auto sound = std::make_unique<SoundInstance>();
    sound->name = std::move(path);
    sound->format = header.GetFormat();
    sound->bytesPerFrame = header.byteRate / header.sampleRate;
    sound->length = header.GetDuration();
    return sound;
}

std::unique_ptr<SoundInstance> MakeStream(std::string_view name, const Os::SoundFormat& format,
                                          PooledList::Pools& pools)
{
    if (!format.IsPlayable())
        return nullptr;

    auto sound = std::make_unique<SoundInstance>();
    sound->name = std::string("STREAM: ").append(name);
    sound->format = format;
    sound->bytesPerFrame = format.BytesPerFrame();
    // The length stays 0, so without `loop` HasRunOut would be true from play position 0 on.
    sound->timeline = std::make_unique<SoundTimeline>(pools, format);
    return sound;
}

} // namespace

// The voices come last: they must let go of their sounds and their buffers before those go.
struct SoundEngine::State {
    SoundDevice device;
    SoundDataCache cache;
    SoundLevels levels;
    SoundTable sounds;
    // Also built last, since it is given the four members above.
    VoiceAllocator voices{sounds, levels, cache, device};
};

SoundEngine::SoundEngine()
    : m_pState(std::make_unique<State>())
{
}

// Defined here, where State is complete, because the unique_ptr has to delete it.
SoundEngine::~SoundEngine() = default;

void SoundEngine::Startup()
{
    const Os::LockGuard lock(m_Lock);
    Shutdown();
    m_pState->levels = SoundLevels();
    m_bHasSoundCard = m_pState->device.Create();
    if (m_bHasSoundCard)
        ServiceDevice();
}

void SoundEngine::Shutdown()
{
    const Os::LockGuard lock(m_Lock);
    // The sounds go first: the destructor of a sound releases its voice, so the voices must still
    // be there.
    FreeAllSounds();
    ReleaseDevice();
    m_pState->cache.FreeDataCache();
    m_bHasSoundCard = false;
}

// Takes no lock of its own; the caller must hold it.
void SoundEngine::FreeAllSounds()
{
    m_pState->sounds.FreeAll();
    m_pState->voices.ForgetAssignmentTimes();
}

void SoundEngine::ServiceDevice()
{
    const Os::LockGuard lock(m_Lock);
    // Recorded before the test for a sound card, so the time advances without one too.
    m_fLastServiceTime = hxGetSystemTime();
    if (!m_bHasSoundCard)
        return;
    if (m_bDeviceLost)
        ServiceLostDevice(m_fLastServiceTime);
    else
        m_pState->voices.UpdateVoiceGroups();
}

// Times come from hxGetSystemTime, not from the engine time that stands still in a pause. While
// inactive, each call releases the device. Once active, calls within the delay do nothing: after
// activation at 50.0, a call at 50.05 returns and one at 50.15 reopens the device.
void SoundEngine::ServiceLostDevice(float now)
{
    if (!m_bActive)
        return ReleaseDevice();
    if (now - m_fActivationTime < kReopenDelay)
        return;
    // The application may have left and come back between two services, and then the old device is
    // still open.
    ReleaseDevice();
    m_pState->device.Create();
    m_bDeviceLost = false;
}

float SoundEngine::GetLastServiceTime() const
{
    const Os::LockGuard lock(m_Lock);
    return m_fLastServiceTime;
}

void SoundEngine::SetActive(bool active)
{
    const Os::LockGuard lock(m_Lock);
    // The device itself is left to the next ServiceDevice. Activation does not clear
    // m_bDeviceLost, so even a short absence leads to a reopening; ServiceLostDevice clears the
    // flag.
    m_bActive = active;
    if (active)
        m_fActivationTime = hxGetSystemTime();
    else
        m_bDeviceLost = true;
}

void SoundEngine::ReleaseDevice()
{
    const Os::LockGuard lock(m_Lock);
    // The voices must let go of their buffers before the device is released.
    m_pState->voices.ReleaseVoices();
    m_pState->device.Release();
}

SoundHandle SoundEngine::CreateSound(std::string_view name, const SoundFlags& flags)
{
    const Os::LockGuard lock(m_Lock);
    auto sound = flags.stream ? MakeStream(name, *flags.stream, m_pState->sounds.GetPools()) : MakeEffect(name);
    if (!sound)
        return kNoSound;
    sound->nonPositional = flags.nonPositional;
    // With a distance of 0, UpdateOutOfRange leaves a non-positional sound out of its range test.
    sound->maxDistance = flags.nonPositional ? 0 : kDefaultMaxDistance;
    return m_pState->sounds.Add(std::move(sound), flags.smallHandle);
}

void SoundEngine::Free(SoundHandle handle)
{
    const Os::LockGuard lock(m_Lock);
    m_pState->sounds.Free(handle);
}

SoundEngine::LockedInstance SoundEngine::FindHandle(SoundHandle handle)
{
    LockedInstance found;
    // Locked before the lookup, and handed out with the result, so that no other thread can free
    // the sound through the engine while the caller uses it. The lock is held even when nothing
    // was found.
    found.m_Lock = std::unique_lock(m_Lock);
    found.m_pInstance = m_pState->sounds.Find(handle);
    return found;
}

void SoundEngine::PlayFrom(SoundHandle handle, PlayFlags flags, double seconds)
{
    const auto sound = FindHandle(handle);
    if (!sound)
        return;
    // Comes before the test for playing, so a sound that already plays can still be made to loop.
    sound->loop |= flags.loop;
    if (sound->playing)
        return;

    sound->playing = true;
    sound->started = false;
    // Puts play position 0 in the past: at engine time 100 with `seconds` 10 it lies at 90, and
    // GetPlayTime gives 10.
    sound->startTime = Now() - seconds;
    // Lets the sound compete for a voice now instead of at the next regular service.
    ServiceDevice();
}

void SoundEngine::Stop(SoundHandle handle)
{
    if (const auto sound = FindHandle(handle))
        sound->Stop();
}

bool SoundEngine::IsPlaying(SoundHandle handle)
{
    const auto sound = FindHandle(handle);
    return sound && sound->playing;
}

void SoundEngine::SetVolume(SoundHandle handle, float volume)
{
    // There is no upper limit here: a volume of 2 in a category at 0.5 comes out at 1, and
    // GetAttenuation caps the product.
    if (const auto sound = FindHandle(handle))
        sound->volume = std::max(0.0f, volume);
}

void SoundEngine::SetPosition3D(SoundHandle handle, float x, float y, float z)
{
    if (const auto sound = FindHandle(handle))
        sound->position = {x, y, z};
}

void SoundEngine::SetMaxDistance(SoundHandle handle, float distance)
{
    const auto sound = FindHandle(handle);
    if (!sound)
        return;
    sound->maxDistance = distance;
    if (sound->voice)
        m_pState->voices.UpdateVoiceGroup(m_pState->voices.GetVoiceGroup(*sound));
}

double SoundEngine::GetLength(SoundHandle handle)
{
    const auto sound = FindHandle(handle);
    return sound ? sound->length : 0;
}

int SoundEngine::GetChannelCount(std::string_view name)
{
    const Os::LockGuard lock(m_Lock);
    // Find counts as a use, so asking also puts off the entry's eviction.
    const SoundData* data = m_pState->cache.Find(EffectPath(name), Now());
    return data ? data->header.channels : 0;
}

void SoundEngine::QueueLoopStart(SoundHandle handle)
{
    // An effect has no timeline, so the test for a stream also guards the pointer.
    if (const auto sound = FindHandle(handle); sound && sound->IsStream())
        sound->timeline->QueueLoopStart();
}

void SoundEngine::QueueData(SoundHandle handle, std::span<const uint8_t> block)
{
    if (const auto sound = FindHandle(handle); sound && sound->IsStream())
        sound->timeline->QueueData(block);
}

void SoundEngine::QueueLoopEnd(SoundHandle handle)
{
    if (const auto sound = FindHandle(handle); sound && sound->IsStream())
        sound->timeline->QueueLoopEnd();
}

float SoundEngine::GetCategoryVolume(SoundCategory category) const
{
    const Os::LockGuard lock(m_Lock);
    return m_pState->levels.GetCategoryVolume(category);
}

void SoundEngine::SetCategoryVolume(SoundCategory category, float volume)
{
    const Os::LockGuard lock(m_Lock);
    // SoundLevels keeps the value within 0 to 1, so it is not checked here.
    m_pState->levels.SetCategoryVolume(category, volume);
}

uint16_t SoundEngine::GetMuteMask() const
{
    const Os::LockGuard lock(m_Lock);
    return m_pState->levels.GetMuteMask();
}

void SoundEngine::SetMuteMask(uint16_t mask)
{
    const Os::LockGuard lock(m_Lock);
    m_pState->levels.SetMuteMask(mask);
}

void SoundEngine::SetGroupMuted(uint8_t muteGroup, bool muted)
{
    const Os::LockGuard lock(m_Lock);
    m_pState->levels.SetGroupMuted(muteGroup, muted);
}

void SoundEngine::SetListener(const SoundVector& position, const SoundVector& /*orientation*/)
{
    const Os::LockGuard lock(m_Lock);
    m_pState->levels.SetListener(position);
}

double SoundEngine::Now()
{
    return hxGetTime();
}
