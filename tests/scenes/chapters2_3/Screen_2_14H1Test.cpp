#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kFragment = "inventory_puzzle2_14_h1";

TEST(Screen_2_14H1, TwelveThingsYieldTheFragmentAndLeadBack)
{
    ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
    EXPECT_EQ(GetHiddenObjectsList().GetItems().size(), 12u);
    EXPECT_TRUE(player.HasWork(Screen_2_14H1));
    EXPECT_TRUE(ScenePlayer::AskForHint().spent);
    player.FindHiddenObjects();
    ASSERT_TRUE(GetFoundWindow().IsShown());
    EXPECT_FALSE(Has(kFragment));
    player.TakeReward();
    player.WaitFor(Screen_2_14);
    EXPECT_TRUE(Has(kFragment));
    EXPECT_FALSE(player.HasWork(Screen_2_14H1));
}

TEST(Screen_2_14H1, LeavingWithTheFragmentOnShowGivesItOnceBeforeTheSave)
{
    ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
    player.FindHiddenObjects();
    ASSERT_TRUE(GetFoundWindow().IsShown());
    // As the end of the fade of any way out does.
    ScenePlayer::JumpTo(Screen_2_14);
    player.Settle();
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_2_14);
    EXPECT_EQ(std::ranges::count(player.Items(), kFragment), 1);
    EXPECT_FALSE(player.HasWork(Screen_2_14H1));
}

TEST(Screen_2_14H1, TheWayBackLeadsToTheHubWhileSearching)
{
    ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
    player.Settle();
    player.GoBack(Screen_2_14);
    EXPECT_TRUE(player.HasWork(Screen_2_14H1));
}

} // namespace
} // namespace Testing
