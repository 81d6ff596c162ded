/*
 * Plays the lamp puzzle through its widgets and checks the board, the saved fields and the return
 * to Screen_1_11. Each test starts a ScenePlayer with chosen items and fields, clicks, skips or
 * restarts, and reads the outcome through Rows, the flags and the hint manager. Offset n puts
 * picture n mod 6 + 1 in a row's first window and the next two beside it, so offset 2 reads 345
 * and offset 5 reads 612. The board is solved when all three offsets are multiples of six.
 */
#include "game/audio/GameSounds.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kFragment = "inventory_puzzle1_06";
const FieldValue kFragmentSet{Screen_1_11G1, "m_bFixed", 1};

// The picture numbers that the rows show, window by window: "123 123 123" when solved.
std::string Rows()
{
    // The picture number is the last character of the image name. It can be read whether or not
    // the window is painted, so the start reads 234 in the middle row while the fragment is still
    // to be set.
    std::string rows;
    for (int row = 1; row <= 3; ++row) {
        for (int window = 1; window <= 3; ++window)
            rows += Widget("puzzle_" + std::to_string(row), window).GetText("Image").back();
        rows += row < 3 ? " " : "";
    }
    return rows;
}

bool IsPainted(std::string_view widget)
{
    // Eight zeros leave the widget fully transparent; it keeps its image but nothing is seen.
    return Widget(widget).GetText("Color") != "0x00000000";
}

TEST(Screen_1_11G1, TheFragmentOpensTheLampAndALeftClickEndsItUnlit)
{
    ScenePlayer player(Screen_1_11G1, {.items = {kFragment}, .without = {Screen_1_11}});
    EXPECT_EQ(Rows(), "345 234 561");
    EXPECT_FALSE(IsPainted("puzzle_22"));
    // Until the fragment is set, the blocker takes the clicks and the row buttons are dead.
    EXPECT_FALSE(player.CanClick("Target_R1"));
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("It seems one fragment is missing"));
    EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "Now, I could set missing block here"));
    EXPECT_TRUE(player.HasWork(Screen_1_11G1));

    player.Apply(kFragment, "Target_Blocker");
    EXPECT_FALSE(Has(kFragment));
    EXPECT_FALSE(player.CanClick("Target_Blocker"));
    EXPECT_TRUE(IsPainted("puzzle_22"));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.HasWork(Screen_1_11G1));
    EXPECT_EQ(player.SavedNames(), "m_bDone m_iOffset0 m_iOffset1 m_iOffset2 m_fSkipPassedTime m_bFixed");

    // The shortest way: the top row right twice, the middle one right once, the bottom one left twice.
    player.Do({"Target_R1", "Target_R1", "Target_R2", "Target_L3"});
    // A right click takes one off an offset and a left click adds one. From 2, 1 and 4 these
    // clicks lead to 0, 0 and 5, so the bottom row still shows 612 and needs one more step to
    // reach 6.
    EXPECT_FALSE(FlagOf(Screen_1_11G1, "m_bDone"));
    player.Click("Target_L3");
    EXPECT_EQ(Rows(), "123 123 123");
    EXPECT_TRUE(FlagOf(Screen_1_11G1, "m_bDone"));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // One of the three sounds is enough, so the test does not depend on which of them is played.
    EXPECT_TRUE(player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2));
    EXPECT_FALSE(player.Hears(Sound::FireStart));
    // The solved board must ignore its buttons, or this click would turn the top row away from
    // 123.
    player.Do("Target_R1");
    EXPECT_EQ(Rows(), "123 123 123");
    player.WaitFor(Screen_1_11);
    EXPECT_FALSE(player.HasWork(Screen_1_11G1));
}

TEST(Screen_1_11G1, ARightClickThatSolvesLightsTheLampLikeTheSkip)
{
    for (const bool skips : {false, true}) {
        ScenePlayer player(Screen_1_11G1, {.fields = {kFragmentSet,
                                                      {Screen_1_11G1, "m_iOffset0", 0},
                                                      {Screen_1_11G1, "m_iOffset1", 0},
                                                      {Screen_1_11G1, "m_iOffset2", 1}},
                                           .without = {Screen_1_11}});
        // Offset 1 in the bottom row is a single right click from solved.
        EXPECT_EQ(Rows(), "123 123 234");
        if (skips)
            player.SkipPuzzle();
        else
            player.Click("Target_R3");
        player.Wait(100);
        EXPECT_EQ(Rows(), "123 123 123");
        // Both ways of solving must light the lamp; the printed flag tells which round failed.
        EXPECT_TRUE(player.Hears(Sound::FireStart)) << skips;
        EXPECT_TRUE(player.CanClick("Target_Back"));
        player.WaitFor(Screen_1_11);

        // A lamp that has been solved sends the player straight back.
        player.JumpTo(Screen_1_11G1);
        player.WaitFor(Screen_1_11);
    }
}

TEST(Screen_1_11G1, TheRowsAndTheSkipTimeOutlastARestart)
{
    ScenePlayer player(Screen_1_11G1, {.items = {kFragment}, .without = {Screen_1_11}});
    player.Apply(kFragment, "Target_Blocker");
    player.Do({"Target_R2", "Target_L1"});
    player.LetTimePass(20);
    player.Restart();
    // The top offset went from 2 to 3 and the middle one from 1 to 0 before the restart.
    EXPECT_EQ(Rows(), "456 123 561");
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 20);
    EXPECT_FALSE(player.CanClick("Target_Blocker"));
}

TEST(Screen_1_11G1, ADamagedBoardIsSetBackAndAFullTurnCountsAsNone)
{
    ScenePlayer player(Screen_1_11G1, {.fields = {kFragmentSet}, .without = {Screen_1_11}});
    // Negative, and solved while the lamp is still dark.
    for (const auto& [top, middle, bottom] : {std::tuple{"-1", "1", "4"}, {"0", "6", "12"}}) {
        // In the second set 0, 6 and 12 are all multiples of six, so every row would read 123
        // although m_bDone is not set.
        player.RestartWith({{"m_iOffset0", top}, {"m_iOffset1", middle}, {"m_iOffset2", bottom}});
        EXPECT_EQ(Rows(), "345 234 561") << top << " " << middle << " " << bottom;
    }

    // The left button counts on past the strip's end, and a full turn is as good as none.
    player.RestartWith({{"m_iOffset0", "5"}, {"m_iOffset1", "7"}, {"m_iOffset2", "6"}});
    EXPECT_EQ(Rows(), "612 234 123");
    player.Do("Target_L1");
    // The offset is stored as 6 and not wrapped to 0, so the test for a solved board has to accept
    // multiples of six.
    EXPECT_EQ(FieldOf(Screen_1_11G1, "m_iOffset0"), 6);
    EXPECT_FALSE(FlagOf(Screen_1_11G1, "m_bDone"));
    // This takes the middle offset from 7 to 6, and the offsets 6, 6 and 6 solve the board.
    player.Click("Target_R2");
    EXPECT_EQ(Rows(), "123 123 123");
    EXPECT_TRUE(FlagOf(Screen_1_11G1, "m_bDone"));
}

} // namespace
} // namespace Testing
