/*
 * Fills the slot board, then takes the hose, which leads back to Screen_4_3.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(FillSlotBoard)
{
    // The names are id endings: "rope" goes from HO_rope to HOtarget_rope.
    for (const char* object : {"amulet", "cross", "cylinder", "handle", "head", "needle", "rope", "scissors"})
        player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
}

WALKTHROUGH_STEP(TakeHose)
{
    player.Go("hose", Screen_4_3);
}

} // namespace Testing
