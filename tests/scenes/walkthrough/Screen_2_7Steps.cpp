/*
 * Takes the belt, opens the library box with a key and uses four leaves on a door.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The hands of the lodge's clock point at these.
WALKTHROUGH_STEP(TakeZodiacBelt)
{
    player.Do({"target_zoom3", "zoom3_z5", "zoom3_z9", "zoom3_z11", "zoom3_belt"});
}

WALKTHROUGH_STEP(OpenLibraryBox)
{
    player.Do("target_zoom2");
    player.Apply("inventory_key2_07g2", "zoom2_target_key");
    player.Do({"zoom2_rag", "zoom2_leaf2"});
}

WALKTHROUGH_STEP(OpenLeafDoor)
{
    player.Do("target_zoom1");
    // Each leaf has its own place: "2" applies inventory_leaf2 to zoom1_leaf2.
    for (const char* leaf : {"1", "2", "3", "4"})
        player.Apply(std::string("inventory_leaf") + leaf, std::string("zoom1_leaf") + leaf);
    player.Do("zoom1_red");
}

} // namespace Testing
