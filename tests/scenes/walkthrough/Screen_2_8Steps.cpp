#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The close-up closes by itself once the leaf is taken and the belt is on.
WALKTHROUGH_STEP(StartVacuumPump)
{
    player.Do({"layer_lestnitsa", "Target_zoom_1", "z1_leaf3"});
    player.Apply("inventory_belt2_07z3", "z1_Target_use_remen");
}

} // namespace Testing
