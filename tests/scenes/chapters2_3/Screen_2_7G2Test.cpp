/*
 * Plays the skull puzzle Screen_2_7G2, a Tower of Hanoi with five skulls on three shafts. Skull 5
 * is the biggest and starts at the bottom of shaft 0, and the whole stack has to end on shaft 2.
 * The helpers turn numbers into widget names and read the board back from the saved fields, so the
 * tests check stacks rather than pictures. Progress goes from 0 to 1 when the puzzle is solved and
 * to 2 when both leaf and key are taken, after which the scene leads back to Screen_2_7.
 */
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/scenes/chapters2_3/SkullShaftsSolver.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Both are carried at this point. The number in the second names the skull on top of the left shaft.
constexpr const char* kHeldSkulls[] = {"inventory_skull2_03_z2", "inventory_skull1_03z"};

// Shafts count from 0 in these tests and in the saved fields but from 1 in the widget names:
// Shaft(2) gives Target_wire3.
std::string Shaft(int shaft)
{
    return "Target_wire" + std::to_string(shaft + 1);
}

std::string Skull(int skull)
{
    return "skull" + std::to_string(skull);
}

// The skulls on a shaft, bottom first, as they are saved.
std::vector<int> Stack(int shaft)
{
    // The place follows the shaft without a separator: m_viStack21 is shaft 2, place 1, the second
    // skull from the bottom.
    const std::string prefix = "m_viStack" + std::to_string(shaft);
    // The parentheses make a vector of that many zeros. Braces would make a single element that
    // holds the size.
    std::vector<int> skulls(FieldOf(Screen_2_7G2, prefix + "_size"));
    for (size_t place = 0; place < skulls.size(); ++place)
        skulls[place] = FieldOf(Screen_2_7G2, prefix + std::to_string(place));
    return skulls;
}

void Move(ScenePlayer& player, int skull, int shaft)
{
    player.Do({Skull(skull), Shaft(shaft)});
}

TEST(Screen_2_7G2, TheUsual31MovesGiveALeafAndTheKeyAndLeadBack)
{
    ScenePlayer player(Screen_2_7G2, {.without = {Screen_2_7}});
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    EXPECT_FALSE(player.CanClick("list"));
    // Five skulls need at least 2^5 - 1 = 31 moves.
    const std::vector<ShaftMove> moves = SolveSkullShafts();
    for (size_t move = 0; move < moves.size(); ++move) {
        // Checked before each move, so that a puzzle solved too early is reported with the number
        // of the move.
        ASSERT_EQ(ProgressOf(Screen_2_7G2), 0) << move;
        Move(player, moves[move].skull, moves[move].shaft);
    }
    EXPECT_EQ(Stack(2), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(ProgressOf(Screen_2_7G2), 1);
    EXPECT_TRUE(HasTask("task_loc2_3_p1"));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.Do("list");
    EXPECT_TRUE(player.Says("Hm, there is some code."));
    // A place is saved just while a skull is on it. All five are on shaft 2, so shafts 0 and 1
    // save nothing but their sizes.
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime m_bLeafTaken m_bKeyTaken m_viStack0_size m_viStack1_size "
                                   "m_viStack2_size m_viStack20 m_viStack21 m_viStack22 m_viStack23 m_viStack24 "
                                   "m_SkullY0 m_SkullY1 m_SkullY2 m_SkullY3 m_SkullY4 open");

    EXPECT_TRUE(player.Hints("leaf1", kSpent));
    player.Do("leaf1");
    EXPECT_TRUE(player.HasWork(Screen_2_7G2));
    // The leaf alone does not end the visit, however long the player waits; the key is still to be
    // taken.
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_7G2);
    player.Do("key");
    EXPECT_TRUE(Has("inventory_leaf1"));
    EXPECT_TRUE(Has("inventory_key2_07g2"));
    EXPECT_EQ(ProgressOf(Screen_2_7G2), 2);
    EXPECT_FALSE(player.HasWork(Screen_2_7G2));
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    player.WaitFor(Screen_2_7);
}

TEST(Screen_2_7G2, ASkullFallsOntoItsStackAndOneThatMayNotGoThereFliesBack)
{
    ScenePlayer player(Screen_2_7G2);
    const float resting = Widget("skull1").GetFloat("Top");
    player.Click(Skull(1));
    // Click returns while the skull is still falling. Top grows downwards, so a value smaller by
    // more than 100 means that it hangs well above its resting place.
    player.Click(Shaft(0)); // back onto its own shaft
    EXPECT_LT(Widget("skull1").GetFloat("Top"), resting - 100);
    player.Wait(4000);
    EXPECT_NEAR(Widget("skull1").GetFloat("Top"), resting, 0.5f);

    Move(player, 1, 1);
    // Skull 1 is already on shaft 1, so the bigger skull 2 is refused and returns to shaft 0.
    player.Do({Skull(2), Shaft(1)});
    EXPECT_TRUE(player.Says("There's no way to place big skull on the smaller one..."));
    player.Wait(1000);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Stack(0), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(Stack(1), (std::vector<int>{1}));
    // An empty shaft takes the same skull that was refused a moment ago.
    player.Do({Skull(2), Shaft(2)});
    EXPECT_EQ(Stack(2), (std::vector<int>{2}));
}

// A skull of the inventory is named like those of the puzzle, but moves none of them.
TEST(Screen_2_7G2, AHeldSkullOfTheInventoryMovesNoSkull)
{
    for (const char* item : kHeldSkulls) {
        SCOPED_TRACE(item);
        ScenePlayer player(Screen_2_7G2, {.items = {item}});
        player.Take(item);
        EXPECT_FALSE(player.CanClick(Shaft(2)));
        // Taking a skull of the puzzle makes the shafts clickable. The inventory item then takes
        // its place in the hand, so the click on the shaft arrives with the wrong kind of skull.
        player.Click(Skull(1));
        player.Take(item); // the shafts still take clicks
        player.Click(Shaft(2));
        player.Settle();
        player.Wait(1000);
        EXPECT_EQ(Stack(0), (std::vector<int>{5, 4, 3, 2, 1}));
        EXPECT_TRUE(Stack(2).empty());
        EXPECT_TRUE(Has(item));
        EXPECT_TRUE(IsEmptyHanded());
    }
}

TEST(Screen_2_7G2, ADamagedSavedBoardGivesWayToTheStartOrOnceSolvedToTheEnd)
{
    ScenePlayer player(Screen_2_7G2);
    Move(player, 1, 2);
    // A size of 9 is impossible with five skulls. The move made before is dropped as well, because
    // the whole board goes back to the start.
    player.RestartWith({{"m_viStack0_size", "9"}});
    EXPECT_EQ(Stack(0), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(Stack(2).empty());
    Move(player, 1, 1);
    // Shaft 1, place 0 held skull 1. With 3 written there, skull 3 is on two shafts and skull 1 on
    // none, although each size is still possible.
    player.RestartWith({{"m_viStack10", "3"}}); // two skulls 3
    EXPECT_EQ(Stack(0), (std::vector<int>{5, 4, 3, 2, 1}));
    Move(player, 1, 2);
    EXPECT_EQ(Stack(2), (std::vector<int>{1}));

    player.SkipPuzzle();
    player.Settle();
    // The progress is kept apart from the board, so a solved puzzle is restored to its end and the
    // leaf can still be taken.
    player.RestartWith({{"m_viStack2_size", "-3"}, {"m_viStack20", "40"}});
    EXPECT_EQ(Stack(2), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(player.CanClick("leaf1"));
}

TEST(Screen_2_7G2, TheSkipPutsEverySkullOnTheRightShaftAndItsWaitOutlivesARestart)
{
    ScenePlayer player(Screen_2_7G2);
    // The skulls are spread over all three shafts, so the skip has to gather them from a board in
    // mid-game.
    Move(player, 1, 1);
    Move(player, 2, 2);
    player.LetTimePass(50);
    player.Restart();
    EXPECT_TRUE(GetHintManager().IsSkipReady());
    // Left soon after the start of the program, the earned skip is still earned.
    player.Go("Target_Back", Screen_2_7);
    player.JumpTo(Screen_2_7G2);
    player.WaitFor(Screen_2_7G2);
    EXPECT_TRUE(GetHintManager().IsSkipReady());
    EXPECT_EQ(Stack(1), (std::vector<int>{1}));
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(Stack(2), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(ProgressOf(Screen_2_7G2), 1);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // The skulls are no longer to be taken.
    player.Click(Skull(1));
    EXPECT_TRUE(IsEmptyHanded());

    player.Restart();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.CanClick("key"));
    // The key comes first this time and the leaf second; the scene leads back in either order.
    player.Do({"key", "leaf1"});
    player.WaitFor(Screen_2_7);
}

} // namespace
} // namespace Testing
