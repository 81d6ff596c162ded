// The steps of the two mirror rooms, from a situation that the route does not reach yet: the eyes at the first visit
// of the room of the portal, Jason's rescue under the well, and the top that leads back to the hall.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(MirrorSteps, TakeTheEyesFreeJasonAndGoBackThroughTheMirror)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_1,
                      {.items = {"inventory_volchok_cnt1", "inventory_volchok_cnt2", "inventory_volchok_cnt3",
                                 "inventory_volchok_cnt4"},
                       .without = {Screen_2_1, Screen_4_5, Screen_4_6, Screen_4_7, Screen_4_11}});
        PlaySteps(player, {"TakePaintingEyes"});
        EXPECT_TRUE(Has("inventory_eye_l"));
        EXPECT_TRUE(Has("inventory_eye_r"));
        player.Restart();

        ScenePlayer::JumpTo(Screen_4_16);
        player.Settle();
        PlaySteps(player, {"FreeJason"});
        EXPECT_TRUE(Has("inventory_amulet3"));
        player.Restart();
        player.Go("target_back", Screen_4_11);

        ScenePlayer::JumpTo(Screen_4_1);
        player.Settle();
        PlaySteps(player, {"SetTopPartsAndGoBack"});
        EXPECT_EQ(ProgressOf(Screen_4_1), 1);
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_eye_r", "inventory_eye_l", "inventory_amulet3"}));
    }
}

} // namespace
} // namespace Testing
