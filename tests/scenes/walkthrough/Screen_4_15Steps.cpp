/*
 * Takes the stool that a Screen_4_5 step sets at the fireplace.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeStool)
{
    player.Do("stool");
}

} // namespace Testing
