/*
 * Runs a sound engine on virtual time: files go into the group store, sounds are created from
 * them, and Listen captures what reaches the card while the clock advances.
 */
#include "tests/support/SoundRig.h"

#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"

namespace Testing {

SoundRig::SoundRig()
{
    // The clock is started before the engine and before the first wait.
    hxStartClock();
    engine.Startup();
    Wait(kServiceDelay); // no voice is assigned in the clock's first moments
}

SoundRig::~SoundRig()
{
    GroupStoreReset();
}

void SoundRig::AddFile(const std::string& name, const std::string& contents)
{
    platform.Files().Write(name, contents);
    // The store is initialised anew after each write.
    GroupStoreInit(platform.Files().Path());
}

SoundHandle SoundRig::AddEffect(const std::string& name, const std::string& contents, const SoundFlags& flags)
{
    AddFile("sounds/" + name, contents);
    // The engine gets the name without the "sounds/" folder under which the file was stored.
    return engine.CreateSound(name, flags);
}

void SoundRig::Wait(uint32_t milliseconds)
{
    platform.GetClock().Sleep(milliseconds);
}

Samples SoundRig::Listen(uint32_t milliseconds)
{
    platform.GetSoundCard().StartCapture();
    Wait(milliseconds);
    return platform.GetSoundCard().StopCapture();
}

} // namespace Testing
