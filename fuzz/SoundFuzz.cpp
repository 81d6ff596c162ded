// A sound file, played in each way that the game plays one: as a ".wav" effect, as an ".ogg" effect decoded whole, as
// a looping music stream joined midway, and as a voice-over.
#include "framework/MusicChannel.h"
#include "framework/media/sound/SoundStream.h"
#include "tests/support/SoundRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file(data, data + size);
    Testing::SoundRig rig;
    rig.service.Stop(); // coverage is steadier, and runs are faster, on one thread

    rig.engine.PlayFrom(rig.AddEffect("plain.wav", file), {.loop = true}, 0.15);
    rig.engine.Play(rig.AddEffect("packed.ogg", file, {}));

    MusicChannel music(rig.engine);
    music.PlayTrack(music.LoadTrack("sounds\\packed.ogg", 1, false));
    music.UpdateFade();
    SoundStream voice(rig.engine, "VOICE TRACK", Testing::kMono);
    voice.Play("sounds\\packed.ogg");

    for (int i = 0; i < 4; ++i) {
        rig.Listen(5);
        rig.Wait(105);
        rig.engine.ServiceDevice();
    }
    return 0;
}
