/*
 * Plays the hall of Screen_2_2, above all its cuckoo clock: a sinker and a pair of hands complete
 * it, both hands at twelve bring out the cuckoo, and taking its key closes the clock for good. The
 * drag tests share one geometry, with presses placed around kCentre by TowardsHour and results
 * read back as angles by Turn. Restarts in the middle of these steps check what the saved fields
 * bring back. The last tests cover the secret door and the hints.
 */
#include "engine/layout/hxLayoutManager.h"
#include "game/play/HiddenObjectGame.h"
#include "game/stage/Stage.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

#include <cmath>
#include <numbers>

namespace Testing {
namespace {

constexpr const char* kSinker = "inventory_sinker2_03z1";
constexpr const char* kHands = "inventory_clocks1_13z2";
constexpr const char* kKey = "inventory_key2_02_z1";
constexpr TPoint kCentre{541, 256};
constexpr TPoint kAboveCentre{541, 150};
const FieldValue kLockSolved{Screen_2_2G1, "m_iCurState", 2};

// Where a press takes the hand that points that way, at ten or at five when the game begins.
TPoint TowardsHour(int hour)
{
    // An hour is 30 degrees, counted from three, and y grows downwards, so angles run clockwise.
    // Ten gives 210 degrees and the point (506, 236), five gives 60 degrees and (561, 291), both
    // 40 pixels from the centre.
    const double angle = (hour - 3) * std::numbers::pi / 6;
    return {kCentre.x + int(std::lround(40 * std::cos(angle))), kCentre.y + int(std::lround(40 * std::sin(angle)))};
}

// In degrees clockwise from three, as the hand is drawn.
float Turn(const char* hand)
{
    // Rotate runs the other way, so it is subtracted; the 720 keeps the result from going negative
    // for values up to 720. A Rotate of 150 gives 570, which wraps to 210, the hand at ten. In the
    // tests 60 is five, 180 is nine and 270 is twelve.
    return std::fmod(720 - Widget(hand).GetFloat("Rotate"), 360.0f);
}

bool IsTarget(const char* widget)
{
    return FindScene(Screen_2_2)->HasTargetObject(widget);
}

// Needs both items in the bag. It leaves the close-up open with zoom1_hand at ten and zoom1_hand2
// at five, the start that the drags below count on.
void CompleteClock(ScenePlayer& player)
{
    player.Do("target_zoom_1");
    player.Apply(kSinker, "zoom1_target_sinker");
    player.Apply(kHands, "zoom1_target_hand");
}

TEST(Screen_2_2, BothHandsAtTwelveBringOutTheCuckooWithTheKey)
{
    ScenePlayer player(Screen_2_2, {.items = {kSinker, kHands}, .without = {Screen_2_1, Screen_2_2G1, Screen_2_3}});
    EXPECT_TRUE(Widget("Particle_clock").IsShown());
    player.Do({"target_zoom_1", "zoom1_kukushka_24"});
    EXPECT_TRUE(player.Says("It seems the cuckoo is inside..."));
    player.Apply(kSinker, "zoom1_target_sinker");
    player.Apply(kHands, "zoom1_target_hand");
    EXPECT_TRUE(Widget("sinker").IsShown());
    EXPECT_TRUE(player.Hints("zoom1_hand2", kSpent, "I need to set the 12:00 time"));

    // The press lands on the upper hand, but takes the one that points to five.
    player.Drag(TowardsHour(5), kAboveCentre);
    // The hand at ten has not moved, while the one from five now stands at twelve. One hand at
    // twelve does not yet bring the key.
    EXPECT_NEAR(Turn("zoom1_hand"), 210, 0.01);
    EXPECT_NEAR(Turn("zoom1_hand2"), 270, 0.01);
    EXPECT_FALSE(IsTarget(kKey));

    // Both angles keep their fraction across a restart.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_NEAR(Turn("zoom1_hand2"), 270, 0.01);
    // The drag ends 19 pixels right of the centre and 106 above it, about 10 degrees past twelve,
    // and snaps back to twelve. With both hands there the cuckoo comes out.
    player.Drag(TowardsHour(10), {560, 150});
    EXPECT_TRUE(HasTask("task_loc2_4_p2"));
    EXPECT_TRUE(player.Hints("zoom1_key5", kSpent));
    player.Do("zoom1_key5");
    player.Settle();

    // The sinker and the hands were used up, so the key is all that is left.
    EXPECT_EQ(player.Items(), std::vector<std::string>{kKey});
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(IsTarget("target_zoom_1"));
    EXPECT_FALSE(Widget("Particle_clock").IsShown());
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_iArrowCaptured m_bArrowsDone m_fArrowAngle0 m_fArrowAngle1 m_bKeyTaken "
                                   "m_bSinkerSet m_bHandSet m_bDoorOpened kyky kyky2 set_sinker set_arrows door");
    player.Restart();
    EXPECT_FALSE(IsTarget("target_zoom_1"));
    EXPECT_FALSE(player.HasWork(Screen_2_2));
}

TEST(Screen_2_2, AHandIsDraggedBetweenHoursSnapsAndTheHandsTurnOnlyOnAWholeClock)
{
    ScenePlayer player(Screen_2_2, {.items = {kSinker, kHands}});
    player.Do("target_zoom_1");
    player.Apply(kSinker, "zoom1_target_sinker");
    // Art that shows the bare hands on the face before they are put on lets them be pressed.
    for (const char* hand : {"zoom1_hand", "zoom1_hand2"})
        Widget(hand).MoveTo({float(kCentre.x - Widget(hand).GetInt("Width") / 2),
                             float(kCentre.y - Widget(hand).GetInt("Height") / 2)});
    // Only the sinker is in place, so the drag must leave the hand at ten even though the press
    // lands on it.
    player.Drag(TowardsHour(10), kAboveCentre);
    EXPECT_NEAR(Turn("zoom1_hand"), 210, 0.01);

    player.Apply(kHands, "zoom1_target_hand");
    // The pointer ends at about 173 degrees, which rounds to 180, the nearest multiple of 30.
    player.Drag(TowardsHour(10), {kCentre.x - 100, kCentre.y + 12}); // a little past nine
    EXPECT_NEAR(Turn("zoom1_hand"), 180, 0.01);
    // This one ends at about 197 degrees, just beyond the 195 halfway between nine and ten, so the
    // hand snaps to 210.
    player.Drag(TowardsHour(9), {kCentre.x - 100, kCentre.y - 30}); // nearer to ten
    EXPECT_NEAR(Turn("zoom1_hand"), 210, 0.01);
    EXPECT_FALSE(FlagOf(Screen_2_2, "m_bArrowsDone"));
}

// A press comes without the margins of a wide screen, but a move with them.
TEST(Screen_2_2, OnAWideScreenAHandFollowsThePointer)
{
    ScenePlayer player(Screen_2_2, {.items = {kSinker, kHands}, .isWide = true});
    // Without a margin this would only repeat the drag of the first test and show nothing about
    // wide screens.
    ASSERT_GT(hxGetScreenMarginX(), 0);
    CompleteClock(player);
    player.Drag(TowardsHour(5), kAboveCentre);
    EXPECT_NEAR(Turn("zoom1_hand"), 210, 0.01);
    EXPECT_NEAR(Turn("zoom1_hand2"), 270, 0.01);
}

// A damaged saved game must not make a hand of a number that no hand has.
TEST(Screen_2_2, ASavedCaptureOfNoHandLetsNoneFollow)
{
    ScenePlayer player(Screen_2_2, {.items = {kSinker, kHands}});
    CompleteClock(player);
    player.RestartWith({{"m_iArrowCaptured", "7"}});
    // The 7 is read back as 0, which captures no hand. A captured hand would turn to 270 under the
    // hover below, but both keep their starting angles.
    EXPECT_EQ(FieldOf(Screen_2_2, "m_iArrowCaptured"), 0);
    player.HoverAt(kAboveCentre);
    EXPECT_NEAR(Turn("zoom1_hand"), 210, 0.01);
    EXPECT_NEAR(Turn("zoom1_hand2"), 60, 0.01);
}

TEST(Screen_2_2, ACuckooGoingBackInAtARestartStillClosesTheClockForGood)
{
    ScenePlayer player(Screen_2_2, {.items = {kSinker, kHands}});
    CompleteClock(player);
    player.Drag(TowardsHour(5), kAboveCentre);
    // The first drag has already put the other hand at twelve, so this one completes the time and
    // brings out the key.
    player.Drag(TowardsHour(10), kAboveCentre);
    player.Click("zoom1_key5");
    player.WaitUntil("the key in the bar", [] { return Has(kKey); });
    player.Click("global_zoom_frame_close_button2");
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The restart has to fall while this animation plays. Had it ended, the clock would already be
    // closed and the restart would have nothing to put right.
    ASSERT_TRUE(TAnimationRef("screen\\Screen2_02\\zoom1\\kyky2.xml").IsPlaying());

    // The clock came back open, so the end of the cuckoo could close it.
    player.Restart();
    EXPECT_FALSE(FlagOf(Screen_2_2, "m_bZoom1"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(IsTarget("target_zoom_1"));
    EXPECT_TRUE(Has(kKey));
}

TEST(Screen_2_2, TheSecretDoorOpensOnceOnTheFirstArrivalAfterTheLock)
{
    ScenePlayer player(Screen_2_2,
                       {.fields = {kLockSolved, {Screen_2_2G1, "m_bPictureOpen"}, {Screen_2_7G2, "m_iCurState"}},
                        .without = {Screen_2_2G1, Screen_2_8}});
    // Arriving is enough: no action comes before these checks. The open door replaces the way to
    // the lock with the way to Screen_2_8, and that way must still work after the restart.
    EXPECT_TRUE(FlagOf(Screen_2_2, "m_bDoorOpened"));
    EXPECT_TRUE(HasTask("task_loc2_3_p2"));
    EXPECT_TRUE(player.CanClick("target_screen2_08"));
    EXPECT_FALSE(Widget("target_screen2_02g1").IsShown());
    EXPECT_TRUE(Widget("b_up").IsShown() && Widget("code").IsShown());

    player.Restart();
    player.Go("target_screen2_08", Screen_2_8);
}

TEST(Screen_2_2, HintsPointTheWay)
{
    struct Case {
        Situation situation;
        bool opensClock;
        std::string_view widget;
        bool spent;
        std::string_view remark = "";
    };
    const std::vector<GameState> kAlone{Screen_2_2G1, Screen_2_3, Screen_2_8};
    // The second and third cases differ only in whether the clock is open: the hint points to the
    // place for the hands inside the close-up, or to the clock itself from outside.
    const Case kCases[] = {
        {{.items = {kSinker}, .without = kAlone}, true, "zoom1_target_sinker", kSpent, "The sinker is missing here..."},
        {{.items = {kHands}, .without = kAlone}, true, "zoom1_target_hand", kSpent, "The arrows are missing here..."},
        {{.items = {kHands}, .without = kAlone}, false, "target_zoom_1", kFree},
        {{.fields = {kLockSolved}, .without = {Screen_2_3}, .withWorkIn = {Screen_2_8}},
         false,
         "target_screen2_08",
         kFree},
        {{.without = {Screen_2_2G1, Screen_2_8}, .withWorkIn = {Screen_2_3}}, false, "target_screen2_03", kFree},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.widget);
        // Each case gets its own player, so no item or open close-up carries over to the next.
        ScenePlayer player(Screen_2_2, c.situation);
        if (c.opensClock)
            player.Do("target_zoom_1");
        EXPECT_TRUE(player.Hints(c.widget, c.spent, c.remark));
    }
    ScenePlayer player(Screen_2_2, {.difficulty = Difficulty::Advanced, .without = kAlone});
    EXPECT_FALSE(Widget("Particle_clock").IsShown());
    EXPECT_TRUE(player.HintsNothingToDo());
    // With neither part in the bag the open clock offers nothing, so the hint points beside the
    // close-up, the way out of it.
    player.Do("target_zoom_1");
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
}

} // namespace
} // namespace Testing
