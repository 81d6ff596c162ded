// The picture board behind the workshop: eight pictures to carry to their slots, and the glue that the full board
// gives up.
#include "scenes/common/PictureSlots.h"

namespace {

class TScreen_4_14H1 final : public TPictureSlotScene {
public:
    TScreen_4_14H1()
        : TPictureSlotScene({.state = Screen_4_14H1,
                             .key = 4141,
                             .layout = "Screen\\Screen4_14H1\\layout.xml",
                             .parent = Screen_4_14},
                            {.pictureLayout = "Screen\\Screen4_14H1\\HOPic\\layout.xml",
                             .objects = {"cross", "eagle_owl", "hammer", "head", "moon", "spider", "tombstone", "umbrella"},
                             .rewardWidget = "glue",
                             .rewardAnimation = TAnimationRef("screen\\screen4_14h1\\game_over.xml"),
                             .rewardAnimationName = "game_over",
                             .returnDelay = 3})
    {
    }

private:
    std::string_view MisfitRemark() const override { return LOC_GET_STRING("It doesn't fit..."); }

    Reward GetReward() const override
    {
        return {.item = "inventory_glue", .displayName = LOC_GET_PICITEM("inventory_glue", "Glue")};
    }
};

} // namespace

SCENE_FACTORY(Screen_4_14H1)
