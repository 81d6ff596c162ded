/*
 * Plays Screen_2_8 with its ladder, the pump in a close-up, the entrance to the search
 * Screen_2_8H1 and the short scene with Jayson. The pump needs both the leaf taken and the belt
 * applied, and one loop goes through both orders with a new player for each. What other scenes
 * contribute is set directly as fields or progress, without playing them. Hints are checked for
 * their target and for whether they use up the charge.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kBelt = "inventory_belt2_07z3";
constexpr TAnimationRef kPumpStarts{"screen\\Screen2_08\\zoom_1\\start_nasos.xml"};
constexpr TAnimationRef kJayson{"screen\\screen2_08\\jason_in_basement.xml"};
const FieldValue kRagUsed{Screen_2_1, "m_bRagUsed"};

bool IsPumpFinished()
{
    // A finished pump shows in three ways: the close-up has closed, its entrance is hidden, and
    // the target on the pump itself has appeared.
    return !ScenePlayer::IsCloseUpOpen() && !Widget("Target_zoom_1").IsShown() && Widget("Target_vac").IsShown();
}

TEST(Screen_2_8, TheLeafAndTheBeltFinishThePumpInEitherOrderAndTheLadderWaitsBeside)
{
    for (const bool leafFirst : {true, false}) {
        // Names the order in a failure message, since both rounds run through the same lines.
        SCOPED_TRACE(leafFirst ? "leaf first" : "belt first");
        ScenePlayer player(Screen_2_8, {.items = {kBelt}, .without = {Screen_2_2}});
        EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bStairsTaken m_bLeafTaken m_bBeltUsed m_bJaysonPlayed start_nasos "
                                       "loop_remen jason_in_basement");
        player.Do({"layer_lestnitsa", "Target_zoom_1", "z1_target_msg"});
        EXPECT_TRUE(player.Says("If I repare the vacuum pump"));
        // A click without the belt in hand only brings a remark. The belt has to be applied to
        // this target.
        player.Do("z1_Target_use_remen");
        EXPECT_TRUE(player.Says("Aha! It’s a pump."));

        if (leafFirst) {
            player.Do("z1_leaf3");
            // Only the belt goes on the barrels; the leaf flies back with the cursor's own remark.
            player.Apply("inventory_leaf3", "z1_Target_use_remen");
            EXPECT_TRUE(player.Says("It doesn't work here..."));
            EXPECT_TRUE(Has("inventory_leaf3"));
            EXPECT_FALSE(FlagOf(Screen_2_8, "m_bBeltUsed"));
        } else {
            player.Apply(kBelt, "z1_Target_use_remen");
        }
        EXPECT_TRUE(ScenePlayer::IsCloseUpOpen());
        // The close-up comes back as it was left, without the frame growing.
        player.Restart();
        EXPECT_TRUE(ScenePlayer::IsCloseUpOpen());
        // The belt starts the pump, not the leaf. After the first step of the leaf-first round the
        // animation is therefore still and the message target can be clicked, and in the
        // belt-first round it is the other way about.
        EXPECT_EQ(kPumpStarts.IsPlaying(), !leafFirst);
        EXPECT_EQ(player.CanClick("z1_target_msg"), leafFirst);

        if (leafFirst)
            player.Apply(kBelt, "z1_Target_use_remen");
        else
            player.Do("z1_leaf3");
        // Whichever step comes second closes the close-up without a click from the player.
        EXPECT_TRUE(IsPumpFinished());
        EXPECT_FALSE(Has(kBelt));
        EXPECT_TRUE(Has("inventory_leaf3"));
        EXPECT_TRUE(Has("inventory_lestnitsa2_08"));
        player.Do("Target_vac");
        EXPECT_TRUE(player.Says("The vacuum pump takes water"));
        // By now the close-up is closed for good, so this restart checks that the finished look
        // and the running animation are restored from the save.
        player.Restart();
        EXPECT_TRUE(IsPumpFinished());
        EXPECT_TRUE(kPumpStarts.IsPlaying());
    }
}

TEST(Screen_2_8, TheHintsLeadToTheLadderTheLeafTheBeltAndTheSearch)
{
    ScenePlayer player(Screen_2_8, {.without = {Screen_2_2}});
    EXPECT_TRUE(player.Hints("layer_lestnitsa", kSpent));
    player.Do("layer_lestnitsa");
    // In this scene a hint that shows a way in or out is free, while one that points at something
    // to take or use spends the charge.
    EXPECT_TRUE(player.Hints("Target_zoom_1", kFree));
    player.Do("Target_zoom_1");
    EXPECT_TRUE(player.Hints("z1_leaf3", kSpent));
    player.Do("z1_leaf3");
    // The leaf is taken and the belt is not at hand, so nothing is left to do inside. The hint
    // points beside the close-up, the way out of it.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    GiveItem(kBelt, kBelt);
    EXPECT_TRUE(player.Hints("z1_Target_use_remen", kSpent, "The belt is missing to start generator..."));
    player.CloseCloseUp();
    EXPECT_TRUE(player.Hints("Target_zoom_1", kFree));
    // Without the belt the pump cannot go on, so the hint passes over it to the search.
    RemoveItem(kBelt);
    EXPECT_TRUE(player.Hints("Target_Screen2_08_h1", kFree));
    EXPECT_TRUE(player.HasWork(Screen_2_8));
    // With the search done too, the scene has no work left, although the pump is unfinished: a
    // belt that is not carried does not count.
    SetProgressOf(Screen_2_8H1, 1);
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_2_8));
}

TEST(Screen_2_8, SparklesShowOnTheEasiestDifficultyAndTheFinishedSearchHasNoEntrance)
{
    struct Case {
        Difficulty difficulty;
        bool isSearchDone;
        bool sparkles;
    };
    // The last case tells the two sparkles apart. On the easiest difficulty with the search done,
    // the close-up still sparkles, but the entrance of the search does not.
    for (const Case& test : {Case{Difficulty::Casual, false, true}, Case{Difficulty::Advanced, false, false},
                             Case{Difficulty::Professional, true, false}, Case{Difficulty::Casual, true, true}}) {
        // The flag goes into the progress field of the search as 0 or 1.
        ScenePlayer player(
            Screen_2_8, {.difficulty = test.difficulty, .fields = {{Screen_2_8H1, "m_iCurState", test.isSearchDone}}});
        EXPECT_EQ(Widget("particle_zoom").IsShown(), test.sparkles);
        EXPECT_EQ(Widget("Particle_ho").IsShown(), test.sparkles && !test.isSearchDone);
        EXPECT_EQ(player.CanClick("Target_Screen2_08_h1"), !test.isSearchDone);
    }
}

TEST(Screen_2_8, JaysonShowsHimselfOnceAfterTheRagAndNotOnceChapter4HasBegun)
{
    {
        // The braces end the first game before the second player below is set up.
        ScenePlayer player(Screen_2_8, {.fields = {kRagUsed}, .without = {Screen_2_2}});
        EXPECT_TRUE(player.Says("Stand by for a while, please."));
        player.Do("Target_mirror");
        EXPECT_TRUE(player.Says("I saw my brother behind the mirror?"));
        player.Go("Target_Back", Screen_2_2);
        // The second visit and then the restart must not show Jayson again, yet the mirror can
        // still be clicked for its remark.
        ScenePlayer::JumpTo(Screen_2_8);
        player.Settle();
        EXPECT_TRUE(player.Says(""));
        player.Restart();
        EXPECT_FALSE(kJayson.IsPlaying());
        player.Do("Target_mirror");
        EXPECT_TRUE(player.Says("I saw my brother"));
    }
    // The rag has been used here as well, but progress in Screen_4_1 rules the scene out. It is
    // skipped and not marked as played, so its flag stays false.
    ScenePlayer late(Screen_2_8, {.fields = {kRagUsed, {Screen_4_1, "m_iCurState", 1}}});
    EXPECT_TRUE(late.Says(""));
    EXPECT_FALSE(late.CanClick("Target_mirror"));
    EXPECT_FALSE(FlagOf(Screen_2_8, "m_bJaysonPlayed"));
}

} // namespace
} // namespace Testing
