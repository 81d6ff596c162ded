/*
 * Drives one device buffer and remembers what was last sent to it, so that an unchanged
 * attenuation or a tiny move is not sent again. Bind comes first, then one of the two loaders,
 * then playback. A stream refill gathers its bytes in m_vRefill between LockStream and
 * UnlockBuffer, which writes them as one block and moves the write position on round the ring.
 * UnlockBuffer relies on LockStream having returned true.
 */
#include "framework/media/sound/device/SoundVoice.h"

#include "framework/media/sound/SoundDataCache.h"
#include "framework/media/sound/SoundInstance.h"
#include "framework/media/sound/device/SoundDevice.h"

#include <algorithm>

namespace {

// Smaller moves are not worth telling the device.
constexpr float kLeastSquaredMove = 1;

} // namespace

void SoundVoice::Bind(SoundInstance& owner)
{
    Release();
    // The new owner must not hold another voice, or that one would go on pointing at it.
    m_pOwner = &owner;
    owner.voice = this;
}

void SoundVoice::Release()
{
    if (m_pOwner)
        m_pOwner->voice = nullptr;
    *this = SoundVoice();
}

void SoundVoice::LoadWavData(SoundDevice& device, const SoundData& sound)
{
    Os::SoundFormat format = sound.header.GetFormat();
    // A header with 0 channels counts as mono. One with more than 2 is cut to stereo and then has
    // to match blockAlign, or the voice stays without a buffer.
    format.channels = std::clamp(format.channels, 1u, 2u);
    if (!format.IsPlayable() || sound.header.blockAlign != format.BytesPerFrame())
        return;

    const auto samples = WavHeader::FindSamples(sound.data);
    // With 4 bytes to a frame, 1003 bytes are cut to 1000.
    const auto wholeFrames = samples.first(samples.size() - samples.size() % format.BytesPerFrame());
    CreateBuffer(device, format, static_cast<uint32_t>(wholeFrames.size()));
    if (m_pBuffer)
        m_pBuffer->Write(0, wholeFrames);
}

void SoundVoice::CreateStreamBuffer(SoundDevice& device, const Os::SoundFormat& format)
{
    CreateBuffer(device, format, kRingBytes);
    // UpdateStream keeps at most half a ring ahead, so its refills fit without growing the vector.
    m_vRefill.reserve(kRingBytes / 2);
}

void SoundVoice::CreateBuffer(SoundDevice& device, const Os::SoundFormat& format, uint32_t bytes)
{
    m_pBuffer = device.CreateBuffer(format, bytes);
    m_iBufferSize = bytes;
}

void SoundVoice::Play(bool loop)
{
    if (!m_pBuffer || m_bPlaying)
        return;
    m_pBuffer->Play(loop);
    m_bPlaying = true;
}

void SoundVoice::Stop()
{
    if (!m_bPlaying)
        return;
    m_pBuffer->Stop();
    m_bPlaying = false;
    RewindStream();
}

uint32_t SoundVoice::GetPlayPosition() const
{
    return m_pBuffer ? m_pBuffer->GetPlayPosition() : 0;
}

void SoundVoice::SetPlayPosition(int64_t offset)
{
    if (m_pBuffer)
        m_pBuffer->SetPlayPosition(static_cast<uint32_t>(std::clamp<int64_t>(offset, 0, m_iBufferSize - 1)));
}

void SoundVoice::SetAttenuation(int attenuation)
{
    if (!m_pBuffer || attenuation == m_iAttenuation)
        return;
    m_pBuffer->SetVolume(attenuation);
    m_iAttenuation = attenuation;
}

void SoundVoice::SetPan(int pan)
{
    if (m_pBuffer)
        m_pBuffer->SetPan(pan);
}

void SoundVoice::SetPosition3D(const SoundVector& position)
{
    // Measured from the last position sent, not the last one asked for, so slow drift adds up: of
    // three steps of 0.4 in one direction the third is sent, as 1.2 squared is 1.44.
    if (!m_pBuffer || (position - m_LastPosition).SquaredLength() <= kLeastSquaredMove)
        return;
    m_pBuffer->SetPosition(position.x, position.y, position.z);
    m_LastPosition = position;
}

void SoundVoice::RewindStream()
{
    SetPlayPosition(0);
    m_iWritePosition = 0;
}

uint32_t SoundVoice::GetBytesAhead() const
{
    // Adding the ring size first keeps the unsigned difference from wrapping: writing at 10000 and
    // playing at 70000 gives 20000. Equal positions give 0, so a completely full ring would count
    // as empty.
    return (m_iWritePosition + kRingBytes - GetPlayPosition()) % kRingBytes;
}

bool SoundVoice::LockStream()
{
    m_vRefill.clear();
    return m_pBuffer != nullptr;
}

void SoundVoice::WriteStream(std::span<const uint8_t> bytes)
{
    m_vRefill.insert(m_vRefill.end(), bytes.begin(), bytes.end());
}

void SoundVoice::FillStream(uint8_t fill, size_t count)
{
    m_vRefill.insert(m_vRefill.end(), count, fill);
}

void SoundVoice::UnlockBuffer()
{
    m_pBuffer->Write(m_iWritePosition, m_vRefill);
    m_iWritePosition = static_cast<uint32_t>((m_iWritePosition + m_vRefill.size()) % kRingBytes);
}
