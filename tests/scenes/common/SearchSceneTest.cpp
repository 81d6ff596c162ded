// The ways out of a word-list search, on a made-up one that borrows the grave's data: however the player leaves while
// the last object flies to the list, its window closes at the end of the fade, the reward is given once, and only then
// is the game saved.
#include "scenes/common/SearchScene.h"

#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/HOFoundWindow.h"
#include "tests/support/ScenePlayer.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr const char* kReward = "inventory_flowerpot1_04_h1";
constexpr const char* kLast = "count";

class Search final : public TSearchScene {
public:
    Search()
        : TSearchScene(
            {.state = Screen_1_4H1, .key = 1041, .layout = "screen\\Screen1_04_H1\\layout.xml", .parent = Screen_1_4})
    {
    }

private:
    void OnEnter() override
    {
        AddHiddenObject("Wreath", "wreath");
        AddHiddenObject("Cross", "cross");
        AddHiddenObject("Count", kLast);
        FillObjectsList();
        AddTargets({{"Target_Back", CursorKind::GoBack}});
        Restore();
        FadeIn();
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            ReturnToParent();
    }

    Reward GetReward() const override { return {.item = kReward, .displayName = "Pot", .caption = "Flower Pot"}; }
};

class Parent final : public TScene {
public:
    Parent()
        : TScene({.state = Screen_1_4, .key = 104})
    {
    }

private:
    void OnEnter() override
    {
        Restore();
        FadeIn();
    }
    bool MakeHint() override { return HintNothingToDo(); }
    bool HasWork(VisitedScenes& visited) override { return HasWorkIn(Screen_1_4H1, visited); }
};

constexpr SceneFactory kScenes[] = {{Screen_1_4H1, CreateScene<Search>}, {Screen_1_4, CreateScene<Parent>}};

enum class Way { TargetBack, GoBack, MainMenu };

struct WayOut {
    Way way;
    GameState destination;
};

class SearchSceneWayOut : public testing::TestWithParam<WayOut> {
protected:
    SearchSceneWayOut() { player.StartNewGame(Difficulty::Casual); }

    void Leave(Way way)
    {
        switch (way) {
        case Way::TargetBack: return player.Click("Target_Back");
        case Way::GoBack: return player.Click("GAMEMENU_coulisse_clear");
        case Way::MainMenu: player.Click("GAMEMENU_menu"); return player.Click("FastMenuExit");
        }
    }

    static long Rewards(const std::vector<std::string>& items) { return std::ranges::count(items, kReward); }

    TestPlayer player{{.scenes = kScenes, .switches = "-screen1041", .drawsEveryFrame = false}};
};

TEST_P(SearchSceneWayOut, ClosesTheWindowOfALastObjectThatLandsInTheFadeAndGivesTheRewardOnceBeforeTheSave)
{
    ASSERT_EQ(GetCurrentState(), Screen_1_4H1);
    player.Click("wreath");
    player.Click("cross");
    player.Settle();
    player.Click(kLast);
    // The object is half-way to the list, and lands while the screen darkens.
    player.Wait(300);
    ASSERT_EQ(ProgressOf(Screen_1_4H1), 0);
    Leave(GetParam().way);
    player.WaitUntil("the window", [] { return GetFoundWindow().IsShown(); });
    EXPECT_FALSE(Has(kReward));

    player.WaitFor(GetParam().destination);
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_EQ(Rewards(player.Items()), 1);
    EXPECT_EQ(ProgressOf(Screen_1_4H1), 1);
    EXPECT_TRUE(GetApp().GetParts().play->IsAtRest());

    // What was saved is the game after the reward.
    if (GetParam().way == Way::MainMenu)
        player.StartSavedGame();
    else
        player.Restart();
    EXPECT_EQ(Rewards(player.Items()), 1);
    EXPECT_EQ(ProgressOf(Screen_1_4H1), 1);
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_FALSE(ScenePlayer::HasWork(Screen_1_4H1));
    // From the menu the game goes on in the finished search, which keeps its way out.
    if (GetCurrentState() == Screen_1_4H1) {
        player.Click("Target_Back");
        player.WaitFor(Screen_1_4);
        EXPECT_EQ(Rewards(player.Items()), 1);
    }
}

std::string NameOf(const testing::TestParamInfo<WayOut>& info)
{
    constexpr const char* kNames[] = {"TargetBack", "GoBack", "MainMenu"};
    return kNames[int(info.param.way)];
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SearchSceneWayOut,
                         testing::Values(WayOut{Way::TargetBack, Screen_1_4}, WayOut{Way::GoBack, Screen_1_4},
                                         WayOut{Way::MainMenu, GameState::MainMenu}),
                         NameOf);

} // namespace
} // namespace Testing
