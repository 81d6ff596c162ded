// The crossroads below the mirror room: one way back up, one to the crossing in the dark, one along the corridor.
#include "scenes/common/Passage.h"

namespace {

class TScreen_4_7 final : public TPassage {
public:
    TScreen_4_7()
        : TPassage({.state = Screen_4_7, .key = 407, .layout = "screen\\Screen4_7\\layout.xml"},
                   {.exits = {{"target_4_01", CursorKind::GoForward, Screen_4_1},
                              {"target_4_10", CursorKind::GoForwardRight, Screen_4_10},
                              {"target_4_8", CursorKind::GoForwardLeft, Screen_4_8}},
                    .ambience = kOutdoors,
                    .loops = {TAnimationRef("screen\\Screen4_7\\light.xml"),
                              TAnimationRef("screen\\Screen4_7\\light2.xml")},
                    .askedForWork = {Screen_4_1, Screen_4_10, Screen_4_8},
                    // The crossroads stays quiet when every way is done.
                    .saysNothingToDo = false})
    {
    }
};

} // namespace

SCENE_FACTORY(Screen_4_7)
