// The room of the photographs at the end of the corridor, whose album holds a zodiac sign.
#include "scenes/common/Passage.h"

namespace {

// Configures the passage base with a plain way back and a close-up exit that depends on whether
// work remains there.
class TScreen_4_9 final : public TPassage {
public:
    // The close-up's condition is a callback because the answer can change after construction; it
    // captures this, so it must not outlive the scene. Only the close-up is asked for work, not
    // the corridor.
    TScreen_4_9()
        : TPassage({.state = Screen_4_9, .key = 409, .layout = "screen\\Screen4_9\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_8, PassageExit::Back},
                              {.widget = "target_409H1",
                               .cursor = CursorKind::Zoom,
                               .to = Screen_4_9H1,
                               .way = PassageExit::Zooming,
                               .isOpen = [this] { return HasWorkIn(Screen_4_9H1); },
                               .sparkle = "Particle_ho"}},
                    .ambience = kOutdoors,
                    .loops = {TAnimationRef("screen\\Screen4_9\\light.xml"),
                              TAnimationRef("screen\\Screen4_9\\fire.xml")},
                    .askedForWork = {Screen_4_9H1}})
    {
    }
};

} // namespace

SCENE_FACTORY(Screen_4_9)
