// The sound engine's hold on the sound card, which it lets go of while the application is in the background.
#pragma once

#include "platform/SoundOutput.h"

class SoundDevice {
public:
    // Opens the default device; false when there is none.
    bool Create();
    // Every buffer must have been released first.
    void Release() { m_pOutput.reset(); }
    bool IsReady() const { return m_pOutput != nullptr; }

    // Null without a device, or for a format that it cannot play.
    std::unique_ptr<Os::SoundBuffer> CreateBuffer(const Os::SoundFormat& format, uint32_t bytes);

private:
    std::unique_ptr<Os::SoundOutput> m_pOutput;
};
