/*
 * Plays the car screen and takes two finds from it, the battery and the mirror shard, with pliers
 * and a rag.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(AnswerTutorialQuestion)
{
    // Without the tutorial there is no question to answer, and the step does nothing.
    if (player.FollowsTutorial())
        player.Do("YN_Yes");
}

WALKTHROUGH_STEP(OpenHood)
{
    player.Do("target_hood");
}

WALKTHROUGH_STEP(TakePliers)
{
    player.Do({"target_zoom_4", "zoom4_pliers"});
}

WALKTHROUGH_STEP(UnscrewBattery)
{
    player.Do("target_hood");
    // The same pliers serve both targets, so they must still be held after the first.
    player.Apply("inventory_pliers1_11", "target_gaika_n");
    player.Apply("inventory_pliers1_11", "target_gaika_v");
}

WALKTHROUGH_STEP(TakeBattery)
{
    player.Do("zoom_akum");
    if (player.FollowsTutorial())
        player.Do({"GAMEMENU_book", "journal_exit3"});
}

WALKTHROUGH_STEP(LookAtPhone)
{
    player.Do("target_zoom_2");
}

WALKTHROUGH_STEP(TakeMirrorShard)
{
    player.Do("target_zoom_3");
    player.Apply("inventory_rag_2_01", "zoom3_zerkalo_target");
}

} // namespace Testing
