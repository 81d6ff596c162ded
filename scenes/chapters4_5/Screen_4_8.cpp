// The corridor between the crossroads and the room of the photographs.
#include "scenes/common/Passage.h"

namespace {

// Supplies only a table of exits, ambience, loops and scenes to ask, and overrides nothing, so the
// passage base does all the running.
class TScreen_4_8 final : public TPassage {
public:
    // Both neighbours are asked for work, with the room ahead listed before the crossroads behind.
    TScreen_4_8()
        : TPassage({.state = Screen_4_8, .key = 408, .layout = "screen\\Screen4_8\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_7, PassageExit::Back},
                              {"target_4_9", CursorKind::GoForward, Screen_4_9, PassageExit::Zooming}},
                    .ambience = kOutdoors,
                    .loops = {TAnimationRef("screen\\Screen4_8\\light.xml"),
                              TAnimationRef("screen\\Screen4_8\\fog.xml")},
                    .askedForWork = {Screen_4_9, Screen_4_7}})
    {
    }
};

} // namespace

SCENE_FACTORY(Screen_4_8)
