// A silent room off the hall of the painting, whose board of empty slots hides a hose.
#include "scenes/common/Passage.h"

namespace {

class TScreen_4_3 final : public TPassage {
public:
    TScreen_4_3()
        : TPassage({.state = Screen_4_3, .key = 403, .layout = "screen\\Screen4_3\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_6, PassageExit::Back},
                              {.widget = "target_ho",
                               .cursor = CursorKind::Zoom,
                               .to = Screen_4_3H1,
                               // The board stays until its hose is taken.
                               .isOpen = [] { return ProgressOf(Screen_4_3H1) < 2; },
                               .sparkle = "Particle_ho"}},
                    .loops = {TAnimationRef("screen\\Screen4_3\\fog.xml")},
                    .askedForWork = {Screen_4_3H1, Screen_4_6}})
    {
    }
};

} // namespace

SCENE_FACTORY(Screen_4_3)
