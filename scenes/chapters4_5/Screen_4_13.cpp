// The room of the scales. A zodiac sign lies on the pans, and the puzzle behind them gives it up once they balance.
#include "scenes/common/Passage.h"

namespace {

// The scales keep the sign until it is taken there, at progress 2.
bool IsSignThere()
{
    return ProgressOf(GameState::Screen_4_13G1) < 2;
}

class TScreen_4_13 final : public TPassage {
public:
    TScreen_4_13()
        : TPassage({.state = Screen_4_13, .key = 413, .layout = "screen\\Screen4_13\\layout.xml"},
                   {.exits = {{"target_back", CursorKind::GoBack, Screen_4_12, PassageExit::Back},
                              {.widget = "target_4_13_g1",
                               .cursor = CursorKind::Zoom,
                               .to = Screen_4_13G1,
                               .isOpen = IsSignThere,
                               .sparkle = "particle_zoom"}},
                    .ambience = kOutdoors,
                    // The passage's light falls in here as well.
                    .loops = {TAnimationRef("screen\\Screen4_12\\light.xml")},
                    .askedForWork = {Screen_4_13G1, Screen_4_12}})
    {
    }

private:
    void UpdateVisuals() override
    {
        TPassage::UpdateVisuals();
        ShowWhen({{"znak", IsSignThere()}});
    }
};

} // namespace

SCENE_FACTORY(Screen_4_13)
