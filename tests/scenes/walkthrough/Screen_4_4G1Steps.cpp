#include "tests/scenes/chapters2_3/SkullShaftsSolver.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// A skull that is set down falls for a little over 1.5 s at most.
constexpr uint32_t kSkullFall = 1600;

static void MoveSkullTowerLeft(Walker& player)
{
    for (const ShaftMove& move : SolveBasementSkullTower()) {
        const int skull = move.skull;
        const std::string grip = "puzzle3a_scull" + std::to_string(skull) + (skull == 5 ? "" : "_c");
        player.Do({grip, "puzzle3a_wire" + std::to_string(move.shaft + 1)});
        player.Wait(kSkullFall);
    }
}

WALKTHROUGH_STEP(BuildSkullTower)
{
    player.SkipOrSolve(MoveSkullTowerLeft);
}

WALKTHROUGH_STEP(TakeScrewdriverAndScorpio)
{
    player.Do({"puzzle3a_screwdriver", "puzzle3a_z_scorpio"});
    player.WaitFor(Screen_4_4);
}

} // namespace Testing
