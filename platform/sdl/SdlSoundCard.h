// Opens SDL's default audio device and feeds it from a SoundMixer.
#pragma once

#include "platform/SoundOutput.h"
#include "platform/sdl/SdlSubsystem.h"

#include <optional>

namespace Os {

class SdlSoundCard {
public:
    // Null without a device. The first call starts SDL's audio, and so belongs on the main thread.
    std::unique_ptr<SoundOutput> Open();

private:
    std::optional<SdlSubsystem> m_Audio;
};

} // namespace Os
