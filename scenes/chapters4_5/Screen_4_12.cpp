// A passage in the dark between the crossing and the room of the scales. Nothing waits here.
#include "scenes/common/Passage.h"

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
        // Two close-ups were planned here and none was made; their close actions are still answered.
        for (const std::string_view action : {"S412_ZOOM1_CLOSE", "S412_ZOOM2_CLOSE"})
            m_Actions.Add(action, [] {});
    }

private:
    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_bZoom1);
        saved.Field("m_bZoom2", m_bZoom2);
    }

    // Saved games carry them, always false.
    bool m_bZoom1 = false;
    bool m_bZoom2 = false;
};

} // namespace

SCENE_FACTORY(Screen_4_12)
