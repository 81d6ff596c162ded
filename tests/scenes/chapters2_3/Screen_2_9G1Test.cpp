/*
 * Plays the candle making of Screen_2_9G1 as a chain: fire, beeswax, wick, bowl of wax, knife, and
 * at last the candles, which set the progress to 1 and lead back to Screen_2_9. Items applied to
 * the wrong target or too early must come back unused. Restarts fall between the steps and once
 * within an animation. Click is used in place of Do where a test must act while something is still
 * under way.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kLighter = "inventory_lighter";
constexpr const char* kBeeswax = "inventory_beeswax";
constexpr TAnimationRef kFire{"screen\\Screen2_09g1\\use_fire.xml"};
constexpr TAnimationRef kWickSet{"screen\\Screen2_09g1\\use_wick.xml"};

TEST(Screen_2_9G1, TheFireTheWaxTheWickTheBowlAndTheKnifeMakeCandlesAlsoAcrossRestarts)
{
    ScenePlayer player(Screen_2_9G1, {.items = {kLighter, kBeeswax}, .without = {Screen_2_9}});
    EXPECT_EQ(player.SavedNames(), "m_bLighterUsed m_bBeesWaxUsed m_bWickApplied m_bWaxApplied m_bKnifeApplied "
                                   "m_bCandlesTaken use_done1 use_fire use_honeycombs use_wick use_wax use_knife");
    EXPECT_TRUE(HasTask("task_loc2_9_p1"));
    player.Do("Target_honeycombs");
    EXPECT_TRUE(player.Says("It's a good idea to use bees wax..."));
    // This is the right item for the target, but the fire is not lit yet. The scene answers with a
    // remark of its own, and the wax is kept.
    player.Apply(kBeeswax, "Target_honeycombs");
    EXPECT_TRUE(player.Says("I need to use lighter first..."));
    EXPECT_TRUE(Has(kBeeswax));
    player.Do("Target_lighter");
    EXPECT_TRUE(player.Says("It can be lit..."));
    // Each target takes its own item only; another flies back with the cursor's own remark.
    player.Apply(kBeeswax, "Target_lighter");
    EXPECT_TRUE(player.Says("It doesn't work here..."));
    EXPECT_FALSE(FlagOf(Screen_2_9G1, "m_bLighterUsed"));
    player.Apply(kLighter, "Target_lighter");
    // The lighter leaves the cursor but stays in the inventory, unlike the beeswax, which is used
    // up further on.
    EXPECT_TRUE(Has(kLighter));
    EXPECT_TRUE(IsEmptyHanded());

    player.Restart();
    EXPECT_TRUE(kFire.IsPlaying());
    // The honeycombs refuse the lighter even with the fire burning, so the flag must stay false
    // until the wax is applied.
    player.Apply(kLighter, "Target_honeycombs");
    EXPECT_TRUE(player.Says("It doesn't work here..."));
    EXPECT_FALSE(FlagOf(Screen_2_9G1, "m_bBeesWaxUsed"));
    player.Apply(kBeeswax, "Target_honeycombs");
    EXPECT_FALSE(Has(kBeeswax));
    player.Click("u_wick");
    player.Click("Target_wick_in_form");
    // The restart below has to fall within the wick's animation. If it had already ended, the case
    // would not be tested.
    ASSERT_TRUE(kWickSet.IsPlaying());
    // The bowl comes only at the end of the wick's animation, also in a game saved in its midst.
    player.Restart();
    player.Settle();
    // That the bowl can be used here shows that the animation went on after loading and reached
    // its end.
    player.Do({"bowl_wax", "Target_wax_in_form", "knife", "u_candle"});
    EXPECT_TRUE(player.HasWork(Screen_2_9G1));
    player.Do("candles");
    EXPECT_TRUE(Has("inventory_candles"));
    EXPECT_TRUE(HasTask("task_loc2_9_p2"));
    EXPECT_EQ(ProgressOf(Screen_2_9G1), 1);
    EXPECT_FALSE(player.HasWork(Screen_2_9G1));
    player.WaitFor(Screen_2_9);
    EXPECT_TRUE(Has(kLighter));
}

TEST(Screen_2_9G1, EveryHintUsesTheCharge)
{
    ScenePlayer player(Screen_2_9G1);
    // Without the lighter and the wax there is nothing to do here, and the hint leads back. Even
    // this hint spends the charge.
    EXPECT_FALSE(player.HasWork(Screen_2_9G1));
    EXPECT_TRUE(player.Hints("target_back", kSpent));
    GiveItem(kLighter, kLighter);
    GiveItem(kBeeswax, kBeeswax);
    // Both items are carried, but the fire comes first, because the honeycombs refuse the wax
    // before it is lit.
    EXPECT_TRUE(player.Hints("Target_lighter", kSpent, "I need to use lighter here..."));
    player.Apply(kLighter, "Target_lighter");
    EXPECT_TRUE(player.Hints("Target_honeycombs", kSpent, "I need to use beeswax here..."));
    player.Apply(kBeeswax, "Target_honeycombs");
    EXPECT_TRUE(player.Hints("u_wick", kSpent));
    player.Do({"u_wick", "Target_wick_in_form", "bowl_wax", "Target_wax_in_form", "knife", "u_candle"});
    EXPECT_TRUE(player.Hints("candles", kSpent));
}

TEST(Screen_2_9G1, LeavingWithinTheTwoSecondsAfterTheCandlesLetsTheNextVisitStay)
{
    ScenePlayer player(Screen_2_9G1, {.items = {kLighter, kBeeswax}, .without = {Screen_2_9}});
    player.Apply(kLighter, "Target_lighter");
    player.Apply(kBeeswax, "Target_honeycombs");
    player.Do({"u_wick", "Target_wick_in_form", "bowl_wax", "Target_wax_in_form", "knife", "u_candle"});
    player.Click("candles");
    // Half a second is well within the two seconds before the automatic return, so the player
    // leaves while that return is still due.
    player.Wait(500);
    player.Go("target_back", Screen_2_9);
    ScenePlayer::JumpTo(Screen_2_9G1);
    // Three seconds outlast the two-second delay. A return left over from the first visit would
    // have changed the scene by now.
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_9G1);
    EXPECT_TRUE(player.Hints("target_back", kSpent));
    player.Go("target_back", Screen_2_9);
}

} // namespace
} // namespace Testing
