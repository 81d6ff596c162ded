/*
 * Plays the moves SolveSkullShafts returns, then takes the leaf and key.
 */
#include "tests/scenes/chapters2_3/SkullShaftsSolver.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(MoveSkullsAcross)
{
    player.SkipOrSolve([](Walker& walker) {
        // Shafts count from 0 and wires from 1, so shaft 0 is Target_wire1.
        for (const ShaftMove& move : SolveSkullShafts())
            walker.Do({"skull" + std::to_string(move.skull), "Target_wire" + std::to_string(move.shaft + 1)});
    });
    player.Settle();
    player.Do({"leaf1", "key"});
    player.WaitFor(Screen_2_7);
}

} // namespace Testing
