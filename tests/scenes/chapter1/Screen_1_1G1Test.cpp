/*
 * Plays the puzzle of four horses that move like knights on a board of three by three, and checks
 * the moves, the saved positions, the skip and the closing trailer. Horses are numbered from 1 in
 * the widgets and from 0 in the saved fields, so game_horse1 is kept in m_HorseX0 and m_HorseY0.
 * Coordinates run from 0 to 2, and the cell names count from 1. After the puzzle comes a trailer,
 * and after that the symbol leads back to Screen_1_1.
 */
#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

bool StandsOn(std::string_view horse, std::string_view cell)
{
    // The centres are compared exactly, so a horse that is still on its way does not count as
    // standing on the cell.
    return Widget(horse).GetCentre() == Widget(cell).GetCentre();
}

std::string MarkedSquares()
{
    std::string marked;
    // The squares are joined in rising order: "68" means that 6 and 8 are marked, and an empty
    // text means none.
    for (int square = 1; square <= 9; ++square)
        marked += Widget("game_square", square).IsShown() ? std::to_string(square) : "";
    return marked;
}

TEST(Screen_1_1G1, AHorseMovesLikeAKnightAndIsSavedWhereItStands)
{
    ScenePlayer player(Screen_1_1G1);
    player.Do("game_horse1");
    // From the corner a knight reaches two squares of this board, one step along one side and two
    // along the other.
    EXPECT_EQ(MarkedSquares(), "68");
    player.Do("target_cell21");
    // The cell next to the horse is no knight's move, so the horse stays and the marks go out.
    EXPECT_TRUE(StandsOn("game_horse1", "target_cell11"));
    EXPECT_EQ(MarkedSquares(), "");

    player.Do({"game_horse1", "target_cell32"});
    player.Restart();
    EXPECT_TRUE(StandsOn("game_horse1", "target_cell32"));

    // Off the board, in the centre, and on another horse.
    for (const auto& [x, y] : {std::pair{"7", "-1"}, {"1", "1"}, {"2", "2"}}) {
        player.RestartWith({{"m_HorseX0", x}, {"m_HorseY0", y}});
        // No knight's move leads into or out of the centre of this board, so a horse saved there
        // could never have been played there. All three saves put the horse back on its starting
        // corner.
        EXPECT_TRUE(StandsOn("game_horse1", "target_cell11")) << x << ", " << y;
    }
}

TEST(Screen_1_1G1, TheLastMoveEndsTheSkipAndLeadsToTheSymbol)
{
    ScenePlayer player(Screen_1_1G1, {.without = {Screen_1_1}});
    player.RestartWith({{"m_HorseX0", "1"},
                        {"m_HorseY0", "0"},
                        {"m_HorseX1", "0"},
                        {"m_HorseY1", "2"},
                        {"m_HorseX2", "2"},
                        {"m_HorseY2", "0"},
                        {"m_HorseX3", "0"},
                        {"m_HorseY3", "0"}});
    // The horse goes from 1, 0 to 2, 2, which is target_cell33. The other three already stand in
    // corners, so this move fills the fourth one and solves the puzzle.
    player.Do({"game_horse1", "target_cell33"});
    EXPECT_FALSE(GetHintManager().IsSkipMode());

    player.SkipTrailer();
    EXPECT_TRUE(player.Says("Oh my God"));
    EXPECT_TRUE(player.Hints("game_simbol", kSpent));
    // The puzzle is solved, but the scene keeps its work until the symbol has been taken.
    EXPECT_TRUE(player.HasWork(Screen_1_1G1));
    player.Go("game_simbol", Screen_1_1);
    EXPECT_TRUE(Has("inventory_symbol_chp1_cnt2"));
    EXPECT_FALSE(player.HasWork(Screen_1_1G1));
}

TEST(Screen_1_1G1, ASkipThatIsReadyStaysReadyAndEndsTheTutorial)
{
    ScenePlayer player(Screen_1_1G1, {.fields = {kTutorialStarted}, .without = {Screen_1_1}});
    EXPECT_TRUE(player.TutorialText().starts_with("When mini-game screen"));
    // This is long enough for the skip to become ready, as the new tutorial text shows.
    player.LetTimePass(45);
    EXPECT_TRUE(player.TutorialText().starts_with("Press skip"));

    player.GoBack(Screen_1_1);
    player.Restart();
    player.JumpTo(Screen_1_1G1);
    player.Settle();
    // Left again so soon after the start that the game clock has not yet come to the length of the wait.
    ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
    player.GoBack(Screen_1_1);
    player.Restart();
    player.JumpTo(Screen_1_1G1);
    player.Settle();
    // The click works straight after the second return, so the readiness has outlasted both
    // restarts and no new wait was needed.
    player.Click("GAMEMENU_hint_skip");
    EXPECT_EQ(ProgressOf(Screen_1_1G1), 1);
    EXPECT_EQ(player.TutorialText(), "");
}

TEST(Screen_1_1G1, ATrailerThatIsLeftStopsAndBeginsAgainOnReturn)
{
    ScenePlayer player(Screen_1_1G1, {.without = {Screen_1_1}});
    player.SkipPuzzle();
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    player.JumpTo(Screen_1_1);
    player.Settle();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    // The scene counts as done only after the trailer. As the flag is still unset, the trailer
    // begins again on return.
    EXPECT_FALSE(FlagOf(Screen_1_1G1, "m_bDone"));

    player.JumpTo(Screen_1_1G1);
    player.SkipTrailer();
    EXPECT_TRUE(player.CanClick("game_simbol"));
}

} // namespace
} // namespace Testing
