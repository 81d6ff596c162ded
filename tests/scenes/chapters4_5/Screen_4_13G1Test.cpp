/*
 * Plays the balance puzzle: each bottle put on a pan is weighed, an even balance moves progress
 * from 0 to 1 and frees the sign, and taking the sign makes it 2 and leads back to Screen_4_13.
 * Put does the placing, Pan reads the scene's fields and BeamDegrees reads the widget. Pans and
 * progress change with the placing while the beam still has to swing, so a resting angle is
 * checked only after a wait or a restart.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "scenes/chapters4_5/Scales.h"
#include "tests/support/ScenePlayer.h"

#include <cmath>

namespace Testing {
namespace {

struct Placing {
    int bottle;
    char pan; // 'L' or 'R'
};

void Put(ScenePlayer& player, Placing placing)
{
    player.Do({"bottle" + std::to_string(placing.bottle), placing.pan == 'L' ? "scalesL" : "scalesR"});
}

float BeamDegrees()
{
    return Widget("scales").GetFloat("Rotate");
}

std::vector<int> Pan(const std::string& name)
{
    // The count field gives the length and the numbered fields the bottles: with m_viLeft_cnt at
    // 2, m_viLeft0 and m_viLeft1 are read. Round brackets matter here, as braces would make one
    // element holding the count. Comparisons with the result also check the order within a pan.
    std::vector<int> bottles(FieldOf(Screen_4_13G1, name + "_cnt"));
    for (size_t entry = 0; entry < bottles.size(); ++entry)
        bottles[entry] = FieldOf(Screen_4_13G1, name + std::to_string(entry));
    return bottles;
}

bool HearsTaskDone(ScenePlayer& player)
{
    return player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2);
}

TEST(Screen_4_13G1, BottleFourLeftAndBottleThreeRightBalanceTheScaleAndFreeTheSign)
{
    ScenePlayer player(Screen_4_13G1, {.without = {Screen_4_13}});
    // Bottle 1 alone against the sign: the right end rests a little low, and does not swing there.
    EXPECT_NEAR(BeamDegrees(), -16.0f / 14, 0.001f);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "I need to balance the weight to get puzzle fragment...");
    EXPECT_EQ(player.CursorOver("bottle3"), CursorKind::Hand);
    EXPECT_EQ(player.CursorOver("scalesL"), CursorKind::Action);
    EXPECT_FALSE(player.CanClick("bottle1"));
    player.Do("scalesR");
    EXPECT_TRUE(player.Says("The weight can be set here..."));

    Put(player, {4, 'L'});
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 0);
    Put(player, {3, 'R'});
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 1);
    EXPECT_TRUE(HearsTaskDone(player));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_EQ(Pan("m_viLeft"), (std::vector<int>{1, 4}));
    EXPECT_EQ(Pan("m_viRight"), (std::vector<int>{3}));
    // Bottles and pans no longer answer.
    player.Click("bottle6");
    EXPECT_TRUE(IsEmptyHanded());
    player.Do("scalesL");
    EXPECT_FALSE(player.Says("The weight"));
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime m_viLeft_cnt m_viLeft0 m_viLeft1 m_viRight_cnt m_viRight0");

    player.Wait(6000);
    EXPECT_NEAR(BeamDegrees(), 0, 0.05f);
    EXPECT_TRUE(player.HasWork(Screen_4_13G1));
    // Balancing is not the end: the sign still has to be taken, so the scene has work and this
    // hint costs a charge. Once the sign is held, the hint only points the way out, which is free.
    EXPECT_TRUE(player.Hints("znak", kSpent));
    player.Do("znak");
    EXPECT_TRUE(Has("inventory_z_cancer"));
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 2);
    EXPECT_FALSE(player.HasWork(Screen_4_13G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    EXPECT_EQ(GetCurrentState(), Screen_4_13G1);
    player.WaitFor(Screen_4_13);

    // Every later visit sends the player back after two seconds.
    ScenePlayer::JumpTo(Screen_4_13G1);
    player.Settle();
    EXPECT_TRUE(HearsTaskDone(player));
    player.WaitFor(Screen_4_13);
}

// The balance is weighed only on a placing. A bottle carried off its pan and let fall elsewhere still counts there.
TEST(Screen_4_13G1, OnlyTwoArrangementsBalanceAndTheBeamTiltsTowardsTheHeavierSide)
{
    struct Case {
        std::vector<Placing> placings;
        bool balanced;
        float degrees; // at rest
    };
    // The expected angles fit bottles that weigh their own number, with bottle 1 staying on the
    // left and the sign counting 2 on the right, at 16/14 of a degree per unit of difference. So 3
    // and 4 on the left against 6 give 1 + 3 + 4 = 2 + 6 and balance, while 6 alone on the right
    // gives 1 - 8 = -7, or -8 degrees. In the last row bottle 4 counts once however often it is
    // placed: 1 + 4 - 2 = 3.
    const Case cases[] = {
        {{{4, 'L'}, {3, 'R'}}, true, 0},
        {{{3, 'L'}, {4, 'L'}, {6, 'R'}}, true, 0},
        {{{6, 'R'}}, false, -8},
        {{{3, 'R'}, {4, 'R'}, {6, 'R'}}, false, -16},
        {{{3, 'L'}, {4, 'L'}, {6, 'L'}}, false, 16.0f * 12 / 14},
        {{{4, 'R'}, {3, 'L'}}, false, -16.0f * 2 / 14},
        {{{6, 'L'}, {3, 'R'}}, false, 16.0f * 2 / 14},
        // Moved from the right pan to the left, and back again.
        {{{4, 'R'}, {4, 'L'}, {4, 'L'}}, false, 16.0f * 3 / 14},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_13G1, {.difficulty = Difficulty::Professional, .without = {Screen_4_13}});
        for (const Placing& placing : c.placings)
            Put(player, placing);
        EXPECT_EQ(ProgressOf(Screen_4_13G1), c.balanced ? 1 : 0) << c.placings.size();
        // Progress is known straight after the last placing, but the angle needs time to come to
        // rest.
        player.Wait(8000);
        EXPECT_NEAR(BeamDegrees(), c.degrees, 0.05f) << c.placings.size();
    }

    ScenePlayer player(Screen_4_13G1, {.difficulty = Difficulty::Professional, .without = {Screen_4_13}});
    for (const Placing& placing : {Placing{3, 'L'}, Placing{4, 'L'}, Placing{6, 'L'}})
        Put(player, placing);
    player.Click("bottle6");
    player.ClickAt({900, 300}); // nowhere: it flies back onto the left pan
    player.Wait(3000);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(Pan("m_viLeft"), (std::vector<int>{1, 3, 4, 6}));
    // Moving 6 across evens the pans: 1 + 3 + 4 on the left against 2 + 6 on the right.
    Put(player, {6, 'R'});
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 1);
}

// The beam glides to its new angle on a spring without overshooting, and the pans and their bottles hang from the
// turning hooks.
TEST(Screen_4_13G1, TheBeamSwingsSmoothlyAndThePansHangFromItsHooks)
{
    ScenePlayer player(Screen_4_13G1, {.without = {Screen_4_13}});
    Put(player, {6, 'R'});
    std::vector<float> angles;
    for (int sample = 0; sample < 80; ++sample) {
        angles.push_back(BeamDegrees());
        player.Wait(100);
    }
    EXPECT_GT(angles.front(), -3); // it has only begun to move
    for (size_t sample = 1; sample < angles.size(); ++sample) {
        // No sample may lie above the one before it or below the resting -8, so a swing back fails
        // as well as an overshoot. The tiny margins leave room for float rounding.
        EXPECT_LE(angles[sample], angles[sample - 1] + 0.0001f) << sample;
        EXPECT_GE(angles[sample], -8.0001f) << sample;
    }
    EXPECT_NEAR(angles.back(), -8, 0.05f);

    const float units = BeamDegrees() / 4;
    const Scales::Hooks hooks = Scales::HooksAt(units);
    // The heavier right side sinks.
    EXPECT_GT(hooks.right.y, Scales::kRightHookAtRest.y + 20);
    EXPECT_LT(hooks.left.y, Scales::kLeftHookAtRest.y - 20);
    // The pointer offset is subtracted so that the point the pan hangs by, and not its corner,
    // meets the hook.
    EXPECT_NEAR(Widget("scalesR").GetFloat("Left"), hooks.right.x - Widget("scalesR").GetFloat("PointerX"), 0.5f);
    EXPECT_NEAR(Widget("scalesR").GetFloat("Top"), hooks.right.y - Widget("scalesR").GetFloat("PointerY"), 0.5f);
    EXPECT_NEAR(Widget("b_up_l").GetFloat("Top"), hooks.left.y - Widget("scalesL").GetFloat("PointerY"), 0.5f);
    EXPECT_NEAR(Widget("bottle6").GetFloat("Left"), hooks.right.x, 0.5f);
    // Bottles are measured at their lower edge, so bottles of different heights stand on one line,
    // 400 below the hook of their pan.
    EXPECT_NEAR(Widget("bottle6").GetFloat("Top") + Widget("bottle6").GetFloat("Height"), hooks.right.y + 400, 0.5f);
    EXPECT_NEAR(Widget("bottle1").GetFloat("Top") + Widget("bottle1").GetFloat("Height"), hooks.left.y + 400, 0.5f);
    EXPECT_NEAR(Widget("znak").GetFloat("Left"), hooks.right.x - 40, 0.5f);

    // A restart shows the beam at rest at once.
    player.Restart();
    EXPECT_NEAR(BeamDegrees(), -8, 0.001f);
    EXPECT_EQ(Pan("m_viRight"), (std::vector<int>{6}));
    Put(player, {3, 'L'});
    Put(player, {4, 'L'});
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 1);
}

// A damaged game names bottles that do not exist, names one twice, or claims a vast number of them.
TEST(Screen_4_13G1, ASavedGameGivesOnlyTheFourBottlesEachOnce)
{
    ScenePlayer player(Screen_4_13G1, {.without = {Screen_4_13}});
    // On the left 7, -3 and 2 are no bottles of this puzzle and the second 1 is a repeat, which
    // leaves only 1. On the right 3 stays, 1 is already on the other pan and 99 does not exist,
    // and the huge count adds nothing.
    player.RestartWith({{"m_viLeft_cnt", "5"},
                        {"m_viLeft0", "7"},
                        {"m_viLeft1", "1"},
                        {"m_viLeft2", "1"},
                        {"m_viLeft3", "-3"},
                        {"m_viLeft4", "2"},
                        {"m_viRight_cnt", "1000000000"},
                        {"m_viRight0", "3"},
                        {"m_viRight1", "1"},
                        {"m_viRight2", "99"}});
    EXPECT_EQ(Pan("m_viLeft"), (std::vector<int>{1}));
    EXPECT_EQ(Pan("m_viRight"), (std::vector<int>{3}));
    player.Wait(500);
    // What is left weighs 1 against 2 + 3, a difference of -4.
    EXPECT_NEAR(BeamDegrees(), -16.0f * 4 / 14, 0.001f);
    Put(player, {4, 'L'});
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 1);
}

TEST(Screen_4_13G1, TheSkipSetsTheBottlesOnThePansWhereverTheyStood)
{
    ScenePlayer player(Screen_4_13G1, {.without = {Screen_4_13}});
    Put(player, {3, 'R'});
    Put(player, {4, 'R'});
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_4_13G1), 1);
    EXPECT_TRUE(IsEmptyHanded());
    // The skip takes 3 and 4 off the right pan and sets 6 there instead, which gives 1 + 4 + 3
    // against 2 + 6.
    EXPECT_EQ(Pan("m_viLeft"), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(Pan("m_viRight"), (std::vector<int>{6}));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    player.Wait(6000);
    EXPECT_NEAR(BeamDegrees(), 0, 0.05f);
    player.Restart();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("znak", kSpent));
    player.Do("znak");
    player.WaitFor(Screen_4_13);
}

} // namespace
} // namespace Testing
