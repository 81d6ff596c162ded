// A started sound engine with its service thread on the scripted platform, and an ear on the sound card.
#pragma once

#include "framework/SoundServiceThread.h"
#include "framework/media/sound/SoundEngine.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SoundFiles.h"

namespace Testing {

struct SoundRig {
    // A round of voice assignments that had to wait has been made after this many milliseconds.
    static constexpr uint32_t kServiceDelay = 120;

    SoundRig();
    ~SoundRig();

    // Puts a file into the store, with '/' between folders.
    void AddFile(const std::string& name, const std::string& contents);
    SoundHandle AddEffect(const std::string& name, const std::string& contents,
                          const SoundFlags& flags = {.nonPositional = true});

    void Wait(uint32_t milliseconds);
    // Waits, and gives what was heard meanwhile, in stereo.
    Samples Listen(uint32_t milliseconds);

    ScriptedPlatform platform;
    SoundEngine engine;
    SoundServiceThread service{engine};
};

} // namespace Testing
