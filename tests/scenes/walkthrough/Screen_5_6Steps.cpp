#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(BringChandelierDown)
{
    player.Apply("inventory_knife5_5", "target_rope");
}

WALKTHROUGH_STEP(TakeVergeFromKane)
{
    player.Do("Kane");
    player.TakeReward();
}

// The explosion and the two trailers, the second at once after the first, and then the main menu.
WALKTHROUGH_STEP(ClosePortalAndSeeTheEnd)
{
    player.Apply("inventory_verge", "voronka_pusk");
    for (int skip = 0; GetCurrentState() != GameState::MainMenu; ++skip) {
        if (skip == 10)
            player.GiveUp("the story does not end");
        player.WaitUntil("a trailer or the menu", [&player] {
            return player.CanClick("TrailerSkip") || GetCurrentState() == GameState::MainMenu;
        });
        if (GetCurrentState() != GameState::MainMenu)
            player.Click("TrailerSkip");
        player.Wait(500);
    }
}

} // namespace Testing
