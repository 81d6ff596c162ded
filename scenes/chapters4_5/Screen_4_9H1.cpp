// The album in the room of the photographs: eight pictures to carry to their places on its pages, and the zodiac sign
// that the full album gives up.
#include "scenes/common/PictureSlots.h"

namespace {

class TScreen_4_9H1 final : public TPictureSlotScene {
public:
    TScreen_4_9H1()
        : TPictureSlotScene({.state = Screen_4_9H1,
                             .key = 4091,
                             .layout = "Screen\\Screen4_9H1\\layout.xml",
                             .parent = Screen_4_9},
                            {.pictureLayout = "Screen\\Screen4_9H1\\HOPic\\layout.xml",
                             .objects = {"clothing", "collar", "cylinder", "flowers", "foto", "foto2", "glasses",
                                         "mustache"},
                             // Saved games and layouts spell the sign this way.
                             .rewardWidget = "cemini_in_photoalbom",
                             .rewardAnimation = TAnimationRef("screen\\screen4_9h1\\game_over.xml"),
                             .rewardAnimationName = "game_over"})
    {
    }

private:
    std::string_view MisfitRemark() const override { return LOC_GET_STRING("It doesn't fit..."); }

    Reward GetReward() const override
    {
        return {.item = "inventory_z_cemini", .displayName = LOC_GET_PICITEM("inventory_z_cemini", "Cemini")};
    }
};

} // namespace

SCENE_FACTORY(Screen_4_9H1)
