#include "tests/scenes/walkthrough/Walkthrough.h"

#include "game/GameApp.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "scenes/SceneTable.h"
#include "tests/scenes/walkthrough/Route.h"

namespace Testing {
namespace {

constexpr TRect kScreen{0, 0, 1024, 768};
constexpr Way kWithTutorialAndSkips{.difficulty = Difficulty::Casual, .skips = true};
constexpr Way kByMovesAlone{.difficulty = Difficulty::Professional};
constexpr Way kWithRestarts{.difficulty = Difficulty::Advanced, .restartsAfterEachStep = true};

const Passage* FindPassageInto(GameState scene)
{
    const Passage* passage = std::ranges::find(kPassages, scene, &Passage::to);
    return passage != std::end(kPassages) ? passage : nullptr;
}

// A widget that is missing fails the test when the run ends.
void CheckHint(Walker& player)
{
    if (GetDifficulty() == Difficulty::Professional || GetHintManager().IsSkipMode())
        return;
    const std::optional<TPoint> point = player.AskForHint().point;
    EXPECT_TRUE(!point || kScreen.Contains(*point)) << "the hint points at " << point->x << ", " << point->y;
}

// Towards the scene if it lies beyond this one, and back otherwise.
void TakeOnePassage(Walker& player, GameState scene)
{
    const Passage* onwards = FindPassageInto(scene);
    while (onwards && onwards->from != GetCurrentState())
        onwards = FindPassageInto(onwards->from);
    const Passage* back = FindPassageInto(GetCurrentState());
    if (!onwards && !back)
        player.GiveUp("no way is known to " + GetStateName(scene));

    const std::string_view exit = onwards ? onwards->exit : back->wayBack;
    if (player.IsCloseUpOpen() && !player.CanClick(exit))
        player.CloseCloseUp();
    player.Go(exit, onwards ? onwards->to : back->from);
}

// What must be alike at the end, whichever the way.
std::vector<std::string> DescribeGame(const Walker& player)
{
    std::vector<std::string> facts = player.Items();
    facts.insert(facts.end(), GetApp().GetTasks().begin(), GetApp().GetTasks().end());
    for (const SceneFactory& scene : GetSceneTable())
        facts.push_back(GetStateName(scene.state) + " at " + std::to_string(ProgressOf(scene.state)));
    return facts;
}

std::vector<std::string> Play(Way way)
{
    Walker player(way);
    player.StartNewGame(way.difficulty);
    for (const Stop& stop : kRoute) {
        try {
            while (GetCurrentState() != stop.scene) {
                TakeOnePassage(player, stop.scene);
                CheckHint(player);
            }
            if (!GetSteps().contains(stop.step))
                player.GiveUp("there is no such step");
            GetSteps()[stop.step](player);
            player.Settle();
            player.Look();
            CheckHint(player);
            if (way.restartsAfterEachStep)
                player.Restart();
        } catch (const PlayerStuck& stuck) {
            throw PlayerStuck(std::string(stop.step) + ": " + stuck.what());
        }
    }
    EXPECT_EQ(GetCurrentState(), kRouteEnd);
    return DescribeGame(player);
}

TEST(Walkthrough, EndsAlikeWithTutorialAndSkipsAndByMovesAlone)
{
    EXPECT_EQ(Play(kWithTutorialAndSkips), Play(kByMovesAlone));
}

TEST(Walkthrough, EndsAlikeWithARestartAfterEveryStep)
{
    EXPECT_EQ(Play(kWithRestarts), Play(kByMovesAlone));
}

} // namespace
} // namespace Testing
