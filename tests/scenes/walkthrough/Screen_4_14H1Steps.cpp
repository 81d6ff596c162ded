/*
 * Fills the picture board, then takes the glue, which leads back to Screen_4_14.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(FillPictureBoard)
{
    // Each name gives both ids: "cross" makes HO_cross and HOtarget_cross.
    for (const char* object : {"cross", "eagle_owl", "hammer", "head", "moon", "spider", "tombstone", "umbrella"})
        player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
}

WALKTHROUGH_STEP(TakeGlue)
{
    player.Go("glue", Screen_4_14);
}

} // namespace Testing
