#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

const WordList kList{.scene = Screen_5_1H1,
                     .parent = Screen_5_1,
                     .back = "target_back",
                     .objects = {"i_amulet", "i_broken_mirror", "i_card", "i_clock", "i_cross", "i_five", "i_garlic",
                                 "i_hummer", "i_pills", "i_pipe", "i_shadow", "i_stone_symbol"},
                     .reward = "inventory_stone_symbol",
                     .rewardName = "Symbol",
                     .caption = "Symbol"};

const Situation kAlone{.without = {Screen_5_1}};

TEST(Screen_5_1H1, TheWholeListYieldsTheStoneSymbolOnlyThroughTheWindow)
{
    ScenePlayer player(Screen_5_1H1, kAlone);
    std::vector<std::string> names;
    for (const THiddenObjectsList::Item& item : GetHiddenObjectsList().GetItems())
        names.push_back(item.displayName);
    EXPECT_EQ(names, (std::vector<std::string>{"Amulet", "Broken Mirror", "Card", "Clock", "Cross", "Five", "Garlic",
                                               "Hummer", "Pills", "Pipe", "Shadow", "Stone Symbol"}));
    PlayThrough(player, kList);
}

TEST(Screen_5_1H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_5_1H1, kAlone);
    LeaveEarlyBothWays(player, kList);
}

// However the player leaves while the last object lands, the symbol is carried before the game is saved.
TEST(Screen_5_1H1, LeavingAsTheLastObjectLandsGivesTheSymbolOnceByEveryWayOut)
{
    for (const WayOut way : {WayOut::Back, WayOut::BarPanel, WayOut::MainMenu}) {
        ScenePlayer player(Screen_5_1H1, kAlone);
        LeaveAsTheLastObjectLands(player, kList, way);
    }
}

// Once the symbol is carried, the finished search still leads back, and its hint only points the way, for free.
TEST(Screen_5_1H1, AFinishedSearchStillLeadsBackAndHintsOnlyTheWay)
{
    ScenePlayer player(Screen_5_1H1, kAlone);
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_5_1);
    EXPECT_EQ(CountCarried(kList.reward), 1);

    ScenePlayer::JumpTo(Screen_5_1H1);
    player.Settle();
    EXPECT_FALSE(player.HasWork(Screen_5_1H1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    player.Go("target_back", Screen_5_1);
    EXPECT_EQ(CountCarried(kList.reward), 1);
}

// Ended with the window open, the game goes on from the last autosave, from before the search, and not from a
// finished search without its symbol.
TEST(Screen_5_1H1, AGameEndedWithTheWindowOpenHasNeitherTheSymbolNorAFinishedSearch)
{
    ScenePlayer player(Screen_5_1H1, kAlone);
    player.FindHiddenObjects();
    player.WaitUntil("the objects-found window", [] { return GetFoundWindow().IsShown(); });
    player.Restart();
    EXPECT_EQ(CountCarried(kList.reward), 0);
    EXPECT_EQ(ProgressOf(Screen_5_1H1), 0);
    EXPECT_TRUE(player.HasWork(Screen_5_1H1));
}

} // namespace
} // namespace Testing
