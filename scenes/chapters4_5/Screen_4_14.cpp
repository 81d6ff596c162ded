// A passage off the fireplace hall, whose one concern is the picture board beyond it.
#include "scenes/common/Passage.h"

namespace {

class TScreen_4_14 final : public TPassage {
public:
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
        // The passage has no close-up; the actions stay registered, because the layouts may send them.
        m_Actions.Add("S414_ZOOM1_CLOSE", [] {});
        m_Actions.Add("S414_ZOOM2_CLOSE", [] {});
    }

private:
    // Saved games keep the flags of two close-ups that the passage never had.
    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_bZoom1);
        saved.Field("m_bZoom2", m_bZoom2);
    }

    bool m_bZoom1 = false;
    bool m_bZoom2 = false;
};

} // namespace

SCENE_FACTORY(Screen_4_14)
