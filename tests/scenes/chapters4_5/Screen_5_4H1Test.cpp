// The steps above, which lead here, stand in by an empty room.
#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

const WordList kList{.scene = Screen_5_4H1,
                     .parent = Screen_5_4,
                     .back = "Target_Back",
                     .objects = {"i_bow", "i_button", "i_deer", "i_dragon", "i_glasses", "i_heart", "i_money_box",
                                 "i_scissors", "i_shoe", "i_threads", "i_umbrella", "i_rope"},
                     .reward = "inventory_rope5_4h1",
                     .rewardName = "Rope",
                     .caption = "Rope"};

TEST(Screen_5_4H1, TheWholeListYieldsTheRopeOnlyThroughTheWindow)
{
    ScenePlayer player(Screen_5_4H1);
    std::vector<std::string> names;
    for (const THiddenObjectsList::Item& item : GetHiddenObjectsList().GetItems())
        names.push_back(item.displayName);
    EXPECT_EQ(names, (std::vector<std::string>{"Bow", "Button", "Deer", "Dragon", "Glasses", "Heart", "Money Box",
                                               "Scissors", "Shoe", "Threads", "Umbrella", "Rope"}));
    PlayThrough(player, kList);
}

TEST(Screen_5_4H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_5_4H1);
    LeaveEarlyBothWays(player, kList);
}

TEST(Screen_5_4H1, LeavingAsTheLastObjectLandsGivesTheRopeOnceByEveryWayOut)
{
    for (const WayOut way : {WayOut::Back, WayOut::BarPanel, WayOut::MainMenu}) {
        ScenePlayer player(Screen_5_4H1);
        LeaveAsTheLastObjectLands(player, kList, way);
    }
}

// Once all is found the bar no longer leads back, not even after the rope is taken, and the hint points at nothing,
// for free.
TEST(Screen_5_4H1, AFinishedSearchLeadsBackOnlyByItsTargetAndHintsNothing)
{
    ScenePlayer player(Screen_5_4H1);
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_5_4);
    EXPECT_EQ(CountCarried(kList.reward), 1);

    ScenePlayer::JumpTo(Screen_5_4H1);
    player.Settle();
    EXPECT_FALSE(player.HasWork(Screen_5_4H1));
    EXPECT_FALSE(GetInventory().CanGoBackNow());
    EXPECT_TRUE(player.Hints("", kFree));
    player.Go("Target_Back", Screen_5_4);
    EXPECT_EQ(CountCarried(kList.reward), 1);
}

} // namespace
} // namespace Testing
