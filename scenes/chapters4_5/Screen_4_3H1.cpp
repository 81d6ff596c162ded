// The board of empty slots off the hall of the painting: eight pictures to carry to their slots, and the hose that
// hangs beside the full board.
#include "scenes/common/PictureSlots.h"

namespace {

class TScreen_4_3H1 final : public TPictureSlotScene {
public:
    TScreen_4_3H1()
        : TPictureSlotScene({.state = Screen_4_3H1,
                             .key = 4031,
                             .layout = "Screen\\Screen4_3H1\\layout.xml",
                             .parent = Screen_4_3},
                            {.pictureLayout = "Screen\\Screen4_3H1\\HOPic\\layout.xml",
                             .objects = {"amulet", "cross", "cylinder", "handle", "head", "needle", "rope", "scissors"},
                             .rewardWidget = "hose",
                             .rewardAnimation = TAnimationRef("screen\\screen4_3h1\\take_hose.xml"),
                             .rewardAnimationName = "take_hose",
                             // The hose is drawn twice, coiled on its hook as well.
                             .goneOnceTaken = "hose_2"})
    {
    }

private:
    std::string_view MisfitRemark() const override { return LOC_GET_STRING("It doesn't fit..."); }

    Reward GetReward() const override
    {
        return {.item = "inventory_hose", .displayName = LOC_GET_PICITEM("inventory_hose", "Hose")};
    }
};

} // namespace

SCENE_FACTORY(Screen_4_3H1)
