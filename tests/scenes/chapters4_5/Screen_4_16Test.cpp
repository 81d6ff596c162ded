#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr const char* kAmulet = "inventory_amulet3";
constexpr TAnimationRef kSaveJason{"screen\\screen4_16\\save_Jason.xml"};

const std::vector<GameState> kNeighbours = {Screen_4_11};

void ExpectJason(bool held)
{
    for (const char* widget : {"Jason", "in_mirror", "blood_on_Jason"})
        EXPECT_EQ(Widget(widget).IsShown(), held) << widget;
}

TEST(Screen_4_16, TheBloodFreesJasonWhoTellsHisStoryAndLeavesTheAmulet)
{
    ScenePlayer player(Screen_4_16, {.without = kNeighbours});
    ExpectJason(true);
    EXPECT_TRUE(player.HasWork(Screen_4_16));
    EXPECT_TRUE(player.Hints("blood_on_Jason", kFree));

    player.Click("blood_on_Jason");
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    EXPECT_TRUE(FlagOf(Screen_4_16, "m_bBloodClicked"));
    EXPECT_TRUE(FlagOf(Screen_4_16, "m_bJasonClicked"));
    EXPECT_FALSE(Has(kAmulet));
    player.SkipTrailer();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_TRUE(Has(kAmulet));
    EXPECT_TRUE(HasTask("task_loc4_2_p2"));
    EXPECT_EQ(ProgressOf(Screen_4_16), 1);
    player.TakeReward();
    ExpectJason(false);
    EXPECT_FALSE(player.HasWork(Screen_4_16));
    EXPECT_TRUE(player.HintsNothingToDo());

    player.Restart();
    ExpectJason(false);
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_FALSE(player.CanClick("blood_on_Jason"));
    EXPECT_EQ(player.Items(), std::vector<std::string>{kAmulet});
    EXPECT_EQ(player.SavedNames(), "m_bBloodClicked m_bJasonClicked save_Jason");
    player.Go("target_back", Screen_4_11);
}

// The back exit taken while the rescue still played: the trailer began in the fade-out and was stopped with the
// scene. It must not end later in another room, and the next visit must tell it again, or the amulet never comes.
TEST(Screen_4_16, ATrailerCutShortByLeavingIsToldAgainOnTheNextVisitAndEndsOnlyThere)
{
    ScenePlayer player(Screen_4_16, {.without = kNeighbours});
    player.Click("blood_on_Jason");
    player.Wait(400);
    ASSERT_TRUE(kSaveJason.IsPlaying());
    player.Click("target_back");
    player.WaitFor(Screen_4_11);
    ASSERT_TRUE(FlagOf(Screen_4_16, "m_bJasonClicked"));
    player.Wait(20'000);
    EXPECT_FALSE(Has(kAmulet));
    EXPECT_EQ(ProgressOf(Screen_4_16), 0);
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_TRUE(GetApp().GetParts().play->IsAtRest());
    EXPECT_TRUE(player.HasWork(Screen_4_16));

    player.Restart();
    ScenePlayer::JumpTo(Screen_4_16);
    player.WaitUntil("the trailer again", [] { return GetInventory().IsHudHidden(); });
    // Left again while it runs.
    ScenePlayer::JumpTo(Screen_4_11);
    player.Settle();
    player.Wait(20'000);
    EXPECT_FALSE(Has(kAmulet));
    ScenePlayer::JumpTo(Screen_4_16);
    player.SkipTrailer();
    player.TakeReward();
    EXPECT_EQ(player.Items(), std::vector<std::string>{kAmulet});
    EXPECT_FALSE(player.HasWork(Screen_4_16));
}

// A rescue saved half-way goes on from where it was, and ends in the trailer.
TEST(Screen_4_16, ARescueSavedHalfWayGoesOnAfterARestart)
{
    ScenePlayer player(Screen_4_16, {.fields = {{Screen_4_16, "m_bBloodClicked", 1}}, .without = kNeighbours});
    EXPECT_TRUE(player.Hints("Jason_stand", kFree));
    kSaveJason.Play();
    player.Wait(200);
    player.RestartWith({});
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    player.SkipTrailer();
    player.TakeReward();
    EXPECT_TRUE(Has(kAmulet));
}

// The window is up when the scene changes, for example by a change that was already under way: the window closes
// first, so the menu button and the save at shutdown still work.
TEST(Screen_4_16, TheAmuletsWindowClosesBeforeTheSceneChanges)
{
    ScenePlayer player(Screen_4_16, {.fields = {{Screen_4_16, "m_bJasonClicked", 1}}, .without = kNeighbours});
    player.SkipTrailer();
    ASSERT_TRUE(GetFoundWindow().IsShown());
    ScenePlayer::JumpTo(Screen_4_11);
    player.Settle();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(GetApp().GetParts().play->IsAtRest());
    player.ExitToMainMenu();
    player.StartSavedGame();
    EXPECT_EQ(GetCurrentState(), Screen_4_11);
    EXPECT_EQ(player.Items(), std::vector<std::string>{kAmulet});
    EXPECT_EQ(ProgressOf(Screen_4_16), 1);
}

TEST(Screen_4_16, OnceJasonIsFreeTheRoomHasOnlyTheWorkOfTheWell)
{
    for (const bool wellHasWork : {false, true}) {
        ScenePlayer player(Screen_4_16, {.fields = {{Screen_4_16, "m_bBloodClicked", 1},
                                                    {Screen_4_16, "m_bJasonClicked", 1},
                                                    {Screen_4_16, "m_iCurState", 1}},
                                         .without = kNeighbours,
                                         .withWorkIn = wellHasWork ? kNeighbours : std::vector<GameState>{}});
        ExpectJason(false);
        EXPECT_FALSE(GetInventory().IsHudHidden());
        EXPECT_EQ(player.HasWork(Screen_4_16), wellHasWork);
        EXPECT_TRUE(player.HintsNothingToDo());
    }
}

} // namespace
} // namespace Testing
