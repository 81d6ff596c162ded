/*
 * Checks a lock that takes three coins and the chip puzzle that it guards in Screen_1_4G1. Two
 * coins leave the progress at 0; the third raises it to 1, which starts the puzzle and its skip
 * timer, and solving or skipping raises it to 2 and returns the player to Screen_1_4. The board is
 * read from the saved fields NODE1 to NODE27. Tests also overwrite these fields at a restart, to
 * load a damaged or an almost solved board.
 */
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kCoinOf1_12 = "inventory_wolf1_3_1h1";
constexpr const char* kCoinOf1_8 = "inventory_wolf2_1_08z1";
constexpr const char* kCoinOfChapter2 = "inventory_wolf1_2_14_g1";

// A started puzzle needs all three coins and progress 1 together. The order matters, because the
// test of the third coin takes the first two entries by index.
const std::vector<FieldValue> kPlaying = {{Screen_1_4G1, "m_bWolf1Set"},
                                          {Screen_1_4G1, "m_bWolf2Set"},
                                          {Screen_1_4G1, "m_bWolf3Set"},
                                          {Screen_1_4G1, "m_iCurState", 1}};

// Each cell's saved colour, 0 for none.
int ColourOn(int node)
{
    return FieldOf(Screen_1_4G1, "NODE" + std::to_string(node));
}

bool ShowsChip(std::string_view cell)
{
    // The cell's widget is there with or without a chip, so an empty cell is told by this colour
    // and not by whether the widget is shown.
    return Widget(cell).GetText("Color") != "0x00000000";
}

TEST(Screen_1_4G1, TheTwoCoinsOfThisChapterLeaveTheLockWaitingForTheThird)
{
    ScenePlayer player(Screen_1_4G1, {.items = {kCoinOf1_12, kCoinOf1_8}, .without = {Screen_1_4}});
    EXPECT_FALSE(ShowsChip("fishka2_1"));
    EXPECT_FALSE(player.CanClick("fishka1_1"));
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("Some parts are missing"));
    EXPECT_TRUE(player.HasWork(Screen_1_4G1));
    EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "It seems I have coin that can be set here"));
    EXPECT_EQ(player.SavedNames(), "m_bWolf1Set m_bWolf2Set m_bWolf3Set m_fSkipPassedTime NODE1 NODE2 NODE3 NODE4 "
                                   "NODE5 NODE6 NODE7 NODE8 NODE9 NODE10 NODE11 NODE12 NODE13 NODE14 NODE15 NODE16 "
                                   "NODE17 NODE18 NODE19 NODE20 NODE21 NODE22 NODE23 NODE24 NODE25 NODE26 NODE27 "
                                   "wolf1_set wolf2_set endgame");

    // The coins are set in the opposite order to the item list, and both must be accepted.
    player.Apply(kCoinOf1_8, "Target_Blocker");
    player.Apply(kCoinOf1_12, "Target_Blocker");
    EXPECT_TRUE(FlagOf(Screen_1_4G1, "m_bWolf1Set") && FlagOf(Screen_1_4G1, "m_bWolf2Set"));
    EXPECT_TRUE(ShowsChip("fishka2_1") && ShowsChip("fishka3_1"));
    EXPECT_FALSE(ShowsChip("fishka4_1"));
    EXPECT_EQ(ProgressOf(Screen_1_4G1), 0);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // The scene had work while the coins could still be set. With both used and the third not at
    // hand it has none, and the hint leads out.
    EXPECT_FALSE(player.HasWork(Screen_1_4G1));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));

    player.Restart();
    EXPECT_TRUE(ShowsChip("fishka2_1") && ShowsChip("fishka3_1"));
    // The blocker must stay clickable after a restart, or the third coin could never be set.
    EXPECT_TRUE(player.CanClick("Target_Blocker"));
}

TEST(Screen_1_4G1, TheThirdCoinStartsThePuzzle)
{
    ScenePlayer player(Screen_1_4G1, {.items = {kCoinOfChapter2}, .fields = {kPlaying[0], kPlaying[1]}});
    // The first two coins are already set through the fields, so this single coin must raise the
    // progress from 0 to 1 and remove the blocker.
    player.Apply(kCoinOfChapter2, "Target_Blocker");
    EXPECT_EQ(ProgressOf(Screen_1_4G1), 1);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(player.CanClick("Target_Blocker"));
    EXPECT_TRUE(ShowsChip("fishka4_1"));
    EXPECT_TRUE(player.HasWork(Screen_1_4G1));
}

TEST(Screen_1_4G1, AChipMovesAlongALinkToAnEmptyCellAndOneLinkLeadsOneWay)
{
    ScenePlayer player(Screen_1_4G1, {.fields = kPlaying, .without = {Screen_1_4}});
    // This chip has no link to the centre, which is node 1, so the move is refused and node 1
    // stays empty. The chip fishka1_1 below does have such a link and gets there.
    player.Do({"fishka1_1680", "Target_empty7"});
    player.Settle();
    EXPECT_EQ(ColourOn(6), 1);
    EXPECT_EQ(ColourOn(1), 0);
    player.Do({"fishka1_1", "Target_empty7", "fishka1_1968", "Target_empty1"});
    EXPECT_EQ(ColourOn(1), 1);
    EXPECT_EQ(ColourOn(7), 1);
    EXPECT_FALSE(ShowsChip("fishka1_1968"));

    // The second cell of the first arm reaches the last of the second, whose chip is put aside first.
    player.Do({"fishka2_1852", "Target_empty6"});
    EXPECT_EQ(ColourOn(13), 4);
    // Empties node 13 in two moves: the chip of fishka2_1768 goes to Target_empty6, then the chip
    // of fishka2_1852 follows into the freed cell. Going from fishka2_1852 straight to
    // Target_empty6 was refused above, where node 13 kept colour 4.
    player.Do({"fishka2_1768", "Target_empty6", "fishka2_1852", "fishka2_1768"});
    player.Do({"fishka1_1191", "fishka2_1852"});
    EXPECT_EQ(ColourOn(13), 1);
    EXPECT_EQ(ColourOn(3), 0);
    // Tries the link backwards, from node 13 to node 3. Node 3 is empty, yet the move is refused,
    // and the chip goes back to its cell instead of staying in the hand.
    player.Do({"fishka2_1852", "fishka1_1191"});
    player.Settle();
    EXPECT_EQ(ColourOn(13), 1);
    EXPECT_EQ(HeldName(), "");

    player.LetTimePass(20);
    player.Restart();
    EXPECT_EQ(ColourOn(1), 1);
    EXPECT_EQ(ColourOn(3), 0);
    EXPECT_TRUE(ShowsChip("fishka2_1852"));
    // The time counted towards the skip is kept over the restart, so it may not fall below the 20
    // that passed before.
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 20);
}

TEST(Screen_1_4G1, ADamagedBoardIsSetBackToTheStart)
{
    ScenePlayer player(Screen_1_4G1, {.fields = kPlaying, .without = {Screen_1_4}});
    // Moves a chip first, so that a board set back to the start differs from one that was merely
    // loaded again.
    player.Do({"fishka1_1", "Target_empty7"});
    // A colour that does not exist, and a chip too many.
    for (const auto& [node, colour] : {std::pair{"NODE2", "5"}, {"NODE8", "2"}}) {
        // One bad field is enough to reject the whole board: the chip moved to node 1 is back on
        // node 2 as well.
        player.RestartWith({{node, colour}});
        EXPECT_EQ(ColourOn(1), 0) << node;
        EXPECT_EQ(ColourOn(2), 1) << node;
        EXPECT_EQ(ColourOn(8), 0) << node;
        // Shows that the board can be played again, and leaves a moved chip for the next round of
        // the loop.
        player.Do({"fishka1_1", "Target_empty7"});
    }
}

TEST(Screen_1_4G1, ASolvingMoveEndsInSilenceLikeTheSkipAndSendsThePlayerBack)
{
    // Both ways of finishing go through the same checks, so a skip and a real solution must end
    // alike.
    for (const bool skips : {false, true}) {
        ScenePlayer player(Screen_1_4G1, {.fields = kPlaying, .without = {Screen_1_4}});
        if (skips) {
            player.SkipPuzzle();
        } else {
            // Sorted but for one green chip, which waits in the centre.
            player.RestartWith({{"NODE1", "4"},  {"NODE2", "0"},  {"NODE3", "4"},  {"NODE4", "4"},  {"NODE5", "4"},
                                {"NODE6", "4"},  {"NODE7", "0"},  {"NODE8", "0"},  {"NODE9", "1"},  {"NODE10", "1"},
                                {"NODE11", "1"}, {"NODE12", "1"}, {"NODE13", "1"}, {"NODE14", "0"}, {"NODE15", "0"},
                                {"NODE16", "3"}, {"NODE17", "3"}, {"NODE18", "3"}, {"NODE19", "3"}, {"NODE20", "3"},
                                {"NODE21", "0"}, {"NODE22", "2"}, {"NODE23", "2"}, {"NODE24", "2"}, {"NODE25", "2"},
                                {"NODE26", "2"}, {"NODE27", "0"}});
            // Moves the green chip from the centre to the one free place of its arm: NODE1 goes
            // from 4 to 0 and NODE2 from 0 to 4.
            player.Click("Target_empty7");
            player.Click("fishka1_1");
        }
        player.Wait(100);
        EXPECT_EQ(ProgressOf(Screen_1_4G1), 2) << skips;
        EXPECT_EQ(ColourOn(1), 0);
        EXPECT_EQ(ColourOn(2), 4);
        EXPECT_EQ(ColourOn(9), 1);
        EXPECT_FALSE(GetHintManager().IsSkipMode());
        EXPECT_FALSE(player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2));
        EXPECT_FALSE(player.HasWork(Screen_1_4G1));
        player.WaitFor(Screen_1_4);

        // Entering a finished puzzle again must not hold the player there: the scene leads back to
        // Screen_1_4 without a click.
        player.JumpTo(Screen_1_4G1);
        player.WaitUntil(
            "the way back", [] { return GetCurrentState() == Screen_1_4; }, 1500);
    }
}

} // namespace
} // namespace Testing
