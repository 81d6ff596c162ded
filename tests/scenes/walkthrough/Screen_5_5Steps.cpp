#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The first touch opens the table, the second looks into it, and taking the knife closes the close-up.
WALKTHROUGH_STEP(TakeKnifeFromTable)
{
    player.Do({"target_zoom", "target_zoom", "zoom_knife"});
}

} // namespace Testing
