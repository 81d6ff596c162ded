// A passage in the dark between the crossing and the room of the scales. Nothing waits here.
#include "scenes/common/Passage.h"
#include "scenes/common/UnmadeCloseUps.h"

namespace {

class TScreen_4_12 final : public TPassage {
public:
    TScreen_4_12()
        : TPassage({.state = Screen_4_12, .key = 412, .layout = "screen\\Screen4_12\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_10, PassageExit::Back},
                              {"target4_13", CursorKind::Zoom, Screen_4_13, PassageExit::Zooming}},
                    .ambience = kOutdoors,
                    .loops = {TAnimationRef("screen\\Screen4_12\\light.xml")},
                    .askedForWork = {Screen_4_13}})
    {
    }

private:
    void ListSaved(TSavedState& saved) override { m_CloseUps.ListSaved(saved); }

    TUnmadeCloseUps m_CloseUps{"S412"};
};

} // namespace

SCENE_FACTORY(Screen_4_12)
