// Loads any bytes as the player's saved game and plays its scene for a moment. What the game then saves on leaving it
// must load again.
#include "game/Game.h"
#include "game/GameApp.h"
#include "platform/Files.h"
#include "scenes/SceneTable.h"
#include "tests/support/TestPlayer.h"

#include <cstdlib>

namespace {

constexpr uint32_t kPlayTime = 300; // virtual milliseconds

// Started once, since a start takes far longer than a load.
Testing::TestPlayer& Player()
{
    static Testing::TestPlayer* const player = [] {
        auto* started =
            new Testing::TestPlayer({.scenes = GetSceneTable(), .allowsMisses = true, .drawsEveryFrame = false});
        started->StartToMainMenu();
        return started;
    }();
    return *player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Testing::TestPlayer& player = Player();
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    if (!Os::ReplaceFile(player.ProfilePath("Ann.xml"), file))
        std::abort();
    if (!GetApp().LoadGame())
        return 0;

    player.Wait(kPlayTime);
    GetApp().SetState(GameState::MainMenu);
    if (!GetApp().LoadGame())
        std::abort();
    player.Wait(kPlayTime);
    GetApp().SetState(GameState::MainMenu);
    return 0;
}
