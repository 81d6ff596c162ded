/*
 * Plays the picture lock of Screen_2_2G1: two eyes open the picture, and a four-digit code on its
 * keypad opens the lock and leads back to Screen_2_2. Each test starts a ScenePlayer from a given
 * situation, acts through it, then reads widgets, fields and the hint manager. The progress
 * checked is 0 before the code is found, 1 while it can be entered and 2 once the lock is open;
 * skip mode is on at 1 and off at 0 and 2.
 */
#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/stage/Stage.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kLeftEye = "inventory_eye_l";
constexpr const char* kRightEye = "inventory_eye_r";
const FieldValue kCodeFound{Screen_2_7G2, "m_iCurState", 1};

// A widget counts as painted when the top byte of its colour, the alpha, is not zero: 0xFF000000
// gives 255, 0x00FFFFFF gives 0. Base 0 lets the prefix of the text choose between hexadecimal and
// decimal.
bool IsPainted(const std::string& widget)
{
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

// What the four places show, "-" for an empty one.
std::string Display()
{
    std::string shown;
    for (int place = 1; place <= 4; ++place) {
        char digit = '-';
        for (int value = 0; value <= 9; ++value) {
            const std::string name = "n" + std::to_string(place) + "_" + std::to_string(value);
            if (IsPainted(name))
                digit = char('0' + value);
        }
        // The empty mark of a place must be painted exactly when none of its ten digits is, so a
        // place showing both or neither fails here.
        EXPECT_NE(IsPainted("nx" + std::to_string(place)), digit != '-') << place;
        shown += digit;
    }
    return shown;
}

// Takes button numbers, not digits. The two differ on this keypad: buttons 1, 2, 3, 4 show 5324,
// and the right code 4801 is typed as 4, 9, 8, 7.
void Press(ScenePlayer& player, std::initializer_list<int> buttons)
{
    for (const int button : buttons)
        player.Do("b" + std::to_string(button));
}

TEST(Screen_2_2G1, TheEyesOpenThePictureAndTheCodeByTouchOpensTheLock)
{
    ScenePlayer player(Screen_2_2G1, {.items = {kLeftEye, kRightEye}, .fields = {kCodeFound}, .without = {Screen_2_2}});
    EXPECT_TRUE(player.Says("Here we goes..."));
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 1);
    player.Do("eye_target");
    EXPECT_TRUE(player.Says("The eyes are missing."));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("eye_target", kSpent, "I have found the eye I could use here..."));
    // One eye is not enough, whichever goes in first: the picture can be opened only after the
    // second.
    player.Apply(kRightEye, "eye_target");
    EXPECT_FALSE(Widget("Target_OpenPicture").IsShown());
    player.Apply(kLeftEye, "eye_target");
    EXPECT_TRUE(player.Hints("Target_OpenPicture", kSpent));
    player.Do("Target_OpenPicture");
    EXPECT_TRUE(FlagOf(Screen_2_2G1, "m_bPictureOpen"));
    EXPECT_TRUE(player.Hints("target_back", kFree));

    Press(player, {1, 2, 3, 4});
    EXPECT_EQ(Display(), "5324");
    // A fifth press clears the full but wrong code and becomes the first digit of a new one, so
    // the three presses below complete 4801.
    Press(player, {4});
    EXPECT_EQ(Display(), "4---");
    Press(player, {9, 8, 7});
    EXPECT_EQ(Display(), "4801");
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 2);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    // The typed digits are not among the saved names, which is why a restart empties the display
    // in a later test.
    EXPECT_EQ(player.SavedNames(), "m_bEyeLeft m_bEyeRight m_bPictureOpen m_fSkipPassedTime open code_on_paper");
    EXPECT_FALSE(player.HasWork(Screen_2_2G1));
    player.WaitFor(Screen_2_2);
    EXPECT_TRUE(player.Items().empty());
}

TEST(Screen_2_2G1, APictureOpenedJustAfterTheSkipLeavesTheLockSolved)
{
    ScenePlayer player(Screen_2_2G1, {.items = {kLeftEye, kRightEye}, .fields = {kCodeFound}, .without = {Screen_2_2}});
    player.Apply(kLeftEye, "eye_target");
    player.Apply(kRightEye, "eye_target");
    player.SkipPuzzle();
    // The picture is still closed when the skip solves the lock. Opening it now must not set the
    // progress back to 1 and ask for the code again.
    player.WaitUntil("the lock to open", [] { return ProgressOf(Screen_2_2G1) == 2; });
    player.Click("Target_OpenPicture");
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 2);
    EXPECT_EQ(Display(), "4801");
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.WaitFor(Screen_2_2);
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 2);
}

TEST(Screen_2_2G1, BeforeTheCodeIsFoundTheKeypadOnlyWondersAndTheSkipWaits)
{
    ScenePlayer player(Screen_2_2G1, {.fields = {{Screen_2_2G1, "m_bEyeLeft"}, {Screen_2_2G1, "m_bEyeRight"}}});
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.HasWork(Screen_2_2G1));
    player.Do({"Target_OpenPicture", "b4"});
    EXPECT_TRUE(player.Says("What's the right code?"));
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 0);
    // Opening the picture was the last thing to do here without the code, so the screen has no
    // work left and the hint points back.
    EXPECT_FALSE(player.HasWork(Screen_2_2G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    player.Do("painting");
    EXPECT_TRUE(player.Says("I know, that such old houses"));
}

TEST(Screen_2_2G1, TheCodeEntryGoesOnAfterARestartWithoutItsDigits)
{
    ScenePlayer player(
        Screen_2_2G1,
        {.fields = {kCodeFound, {Screen_2_2G1, "m_bEyeLeft"}, {Screen_2_2G1, "m_bEyeRight"}}, .without = {Screen_2_2}});
    player.Do("Target_OpenPicture");
    EXPECT_TRUE(player.HasWork(Screen_2_2G1));
    Press(player, {4, 9});
    EXPECT_EQ(Display(), "48--");

    player.Restart();
    // The digits are lost, but the stage is not: skip mode and the final action show that the code
    // can still be entered.
    EXPECT_EQ(Display(), "----");
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "I need to enter right code...");
    player.SkipPuzzle();
    player.WaitFor(Screen_2_2);
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 2);
}

// A game saved in the moments before the opened lock returned to the hall.
TEST(Screen_2_2G1, AnOpenedLockChimesAgainAndReturnsToTheHall)
{
    ScenePlayer player(Screen_2_2G1, {.fields = {{Screen_2_2G1, "m_iCurState", 2}}, .without = {Screen_2_2}});
    EXPECT_TRUE(player.Hears(Sound::TaskDone) || player.Hears(Sound::TaskDone1) || player.Hears(Sound::TaskDone2));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.WaitFor(Screen_2_2);
}

// The lock can be skipped without the eyes, which stay for later. A skip that was ready stays ready however soon after
// a start the lock is left again.
TEST(Screen_2_2G1, AReadySkipStaysReadyAndLeavesTheEyesInTheBag)
{
    ScenePlayer player(Screen_2_2G1, {.items = {kLeftEye, kRightEye}, .fields = {kCodeFound}, .without = {Screen_2_2}});
    player.LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
    player.GoBack(Screen_2_2);
    player.Restart();
    player.JumpTo(Screen_2_2G1);
    player.Settle();
    // The clock must still be below the recharge time here. Otherwise the skip could have become
    // ready again by waiting, and the click below would not show that its readiness was kept.
    ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
    player.GoBack(Screen_2_2);
    player.Restart();
    player.JumpTo(Screen_2_2G1);
    player.Settle();
    player.Click("GAMEMENU_hint_skip");
    EXPECT_EQ(ProgressOf(Screen_2_2G1), 2);
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kLeftEye, kRightEye}));
}

} // namespace
} // namespace Testing
