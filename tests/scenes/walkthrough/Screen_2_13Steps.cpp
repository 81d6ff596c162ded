/*
 * Clicks the mirror first, then the key that goes with it.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeKeyByMirrorTrap)
{
    player.Do({"Target_mirror", "key_2_10g2"});
}

} // namespace Testing
