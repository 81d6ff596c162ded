/*
 * Opens the platform's sound output and makes buffers on it, giving null while there is no output.
 */
#include "framework/media/sound/device/SoundDevice.h"

#include "platform/Platform.h"

bool SoundDevice::Create()
{
    // The old output goes first, so a failed opening leaves the device not ready.
    Release();
    m_pOutput = Os::Current().OpenSoundOutput();
    return IsReady();
}

std::unique_ptr<Os::SoundBuffer> SoundDevice::CreateBuffer(const Os::SoundFormat& format, uint32_t bytes)
{
    return m_pOutput ? m_pOutput->CreateBuffer(format, bytes) : nullptr;
}
