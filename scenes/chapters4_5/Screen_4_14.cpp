// A passage off the fireplace hall, whose one concern is the picture board beyond it.
#include "scenes/common/Passage.h"
#include "scenes/common/UnmadeCloseUps.h"

namespace {

// Ties the exit to Screen_4_14H1 to whether that scene still has work, while the way back carries
// no such condition; saved state goes through m_CloseUps.
class TScreen_4_14 final : public TPassage {
public:
    // The lambda asks HasWorkIn anew at each call, so the exit follows the board's progress
    // instead of an answer fixed at construction.
    TScreen_4_14()
        : TPassage({.state = Screen_4_14, .key = 414, .layout = "screen\\Screen4_14\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_5, PassageExit::Back},
                              {.widget = "target_screen4_14h1",
                               .cursor = CursorKind::Zoom,
                               .to = Screen_4_14H1,
                               .isOpen = [this] { return HasWorkIn(Screen_4_14H1); }}},
                    .ambience = kOutdoors,
                    .loops = {TAnimationRef("screen\\Screen4_12\\light.xml")},
                    .askedForWork = {Screen_4_14H1}})
    {
    }

private:
    void ListSaved(TSavedState& saved) override { m_CloseUps.ListSaved(saved); }

    TUnmadeCloseUps m_CloseUps{"S414"};
};

} // namespace

SCENE_FACTORY(Screen_4_14)
