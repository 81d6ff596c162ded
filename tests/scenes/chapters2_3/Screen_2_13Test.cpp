/*
 * Checks the room behind the door: the mirror, which only ever draws a remark, and the key, which
 * is the one thing to take. Whether Jason shows in the mirror is decided by the saved fields of
 * two other scenes, which the tests set in advance.
 */
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr TAnimationRef kJasonInMirror{"screen\\Screen2_13\\mirror2_13.xml"};
const FieldValue kMirrorCleaned{Screen_2_1, "m_bRagUsed", 1};
const FieldValue kMirrorWorldDone{Screen_4_1, "m_iCurState", 1};
const FieldValue kDoorOpened{Screen_2_12, "m_bDoorOpened", 1};

TEST(Screen_2_13, TheKeyIsTakenAndTheMirrorOnlySpeaks)
{
    ScenePlayer player(Screen_2_13,
                       {.items = {"inventory_rope_2_10"}, .fields = {kDoorOpened}, .without = {Screen_1_10}});
    EXPECT_TRUE(HasTask("task_loc2_13_p2"));
    player.Do("Target_mirror");
    EXPECT_TRUE(player.Says("O, my God! Jason, what's going on?"));
    // Whatever is held, which then goes back.
    player.Apply("inventory_rope_2_10", "Target_mirror");
    EXPECT_TRUE(player.Says("O, my God! Jason, what's going on?"));
    EXPECT_TRUE(Has("inventory_rope_2_10"));

    EXPECT_TRUE(player.Hints("key_2_10g2", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_2_13));
    player.Do("key_2_10g2");
    EXPECT_TRUE(Has("inventory_key_2_10g2"));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_2_13));

    player.Restart();
    EXPECT_FALSE(player.CanClick("key_2_10g2"));
    EXPECT_TRUE(player.HintsNothingToDo());
    // The key is the only thing this scene saves; the talk at the mirror leaves no trace.
    EXPECT_EQ(player.SavedNames(), "m_bKeyTaken");
    player.Go("target_back", Screen_2_12);
}

TEST(Screen_2_13, JasonShowsInTheMirrorFromItsCleaningUntilTheMirrorWorldIsDone)
{
    struct Case {
        std::vector<FieldValue> fields;
        bool shows;
    };
    // The cleaned mirror brings him and the finished mirror world takes him away again, so the
    // last case needs both fields to show that the second one wins.
    const Case cases[] = {
        {{}, false},
        {{kMirrorCleaned}, true},
        {{kMirrorCleaned, kMirrorWorldDone}, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_2_13, {.fields = c.fields, .without = {Screen_2_1, Screen_4_1}});
        EXPECT_EQ(kJasonInMirror.IsPlaying(), c.shows);
    }
}

} // namespace
} // namespace Testing
