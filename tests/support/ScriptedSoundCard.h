// A sound card that follows the virtual clock. It catches up only when someone touches it, and works out samples only
// while a test is listening.
#pragma once

#include "platform/SoundMixer.h"

#include <vector>

namespace Testing {

class VirtualClock;

class ScriptedSoundCard {
public:
    explicit ScriptedSoundCard(const VirtualClock& clock);

    // Null while `present` is false.
    std::unique_ptr<Os::SoundOutput> Open();
    bool IsOpen() const { return m_iOpenOutputs > 0; }

    // Records all that is heard in between, silence too, in Os::SoundMixer::kOutputFormat.
    void StartCapture();
    std::vector<int16_t> StopCapture();

    bool present = true;

private:
    class Output;
    class Buffer;

    void CatchUp();

    const VirtualClock& m_Clock;
    Os::SoundMixer m_Mixer;
    int64_t m_iStart;
    int64_t m_iFramesPlayed = 0;
    int m_iOpenOutputs = 0;
    bool m_bCapturing = false;
    std::vector<int16_t> m_vCapture;
};

} // namespace Testing
