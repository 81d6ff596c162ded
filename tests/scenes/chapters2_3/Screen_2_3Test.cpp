/*
 * Plays the garden of Screen_2_3, with a barrel that holds an eye and a sinker, a skeleton that
 * gives its skull, and flowers that bloom when the pump runs. Each close-up closes for good once
 * its last item is taken, so the tests take the barrel's items in both orders and restart in
 * between. Hints, sparkles and remaining work are checked along the way.
 */
#include "game/stage/Stage.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kHammer = "inventory_hammer1_09z1";
constexpr const char* kEye = "inventory_eye_r";
constexpr const char* kSinker = "inventory_sinker2_03z1";
constexpr const char* kSkull = "inventory_skull2_03_z2";
constexpr const char* kLeaf = "inventory_leaf4";
// The flowers need both of these. The last test passes only the first one and expects no bloom.
const std::vector<FieldValue> kPumpRuns{{Screen_2_1G1, "m_iCurState", 2}, {Screen_2_8, "m_bBeltUsed"}};

bool IsTarget(const char* widget)
{
    return FindScene(Screen_2_3)->HasTargetObject(widget);
}

TEST(Screen_2_3, TheBarrelGivesTheEyeAndTheSinkerAndTheSkeletonItsSkull)
{
    ScenePlayer player(Screen_2_3, {.items = {kHammer}, .without = {Screen_2_2, Screen_2_3H1}});
    EXPECT_TRUE(Widget("Particle_zoom_1").IsShown() && Widget("Particle_zoom_2").IsShown());
    // The way to the hidden objects is not shown when Screen_2_3H1 is listed under without. The
    // next test leaves it off that list and finds the way shown.
    EXPECT_FALSE(Widget("target_203H1").IsShown());
    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    player.Do("target_zoom_1");
    EXPECT_TRUE(player.Hints("zoom1_eye_r", kSpent));
    player.Do("zoom1_eye_r");
    // The sinker is still in the barrel, so taking the eye must not close the close-up.
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("eye_r").IsShown());

    EXPECT_TRUE(player.Hints("zoom1_hammer", kSpent, "The barrel can be opened using hammer..."));
    // A plain click without the hammer only brings a remark; the barrel breaks when the hammer is
    // applied to the same target.
    player.Do("zoom1_hammer");
    EXPECT_TRUE(player.Says("There is something inside the barrel!"));
    player.Apply(kHammer, "zoom1_hammer");
    EXPECT_TRUE(player.Hints("zoom1_sinker", kSpent));
    player.Do("zoom1_sinker");
    player.Settle();
    // The sinker was the last item, so the close-up closes by itself, and its target and sparkle
    // go with it.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(IsTarget("target_zoom_1"));
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());

    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
    player.Do({"target_zoom_2", "zoom2_skeleton"});
    EXPECT_TRUE(player.Says("Oh my God! Why nobody buried him still?"));
    player.Do("zoom2_skull");
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("skull").IsShown() || Widget("target_zoom_2").IsShown() || Widget("Particle_zoom_2").IsShown());

    // The hammer was used up on the barrel and is gone from the bag.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kEye, kSinker, kSkull}));
    EXPECT_TRUE(player.HintsNothingToDo());
    // The leaf has not been taken, but without the pump there are no flowers, and so it does not
    // count as work here.
    EXPECT_FALSE(player.HasWork(Screen_2_3));
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bSinkerTaken m_bRightEyeTaken m_bSkullTaken m_bFlowerAnimPlayed "
              "m_bHammerUsed m_bLeafTaken flowers cover");
}

TEST(Screen_2_3, ABrokenBarrelComesBackOpenAndClosesOnTheEyeTakenLast)
{
    ScenePlayer player(Screen_2_3, {.items = {kHammer}, .without = {Screen_2_2}});
    EXPECT_TRUE(Widget("target_203H1").IsShown());
    player.Do("target_zoom_1");
    player.Apply(kHammer, "zoom1_hammer");

    player.Restart();
    // The restart came after the barrel was broken but before anything was taken, so the close-up
    // returns open with both items still to take.
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Do("zoom1_sinker");
    // This is the reverse of the order above: the sinker goes first, and now the eye keeps the
    // close-up open.
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.Hints("zoom1_eye_r", kSpent));
    player.Do("zoom1_eye_r");
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(IsTarget("target_zoom_1"));
    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
}

TEST(Screen_2_3, TheFlowersBloomOnceTheFountainAndThePumpWork)
{
    ScenePlayer player(Screen_2_3, {.fields = kPumpRuns, .without = {Screen_2_2, Screen_2_3H1}});
    EXPECT_TRUE(player.Says("How beautiful. Flowers are blooming again."));
    EXPECT_TRUE(player.HasWork(Screen_2_3));
    // Lets the bloom finish before the restart, after which the remark must not come a second
    // time, while the leaf stays there to be taken.
    player.Settle();

    player.Restart();
    EXPECT_FALSE(player.Says("How beautiful"));
    EXPECT_TRUE(player.Hints("leaf4", kSpent));
    player.Do("leaf4");
    EXPECT_TRUE(Has(kLeaf));
    EXPECT_FALSE(Widget("particle_leaf4").IsShown());
}

TEST(Screen_2_3, WithoutTheBeltNothingBloomsAndTheHardDifficultiesShowNoSparkle)
{
    ScenePlayer player(
        Screen_2_3,
        {.difficulty = Difficulty::Advanced, .fields = {kPumpRuns[0]}, .without = {Screen_2_2, Screen_2_8}});
    EXPECT_FALSE(FlagOf(Screen_2_3, "m_bFlowerAnimPlayed"));
    EXPECT_FALSE(Widget("particle_leaf4").IsShown());
    for (const char* sparkle : {"Particle_zoom_1", "Particle_zoom_2", "particle_zoom_screen_ho"})
        EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
    player.Do({"target_zoom_1", "zoom1_eye_r"});
    // The eye is taken and the sinker needs a hammer that the bag lacks, so nothing can be done in
    // the close-up and the hint points beside it.
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    player.CloseCloseUp();
    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
}

} // namespace
} // namespace Testing
