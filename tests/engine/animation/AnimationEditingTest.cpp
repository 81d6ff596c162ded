/*
 * Drives the animation editor through broadcast messages and checks the timeline that results. The
 * fixture puts the engine in editor mode, hooks Listen into the layout manager and switches
 * recording on, so that setting a property of the door makes or changes a key at the current
 * frame. Listen gathers the answers in two globals that outlive a test, so they have to be cleared
 * before they are used: Keys does it for the key list, and a test that counts changes does it for
 * the counter.
 */
#include "engine/animation/AnimationManager.h"
#include "engine/hxMessage.h"
#include "tests/support/EngineStage.h"

#include <gtest/gtest.h>

namespace {

using Code = hxMessageCode;

// What the editor has heard.
std::string gKeys;
int gChanges;

int Listen(const hxMessage* message, int, const char*)
{
    // The comparison adds 1 for a change and 0 for other messages.
    gChanges += message->code == Code::AnimationChanged;
    if (message->code == Code::AnimationKey) {
        const auto key = message->As<hxAnimationKeyMessage>();
        // A selected step key at frame 20 comes out as "20s* ", a plain one as "20 ".
        gKeys += std::to_string(key.frame) + (key.flags & AnimationKey::kStep ? "s" : "")
                 + (key.flags & AnimationKey::kSelected ? "* " : " ");
    }
    return 0;
}

struct AnimationEditing : testing::Test, Testing::EngineStage {
    AnimationEditing()
        : EngineStage({.editorMode = true})
    {
        // By now the door exists, since members are initialised before the constructor body runs.
        // Adding it is therefore neither heard nor recorded.
        gHxLayoutManager->EditorHook() = Listen;
        hxBroadcast(hxFlagMessage{{Code::SetRecording}, 1});
    }

    static void GoTo(int frame) { hxBroadcast(hxSetFrameMessage{{Code::SetFrame}, frame, 0, 1}); }
    static void Edit(Code code, const char* property, int first = 0, int second = 0)
    {
        hxBroadcast(hxTrackRangeMessage{{{code}, "door", property}, first, second});
    }
    static void Select(int from, int to, bool toggle)
    {
        hxBroadcast(hxSelectKeysMessage{{Code::SelectKeys}, "door", from, to, toggle});
    }
    static std::string Keys()
    {
        // The broadcast returns after the hook has been called for the keys, so the string is
        // complete on the next line.
        gKeys.clear();
        hxBroadcast(hxWidgetKeysMessage{{Code::ListKeys}, "door"});
        return gKeys;
    }

    // A fresh animation in which "Left" is ten times the frame at each of these, and at frame 0.
    void Record(std::initializer_list<int> frames)
    {
        hxBroadcast(Code::NewAnimation);
        // The key at 0 must appear whatever Left was before, hence the forced report. There is no
        // GoTo(0): the table test records again after ending at frame 20 and still expects a key
        // at 0.
        door.SetPropertyByName("Left", "0", hxPropertyFlag::kForceReport);
        for (const int frame : frames) {
            GoTo(frame);
            door.SetPropertyIntByName("Left", frame * 10);
        }
    }

    hxWidget& door = Add("Bitmap", "door");
};

TEST_F(AnimationEditing, RecordedChangesAreSavedAndLoadedWithoutTheirSelection)
{
    Record({20});
    gChanges = 0;
    // The current frame is still 20, so this rewrites the value of the key there from 200 to 100.
    // No key appears or moves, and no change is announced.
    door.SetPropertyByName("Left", "100");
    door.SetPropertyByName("Image", "text is not keyed");
    EXPECT_EQ(gChanges, 0);
    Select(20, 20, false);
    EXPECT_EQ(Keys(), "0 20* ");

    hxBroadcast(hxSetRangesMessage{{Code::SetRanges}, 10, 50, 0, 20});
    EXPECT_EQ(hxBroadcast(hxPathMessage{{Code::SaveAnimation}, "door.xml"}), 1);
    EXPECT_EQ(hxBroadcast(hxPathMessage{{Code::LoadAnimation}, "missing.xml"}), 2);
    EXPECT_EQ(Keys(), "");
    EXPECT_EQ(hxBroadcast(hxPathMessage{{Code::LoadAnimation}, "door.xml"}), 1);
    // The file gives 100 * 15 / 20 = 75, so the key at 0 is still in effect. The list leaves it
    // out because the saved ranges, which begin at 10, came back too.
    GoTo(15);
    EXPECT_EQ(door.GetLeft(), 75);
    EXPECT_EQ(Keys(), "20 ");
}

TEST_F(AnimationEditing, CommandsOnTheTimeline)
{
    const struct {
        Code code;
        const char* property;
        int first, second;
        const char* keys;
    } cases[] = {
        {Code::DeleteKeys, "Left", 10, 13, "0 5 14 20 "},
        {Code::DeleteKeys, "*", 20, 10, "0 5 10 14 20 "},
        {Code::DeleteKeys, "*", 0, 99, ""},
        {Code::InsertTime, "Left", 10, 5, "0 5 15 19 25 "},
        {Code::InsertTime, "Left", 10, -5, "0 5 9 15 "},
        {Code::DeleteTime, "*", 10, 5, "0 5 15 "},
        {Code::SetStepKey, "Left", 0, 0, "0 5 10 14 20s "},
    };
    for (const auto& [code, property, first, second, keys] : cases) {
        Record({5, 10, 14, 20});
        gChanges = 0;
        // Top has no track, so this must not count as a change. The single change expected below
        // belongs to the second call.
        Edit(code, "Top", first, second);
        Edit(code, property, first, second);
        EXPECT_EQ(Keys(), keys);
        EXPECT_EQ(gChanges, 1);
    }
}

TEST_F(AnimationEditing, AStepKeyBetweenKeysTakesTheValueThere)
{
    Record({10, 20});
    GoTo(4);
    // The line from 0 to 100 over ten frames passes 40 at frame 4. The new key takes that value
    // and holds it until 10.
    Edit(Code::SetStepKey, "*");
    GoTo(9);
    EXPECT_EQ(door.GetLeft(), 40);

    GoTo(4);
    Edit(Code::ClearStepKey, "*");
    EXPECT_EQ(Keys(), "0 4 10 20 ");
    door.SetPropertyByName("Left", "100");
    // Frames 4 and 10 now both hold 100, so only a curve that overshoots between them exceeds 100
    // at frame 5.
    Edit(Code::SetInterpolation, "Left", int(Interpolation::Cubic));
    GoTo(5);
    EXPECT_GT(door.GetLeft(), 100);
}

TEST_F(AnimationEditing, SelectedKeysStopShortOfTheOthers)
{
    Record({5, 10, 15});
    Select(0, 10, false);
    // Toggling takes frame 0 out again, which leaves 5 and 10 selected.
    Select(0, 0, true);
    // The group keeps its spacing and stops one frame short of the unselected key at 15, so 10
    // becomes a shift of 4. The way back is likewise cut to 8 by the key at 0.
    hxBroadcast(hxMoveKeysMessage{{Code::MoveSelectedKeys}, 10});
    EXPECT_EQ(Keys(), "0 9* 14* 15 ");
    hxBroadcast(hxMoveKeysMessage{{Code::MoveSelectedKeys}, -100});
    EXPECT_EQ(Keys(), "0 1* 6* 15 ");
}

} // namespace
