/*
 * Mends the letter, takes the coin from it and enters Screen_2_1.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(MendLetter)
{
    player.Do("target_zoom_1");
    for (const char* item : {"inventory_kultivator1_13", "inventory_note1_05g1", "inventory_tape1_13z1"})
        player.Apply(item, "zoom1_target_flowers");
}

WALKTHROUGH_STEP(TakeLetterCoin)
{
    // No opening click here: this counts on the close-up MendLetter left.
    player.Do({"zoom1_letter", "zoom1_wolf2"});
}

WALKTHROUGH_STEP(EnterMansion)
{
    player.Go("target_minigame_1", Screen_2_1);
}

} // namespace Testing
