/*
 * Checks a room with a stool to take and a way on to the lathe. The stool's own flag is saved and
 * keeps it gone after a restart, while the way to the lathe closes when the lathe's progress is 1.
 * The hint asks for the stool first and then for the lathe, but only if the lathe has work.
 * HasWork reaches further than the hint, since work in Screen_4_4 counts too.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

const FieldValue kLatheDone{Screen_4_15G1, "m_iCurState", 1};

TEST(Screen_4_15, TheStoolIsTakenAndTheLatheLeadsOnUntilItsPuzzleIsDone)
{
    ScenePlayer player(Screen_4_15, {.without = {Screen_4_4, Screen_4_15G1}});
    EXPECT_TRUE(TAnimationRef("screen\\screen4_15\\fog.xml").IsPlaying());
    EXPECT_EQ(player.CursorOver("Target_Scr415G1"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("Target_Back"), CursorKind::GoBack);
    EXPECT_TRUE(player.HasWork(Screen_4_15));
    player.Do("stool");
    EXPECT_TRUE(Has("inventory_stool"));
    EXPECT_TRUE(FlagOf(Screen_4_15, "m_bStoolTaken"));
    EXPECT_EQ(player.SavedNames(), "m_bStoolTaken");
    player.Restart();
    EXPECT_FALSE(player.CanClick("stool"));
    player.Go("Target_Scr415G1", Screen_4_15G1);
    ScenePlayer::JumpTo(Screen_4_15); // the lathe is an empty room as yet
    player.Settle();
    player.Go("Target_Back", Screen_4_4);
}

// The stool spends the charge; the lathe is only shown the way.
TEST(Screen_4_15, TheHintTakesTheStoolThenPointsAtTheLatheWhileItHasWork)
{
    struct Case {
        bool stoolTaken;
        std::vector<FieldValue> fields;
        std::vector<GameState> withWorkIn;
        bool latheShown;
        bool hasWork;
    };
    const Case cases[] = {
        {false, {}, {}, true, true},
        {true, {}, {Screen_4_15G1}, true, true},
        {true, {}, {}, true, false},
        {true, {kLatheDone}, {Screen_4_4}, false, true}, // the basement's work, which the hint does not show
        {true, {kLatheDone}, {}, false, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_15,
                           {.fields = c.fields, .without = {Screen_4_4, Screen_4_15G1}, .withWorkIn = c.withWorkIn});
        // Taking the stool by play, not by a field, also puts it in the inventory before the hint
        // is asked.
        if (c.stoolTaken)
            player.Do("stool");
        // The way depends on the lathe's progress and not on its work: in the third row the lathe
        // has nothing to do, yet it can still be entered and the hint stays silent.
        EXPECT_EQ(player.CanClick("Target_Scr415G1"), c.latheShown);
        if (!c.stoolTaken)
            EXPECT_TRUE(player.Hints("stool", kSpent));
        else if (std::ranges::count(c.withWorkIn, Screen_4_15G1) > 0)
            EXPECT_TRUE(player.Hints("Target_Scr415G1", kFree));
        else
            EXPECT_TRUE(player.HintsNothingToDo());
        EXPECT_EQ(player.HasWork(Screen_4_15), c.hasWork);
    }
}

} // namespace
} // namespace Testing
