#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(LookAtIvy)
{
    player.Do({"Target_Ivy", "zoom_target_ivy"});
    player.CloseCloseUp();
}

} // namespace Testing
