/*
 * Sets the zodiac pieces, then takes the key, which leads back to Screen_4_4.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(SetZodiacPieces)
{
    // All four pieces are applied to the same target, one after another.
    for (const char* piece :
         {"inventory_z_cancer", "inventory_z_scorpio", "inventory_z_cemini", "inventory_z_sacittarius"})
        player.Apply(piece, "Target_Blocker");
}

WALKTHROUGH_STEP(TakeZodiacKey)
{
    player.Go("puzzle3b__key", Screen_4_4);
}

} // namespace Testing
