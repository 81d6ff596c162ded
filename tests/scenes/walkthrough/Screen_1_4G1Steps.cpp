/*
 * Plays the chip puzzle in three steps: two coins and then a third go on Target_Blocker, after
 * which SortWolfChips passes SortChipsByMoves to SkipOrSolve and waits for Screen_1_4. The solver
 * reads nothing from the board: it replays a fixed table of ways as pairs of clicks. It therefore
 * fits only the one start layout that the table was made for, and each way relies on what the ways
 * before it have left.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

#include <vector>

namespace Testing {

WALKTHROUGH_STEP(SetTwoCoins)
{
    // Both coins share one target, so they go on one after the other.
    player.Apply("inventory_wolf1_3_1h1", "Target_Blocker");
    player.Apply("inventory_wolf2_1_08z1", "Target_Blocker");
}

WALKTHROUGH_STEP(SetThirdCoin)
{
    player.Apply("inventory_wolf1_2_14_g1", "Target_Blocker");
}

// The way of one chip each, from cell to linked cell. The first arm and the second trade their chips through the
// centre and the short cut from the first to the end of the second; then both draw their chips back from the centre,
// the third arm's chips wait in the room so made while the fourth's take their places, and the arms fill up again.
static void SortChipsByMoves(Walker& player)
{
    // Names stand for cells, not for the chips that started there: once fishka2_1 has gone to
    // Target_empty7, the second way puts the next chip into fishka2_1. The first eight ways turn a
    // loop of eight cells by one step: six chips move on one cell, and the first moves two,
    // through the centre to fishka1_1, which leaves Target_empty7 free again. After fifty ways the
    // first two arms have traded their five chips each, and after all 82 the seven Target_empty
    // cells are free again.
    const std::vector<std::vector<std::string_view>> ways = {
        {"fishka2_1", "Target_empty7"},
        {"fishka2_1473", "fishka2_1"},
        {"fishka2_1149", "fishka2_1473"},
        {"fishka2_1768", "fishka2_1149"},
        {"fishka2_1852", "fishka2_1768"},
        {"fishka1_1191", "fishka2_1852"},
        {"fishka1_1", "fishka1_1191"},
        {"Target_empty7", "fishka1_1"},
        {"fishka2_1", "Target_empty7"},
        {"fishka2_1473", "fishka2_1"},
        {"fishka2_1149", "fishka2_1473"},
        {"fishka2_1768", "fishka2_1149"},
        {"fishka2_1852", "fishka2_1768"},
        {"fishka1_1191", "fishka2_1852"},
        {"fishka1_1427", "fishka1_1191"},
        {"fishka2_1768", "Target_empty6"},
        {"fishka2_1852", "fishka2_1768"},
        {"fishka1_1191", "fishka2_1852"},
        {"fishka1_1", "fishka1_1191"},
        {"Target_empty7", "fishka1_1"},
        {"fishka1_1191", "fishka1_1427", "Target_empty1"},
        {"fishka1_1968", "fishka1_1427", "fishka1_1191"},
        {"fishka1_1680", "fishka1_1968", "fishka1_1427"},
        {"Target_empty1", "fishka1_1968"},
        {"fishka1_1427", "Target_empty1"},
        {"fishka1_1968", "fishka1_1680"},
        {"fishka2_1", "Target_empty7"},
        {"fishka2_1473", "fishka2_1"},
        {"fishka2_1149", "fishka2_1473"},
        {"fishka2_1768", "fishka2_1149"},
        {"fishka2_1852", "fishka2_1768"},
        {"fishka1_1191", "fishka2_1852"},
        {"fishka1_1", "fishka1_1191"},
        {"Target_empty7", "fishka1_1"},
        {"fishka1_1191", "fishka1_1427", "fishka1_1968"},
        {"Target_empty1", "fishka1_1427", "fishka1_1191"},
        {"fishka2_1", "Target_empty7"},
        {"fishka2_1473", "fishka2_1"},
        {"fishka2_1149", "fishka2_1473"},
        {"fishka2_1768", "fishka2_1149"},
        {"fishka2_1852", "fishka2_1768"},
        {"fishka1_1191", "fishka2_1852"},
        {"fishka1_1", "fishka1_1191"},
        {"Target_empty7", "fishka1_1"},
        {"fishka1_1191", "fishka1_1427"},
        {"fishka1_1", "fishka1_1191"},
        {"fishka2_1", "Target_empty7", "fishka1_1"},
        {"fishka2_1473", "fishka2_1"},
        {"fishka2_1149", "fishka2_1473"},
        {"Target_empty6", "fishka2_1149"},
        {"fishka1_1427", "Target_empty1", "Target_empty2"},
        {"fishka1_1968", "Target_empty1"},
        {"fishka1_1191", "fishka1_1427", "fishka1_1968"},
        {"fishka1_1", "fishka1_1191", "fishka1_1427"},
        {"fishka2_1149", "Target_empty6", "Target_empty5"},
        {"fishka2_1768", "Target_empty6"},
        {"fishka2_1473", "fishka2_1149", "fishka2_1768"},
        {"fishka2_1", "fishka2_1473", "fishka2_1149"},
        {"fishka3_1", "Target_empty7", "fishka1_1", "fishka1_1191"},
        {"fishka3_1625", "fishka3_1", "Target_empty7", "fishka1_1"},
        {"fishka3_1120", "fishka3_1625", "fishka3_1", "Target_empty7", "fishka2_1", "fishka2_1473"},
        {"fishka3_1848", "fishka3_1120", "fishka3_1625", "fishka3_1", "Target_empty7", "fishka2_1"},
        {"fishka3_1996", "fishka3_1848", "fishka3_1120", "Target_empty3"},
        {"fishka4_1", "Target_empty7", "fishka3_1", "fishka3_1625", "fishka3_1120", "fishka3_1848", "fishka3_1996"},
        {"fishka4_1463", "fishka4_1", "Target_empty7", "fishka3_1", "fishka3_1625", "fishka3_1120", "fishka3_1848"},
        {"fishka4_1339", "fishka4_1463", "fishka4_1", "Target_empty7", "fishka3_1", "fishka3_1625", "fishka3_1120"},
        {"Target_empty3", "fishka3_1625", "fishka3_1", "Target_empty7", "fishka4_1", "fishka4_1463", "Target_empty4"},
        {"fishka4_188", "fishka4_1339", "fishka4_1463", "fishka4_1", "Target_empty7", "fishka3_1", "fishka3_1625"},
        {"fishka4_1465", "fishka4_188", "fishka4_1339", "fishka4_1463", "fishka4_1", "Target_empty7", "fishka3_1"},
        {"Target_empty4", "fishka4_1463", "fishka4_1339", "fishka4_188", "fishka4_1465"},
        {"fishka1_1", "Target_empty7", "fishka4_1", "fishka4_1463", "fishka4_1339", "fishka4_188"},
        {"fishka1_1191", "fishka1_1", "Target_empty7", "fishka4_1", "fishka4_1463", "fishka4_1339"},
        {"fishka2_1", "Target_empty7", "fishka4_1", "fishka4_1463"},
        {"fishka2_1473", "fishka2_1", "Target_empty7", "fishka4_1"},
        {"fishka1_1427", "fishka1_1191", "fishka1_1"},
        {"fishka1_1968", "fishka1_1427", "fishka1_1191"},
        {"Target_empty1", "fishka1_1968", "fishka1_1427"},
        {"Target_empty2", "Target_empty1", "fishka1_1968"},
        {"fishka2_1149", "fishka2_1473", "fishka2_1"},
        {"fishka2_1768", "fishka2_1149", "fishka2_1473"},
        {"Target_empty6", "fishka2_1768", "fishka2_1149"},
        {"Target_empty5", "Target_empty6", "fishka2_1768"}};
    // The order is part of the solution: a way ends on a cell that was free at the start or that
    // an earlier way emptied, so dropping or swapping one can block the rest.
    for (const std::vector<std::string_view>& way : ways) {
        // A way of n cells makes n - 1 moves of two clicks, so a cell in the middle is clicked
        // twice running, first as the goal and then as the start. The way fishka1_1191,
        // fishka1_1427, Target_empty1 clicks fishka1_1191, fishka1_1427, fishka1_1427,
        // Target_empty1.
        for (size_t step = 1; step < way.size(); ++step) {
            player.Click(way[step - 1]);
            player.Click(way[step]);
        }
    }
}

WALKTHROUGH_STEP(SortWolfChips)
{
    player.SkipOrSolve(SortChipsByMoves);
    player.WaitFor(Screen_1_4);
}

} // namespace Testing
