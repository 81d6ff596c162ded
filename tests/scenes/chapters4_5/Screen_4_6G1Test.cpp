/*
 * Plays the puzzle of Screen_4_6G1: two eyes open a painting, and the keypad behind it takes a
 * four-digit number that opens the door in Screen_4_6. Progress goes from 0 to 1 when the painting
 * opens and to 2 when the number is right, after which the scene returns to Screen_4_6 by itself.
 * Skipping is possible only at progress 1. The tests read the number back through Display, because
 * the button names differ from the digits they enter.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kLeftEye = "inventory_eye_l";
constexpr const char* kRightEye = "inventory_eye_r";
constexpr const char* kRules = "I need to enter right code...";

bool IsPainted(const std::string& widget)
{
    // The top byte of the colour is its opacity, so a digit faded to nothing counts as not painted
    // even if its widget is still there.
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

// The number as the display shows it, "_" for an empty place and "?" for a place that shows no one thing.
std::string Display()
{
    // Each of the four places has ten digit widgets, such as n1_0 to n1_9, and nx1 for the empty
    // mark. If n1_1 and nx1 are both painted, the place reads "1_", which is two characters long
    // and so becomes "?". A place with nothing painted becomes "?" too.
    std::string shown;
    for (int position = 1; position <= 4; ++position) {
        std::string place;
        for (int digit = 0; digit <= 9; ++digit) {
            if (IsPainted("n" + std::to_string(position) + "_" + std::to_string(digit)))
                place += std::to_string(digit);
        }
        if (IsPainted("nx" + std::to_string(position)))
            place += "_";
        shown += place.size() == 1 ? place : "?";
    }
    return shown;
}

// Sets both eyes and swings the painting open.
void OpenPainting(ScenePlayer& player)
{
    // The player must hold both eyes, and they must go in first: Target_OpenPicture isn't shown
    // until the second one is set.
    player.Apply(kLeftEye, "eye_target");
    player.Apply(kRightEye, "eye_target");
    player.Do("Target_OpenPicture");
}

// The buttons are named by widget and not by digit: b7, b8, b9 and b4 enter 1, 0, 8 and 4.
void Press(ScenePlayer& player, std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view button : buttons)
        player.Do(button);
}

TEST(Screen_4_6G1, BothEyesOpenThePaintingAndTheNumberOneZeroEightFourTheDoor)
{
    ScenePlayer player(Screen_4_6G1, {.items = {kLeftEye, kRightEye, "inventory_stool"}, .without = {Screen_4_1}});
    EXPECT_EQ(Display(), "____");
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.Do("painting");
    EXPECT_TRUE(player.Says("I need to open it again, do I? It’s so good"));
    player.Do("eye_target");
    EXPECT_TRUE(player.Says("The eyes are missing."));
    // The keypad is behind the painting.
    EXPECT_FALSE(player.CanClick("b7"));

    player.Apply("inventory_stool", "eye_target");
    EXPECT_TRUE(Has("inventory_stool"));
    // The refused stool changes nothing: an eye is still held, so the hint points to the place
    // where it goes.
    EXPECT_TRUE(player.Hints("eye_target", kSpent, "I have found the eye I could use here..."));
    player.Apply(kRightEye, "eye_target");
    EXPECT_FALSE(Has(kRightEye));
    EXPECT_TRUE(Widget("eye_r").IsShown());
    EXPECT_FALSE(Widget("eye_l").IsShown());
    // One eye isn't enough to open the painting, whichever goes in first.
    EXPECT_FALSE(Widget("Target_OpenPicture").IsShown());
    player.Apply(kLeftEye, "eye_target");
    EXPECT_TRUE(Widget("eye_l").IsShown());
    EXPECT_FALSE(Widget("eye_target").IsShown());
    EXPECT_TRUE(Widget("Target_OpenPicture").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_4_6G1));
    EXPECT_TRUE(player.Hints("Target_OpenPicture", kSpent));

    player.Do("Target_OpenPicture");
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 1);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    EXPECT_TRUE(player.HasWork(Screen_4_6G1));
    // At the keypad the hint doesn't give the number away; it points to the way out and keeps its
    // charge.
    EXPECT_TRUE(player.Hints("target_back", kFree));
    EXPECT_EQ(player.SavedNames(), "m_bEyeLeft m_bEyeRight m_bPictureOpen m_fSkipPassedTime open code_on_paper");

    Press(player, {"b7", "b8", "b9"});
    EXPECT_EQ(Display(), "108_");
    // The last digit is clicked on its own so that the solved state can be checked before the
    // scene leaves for Screen_4_6.
    player.Click("b4");
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 2);
    EXPECT_EQ(Display(), "1084");
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // Solving clears the rules text along with the skip, so neither is left behind for the next
    // scene.
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_FALSE(player.HasWork(Screen_4_6G1));
    EXPECT_EQ(player.CursorOver("b7"), CursorKind::Arrow);
    player.WaitFor(Screen_4_6);
    EXPECT_TRUE(FlagOf(Screen_4_6, "m_bDoorOpened"));
}

TEST(Screen_4_6G1, AWrongNumberStaysUntilTheNextPressWhichBeginsANewOne)
{
    ScenePlayer player(Screen_4_6G1, {.items = {kLeftEye, kRightEye}, .without = {Screen_4_6}});
    OpenPainting(player);
    Press(player, {"b0", "b1", "b2", "b3"});
    EXPECT_EQ(Display(), "9532");
    // A wrong number brings one of two remarks, and the test accepts either.
    EXPECT_TRUE(player.Says("This world is a mirror reflection of reality.")
                || player.Says("There is a prompt about number to enter in this house for sure."));
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 1);
    // Upside down it is no better.
    Press(player, {"b4", "b9", "b8", "b7"});
    EXPECT_EQ(Display(), "4801");
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 1);
    // The four wrong digits are cleared by this press, and its own digit, 6, takes the first
    // place.
    player.Do("b5");
    EXPECT_EQ(Display(), "6___");
    // This fills the number up as 6108, which is wrong, so the first b7 of the next row starts
    // again and 1084 is entered whole.
    Press(player, {"b7", "b8", "b9"});
    EXPECT_EQ(Display(), "6108");
    Press(player, {"b7", "b8", "b9", "b4"});
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 2);
}

// The scene lives on between visits, but the digits entered are not kept.
TEST(Screen_4_6G1, EachVisitBeginsWithAnEmptyNumberAndTheSkipWaitGoesOn)
{
    ScenePlayer player(Screen_4_6G1, {.items = {kLeftEye, kRightEye}, .without = {Screen_4_6}});
    OpenPainting(player);
    Press(player, {"b7", "b8"});
    player.LetTimePass(30);
    player.Go("target_back", Screen_4_6);
    // Skipping belongs to the open puzzle, so it is switched off on leaving and on again on
    // return, with the time already waited kept.
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    ScenePlayer::JumpTo(Screen_4_6G1);
    player.Settle();
    EXPECT_EQ(Display(), "____");
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    // At least 30 and not exactly 30, since playing the steps around the wait may take time as
    // well.
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 30);
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), kRules);
    // Three more digits would have made the number before.
    Press(player, {"b9", "b4", "b7"});
    // The digits 8, 4 and 1 fill the first three places, so nothing is left of the 1 and 0 entered
    // before leaving.
    EXPECT_EQ(Display(), "841_");

    player.Restart();
    EXPECT_EQ(Display(), "____");
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 30);
    Press(player, {"b7", "b8", "b9", "b4"});
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 2);
}

TEST(Screen_4_6G1, TheSkipEntersTheNumberAndLeadsBackAsTheNumberDoes)
{
    ScenePlayer player(Screen_4_6G1, {.items = {kLeftEye, kRightEye}, .without = {Screen_4_1}});
    OpenPainting(player);
    // Leaves a 2 in the first place, so the skip has to replace a number already begun and not
    // just fill an empty one.
    player.Do("b3");
    player.SkipPuzzle();
    EXPECT_EQ(ProgressOf(Screen_4_6G1), 2);
    EXPECT_EQ(Display(), "1084");
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    player.WaitFor(Screen_4_6);
    EXPECT_TRUE(FlagOf(Screen_4_6, "m_bDoorOpened"));

    // Come back to in the two seconds, it sends the player back again.
    ScenePlayer::JumpTo(Screen_4_6G1);
    player.Settle();
    // Progress is already 2 on this visit, so there is nothing to skip, though the painting still
    // answers a click until the scene leaves.
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.Do("painting");
    EXPECT_TRUE(player.Says("I need to open it again"));
    player.WaitFor(Screen_4_6);
}

// Before the painting is open, the tower of the chapter before already counts as a reason to come.
TEST(Screen_4_6G1, ThereIsWorkWhileAnEyeIsAtHandOrTheTowerIsSolvedAndUntilTheNumberIsIn)
{
    const FieldValue towerSolved{Screen_2_7G2, "m_iCurState", 1};
    const FieldValue leftIn{Screen_4_6G1, "m_bEyeLeft", 1};
    const FieldValue rightIn{Screen_4_6G1, "m_bEyeRight", 1};
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        bool hasWork;
    };
    // A held eye counts only while its place is empty, so the left eye with m_bEyeLeft set gives
    // no work. Both eyes set do, since the painting can then be opened. The solved tower counts no
    // longer once m_bPictureOpen is set, and progress 2 overrides both the tower and a held eye.
    const Case cases[] = {
        {{}, {}, false},
        {{kLeftEye}, {}, true},
        {{kLeftEye}, {leftIn}, false},
        {{}, {towerSolved}, true},
        {{}, {leftIn, rightIn}, true},
        {{}, {towerSolved, {Screen_4_6G1, "m_bPictureOpen", 1}}, false},
        {{}, {{Screen_4_6G1, "m_iCurState", 1}}, true},
        {{kLeftEye}, {towerSolved, {Screen_4_6G1, "m_iCurState", 2}}, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_6G1, {.items = c.items, .fields = c.fields, .without = {Screen_4_6}});
        EXPECT_EQ(player.HasWork(Screen_4_6G1), c.hasWork) << c.items.size() << " " << c.fields.size();
    }
}

} // namespace
} // namespace Testing
