/*
 * Plays scene Screen_1_3, where a first click on the bridge shows that it is damaged, a crossbow
 * shot makes it passable, and a bucket is filled at the river. A skull in a close-up becomes
 * available only when conditions in other scenes are met. The tests set those conditions through
 * saved fields of the other scenes and compare hints, cursors, items and flags. Some act or
 * restart in the middle of an animation, where the result is not yet saved as done.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kBucket = "inventory_flowerpot1_04_h1";
constexpr const char* kWater = "inventory_flowerpot_water1_03";
constexpr const char* kCrossbow = "inventory_crossbow_1_11z1";
constexpr const char* kSkull = "inventory_skull1_03z";
constexpr const char* kBridge = "target_screen_1_06";

// Lets a test begin past the first click on the bridge, so that the hints do not start there.
const FieldValue kBridgeFallen{Screen_1_3, "m_iCurState", 1};
const FieldValue kWolfCoinTaken{Screen_1_8, "m_bWolfCoinTaken", 1};
const std::vector<GameState> kAlone{Screen_1_2, Screen_1_4, Screen_1_6, Screen_1_11};

TEST(Screen_1_3, TheBridgeGivesWayAndTheHintsLeadToTheShotAndTheWater)
{
    // Screen_1_11 is the one neighbour with work, which is why the last hint must be
    // target_screen_1_11.
    ScenePlayer player(
        Screen_1_3,
        {.items = {kCrossbow, kBucket}, .without = {Screen_1_2, Screen_1_4, Screen_1_6}, .withWorkIn = {Screen_1_11}});
    EXPECT_TRUE(HasTask("task_loc1_bat_p1"));
    EXPECT_FALSE(player.CanClick("Target_River"));
    EXPECT_TRUE(player.Hints(kBridge, kFree));
    player.Do(kBridge);
    EXPECT_TRUE(player.Says("The bridge is damaged"));
    EXPECT_TRUE(HasTask("task_loc1_river"));
    // The river could not be clicked before the bridge was tried; the same click that gives the
    // task opens it.
    EXPECT_TRUE(player.CanClick("Target_River"));
    EXPECT_EQ(player.CursorOver(kBridge), CursorKind::Action);

    // The bucket is not wanted yet, and the shot comes first.
    EXPECT_TRUE(player.Hints(kBridge, kFree, "I can use cross-bow"));
    // Use leaves the shot running, so the click that follows falls into it. That click must still
    // get the old answer, and m_bXBowUsed is set only after Settle.
    player.Use(kCrossbow, kBridge);
    player.Click(kBridge);
    EXPECT_TRUE(player.Says("The bridge is damaged"));
    EXPECT_FALSE(FlagOf(Screen_1_3, "m_bXBowUsed"));
    player.Settle();
    EXPECT_TRUE(FlagOf(Screen_1_3, "m_bXBowUsed"));
    // The cursor tells the two states of the bridge apart: Action while it is damaged,
    // GoForwardRight once it can be crossed.
    EXPECT_EQ(player.CursorOver(kBridge), CursorKind::GoForwardRight);
    EXPECT_FALSE(Has(kCrossbow));

    EXPECT_TRUE(player.Hints("Target_River", kSpent, "I can fill the pot"));
    player.Apply(kBucket, "Target_River");
    // The filled pot takes the place of the empty one, and the crossbow is gone too, so one item
    // is left.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kWater}));
    EXPECT_FALSE(player.CanClick("Target_River"));
    EXPECT_TRUE(player.Hints("target_screen_1_11", kFree));

    player.Do("vihr1");
    EXPECT_TRUE(HasTask("task_loc1_bat_p2"));
    player.Go(kBridge, Screen_1_6);
}

TEST(Screen_1_3, ARestartDuringTheShotAndTheFillingLosesNeither)
{
    ScenePlayer player(Screen_1_3, {.items = {kCrossbow, kBucket}, .without = kAlone});
    player.Do(kBridge);
    player.Restart();
    player.Settle();
    EXPECT_EQ(player.CursorOver(kBridge), CursorKind::Action);

    player.Use(kCrossbow, kBridge);
    // Guards the test itself: the restart must come before the shot is recorded, or it would only
    // load a finished state.
    ASSERT_FALSE(FlagOf(Screen_1_3, "m_bXBowUsed"));
    player.Restart();
    player.Settle();
    // The shot counts as done after the restart, though it was cut short and the crossbow is not
    // used again.
    EXPECT_EQ(player.CursorOver(kBridge), CursorKind::GoForwardRight);

    player.Use(kBucket, "Target_River");
    // The same guard for the filling: the water must not be in the inventory yet when the game
    // restarts.
    ASSERT_FALSE(Has(kWater));
    player.Restart();
    player.Settle();
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kWater}));
    EXPECT_EQ(Widget("melnitsa_stolb").GetText("Image"), "");
    EXPECT_EQ(
        player.SavedNames(),
        "m_bZoom1 m_bXBowUsed m_bSkullTaken m_bWaterGot most arbalet vhr1 bat vhr_killed1 flowerpot vhr_start stolb");
}

// Only the way back is left with work, and the hint does not point there.
TEST(Screen_1_3, TheHintNeverPointsBackToTheBarn)
{
    ScenePlayer player(
        Screen_1_3,
        {.fields = {kBridgeFallen}, .without = {Screen_1_4, Screen_1_6, Screen_1_11}, .withWorkIn = {Screen_1_2}});
    // The hint and HasWork answer differently here: work remains by way of Screen_1_2, but the
    // hint does not send the player back for it.
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_TRUE(player.HasWork(Screen_1_3));
}

TEST(Screen_1_3, TheSkullWaitsForTheWolfCoinAndTheRaysOfChapter2)
{
    {
        // Progress 1 in Screen_2_14G1 is not enough: the close-up stays shut and its particle
        // hidden. The second player below has progress 2, and the same click opens it.
        ScenePlayer player(Screen_1_3, {.fields = {kBridgeFallen, kWolfCoinTaken, {Screen_2_14G1, "m_iCurState", 1}},
                                        .without = kAlone});
        player.Do("target_zoom_1");
        EXPECT_FALSE(player.IsCloseUpOpen());
        EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
        EXPECT_TRUE(player.HintsNothingToDo());
    }
    ScenePlayer player(
        Screen_1_3,
        {.fields = {kBridgeFallen, kWolfCoinTaken, {Screen_2_14G1, "m_iCurState", 2}, {Screen_1_6, "m_bWolfRemoved"}},
         .without = kAlone});
    EXPECT_FALSE(Widget("Volk_small").IsShown());
    EXPECT_TRUE(Widget("Particle_zoom_1").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_1_3));
    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    player.Do("target_zoom_1");
    EXPECT_TRUE(player.Hints("zoom_skull1_03z", kSpent));

    // Restarts with the close-up open and the skull not taken, so the scene must come back with
    // the close-up open.
    player.Restart();
    player.Settle();
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Do("zoom_skull1_03z");
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kSkull}));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("s_scull1_03z").IsShown());
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    EXPECT_FALSE(player.HasWork(Screen_1_3));
}

} // namespace
} // namespace Testing
