#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The book before the plus, and the handle once the other five are in their places.
WALKTHROUGH_STEP(SetMirrorTable)
{
    player.Do({"zoom_2_arrows2", "zoom_2_arrows_target"});
    player.Do({"zoom_2_sugar2", "zoom_2_target_cup"});
    player.Do({"zoom_2_book_part2", "zoom_2_target_book"});
    player.Do({"zoom_2_plus2", "zoom_2_target_plus"});
    player.Do({"zoom_2_pen2", "zoom_2_target_pen"});
    player.Do({"zoom_2_hand2", "zoom_2_target_hand"});
}

WALKTHROUGH_STEP(TakeTopAndValve)
{
    player.Do("zoom_2_volch");
    player.Go("zoom_2_valve", Screen_4_4);
}

} // namespace Testing
