// Seeded random clicks, exits to the menu and restarts in every scene: whatever a player does, the game neither
// crashes nor looks for what its data lacks. GRAVENHOLLOW_RANDOM_ACTIONS sets the number of actions in each scene, for
// a long run by hand; the default is short.
#include "framework/base/Strings.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "scenes/SceneTable.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace Testing {
namespace {

constexpr int kActionsInCi = 16;
constexpr int kKeyLimit = 10'000;

int CountActions()
{
    const char* count = std::getenv("GRAVENHOLLOW_RANDOM_ACTIONS");
    return count ? Fw::ParseInt(count) : kActionsInCi;
}

std::vector<std::pair<GameState, int>> ScenesWithKeys()
{
    std::vector<std::pair<GameState, int>> scenes;
    for (const SceneFactory& scene : GetSceneTable()) {
        for (int key = 1; key < kKeyLimit; ++key) {
            if (FindStartScreen(key) == scene.state)
                scenes.emplace_back(scene.state, key);
        }
    }
    return scenes;
}

class RandomPlay : public testing::TestWithParam<std::pair<GameState, int>> {};

TEST_P(RandomPlay, NeitherCrashesNorMissesAnything)
{
    const auto [scene, key] = GetParam();
    TestPlayer player({.scenes = GetSceneTable(),
                       .switches = "-screen" + std::to_string(key),
                       .seed = uint32_t(key),
                       .drawsEveryFrame = false});
    player.StartNewGame(Difficulty::Casual);
    ASSERT_EQ(GetCurrentState(), scene);

    std::mt19937 dice(key);
    int outsideScenes = 0;
    for (int action = 0; action < CountActions(); ++action) {
        const uint32_t roll = dice() % 32;
        try {
            if (roll == 0)
                player.Restart();
            else if (roll == 1)
                player.ExitToMainMenu();
            else if (roll < 4)
                player.Wait(dice() % 3000);
            else
                player.ClickAt({int(dice() % 1024), int(dice() % 768)}, roll == 4 ? Button::Right : Button::Left);
        } catch (const PlayerStuck&) {
            // The fast menu was out of reach, or the program had ended: the next roll deals with that.
        }
        // A click on "Exit", or a dialog of the menus that random clicks do not leave.
        outsideScenes = IsSceneState(GetCurrentState()) ? 0 : outsideScenes + 1;
        if (player.Run().ExitCode() || outsideScenes > 4) {
            if (!player.Run().ExitCode())
                player.Quit();
            player.StartSavedGame();
        }
    }
    EXPECT_EQ(player.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay, testing::ValuesIn(ScenesWithKeys()),
                         [](const auto& info) { return GetStateName(info.param.first).substr(13); });

} // namespace
} // namespace Testing
