/*
 * Plays the zodiac lock from an empty lock to the key and the return to Screen_4_4. Pieces are
 * applied to Target_Blocker, m_iZodiacSetCnt counts them, and progress goes from 0 to 2 with the
 * fourth and to 3 when the key is taken. The tests restart the scene at several of these stages,
 * since the count, the slots and the waiting key must come back from the saved game, while the
 * timed return must not.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kCancer = "inventory_z_cancer";
constexpr const char* kScorpio = "inventory_z_scorpio";
constexpr const char* kCemini = "inventory_z_cemini";
constexpr const char* kSacittarius = "inventory_z_sacittarius";
// The order matters: a tester's inventory is compared with this list element by element.
const std::vector<std::string> kPieces = {kCancer, kScorpio, kCemini, kSacittarius};

// Once the animations have ended.
bool IsPainted(ScenePlayer& player, const std::string& widget)
{
    // Settling first keeps a running animation from giving a passing colour. Base 0 lets stoul
    // take the number's base from its prefix, and the shift leaves the bits above the low 24:
    // 0x00FFFFFF gives 0, not painted, and 0xFF000000 gives 255, painted.
    player.Settle();
    return std::stoul(Widget(widget).GetText("Color"), nullptr, 0) >> 24 != 0;
}

// The piece of that slot shows in the lock.
bool ShowsInSlot(ScenePlayer& player, int slot)
{
    return IsPainted(player, "piece_z" + std::to_string(slot));
}

TEST(Screen_4_4G2, TheFourthZodiacPieceOpensTheLockOnTheKeyAndTakingItLeadsBack)
{
    ScenePlayer player(
        Screen_4_4G2, {.items = {kCancer, kScorpio, kCemini, kSacittarius, "inventory_glue"}, .without = {Screen_4_4}});
    // The lock offers no skip and no rules, and so the bar gives no way back either: only "Target_Back" leads out.
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_FALSE(GetInventory().CanGoBackNow());
    EXPECT_EQ(player.CursorOver("Target_Blocker"), CursorKind::Action);
    EXPECT_TRUE(Widget("puzzle3b_center_highlighted").IsShown());
    EXPECT_FALSE(player.CanClick("puzzle3b__key"));
    // An empty-handed click only brings the remark. The glue is a wrong item: it stays in the
    // inventory and the count stays 0.
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("A few symbols are missing."));
    player.Apply("inventory_glue", "Target_Blocker");
    EXPECT_TRUE(Has("inventory_glue"));
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacSetCnt"), 0);

    // Three pieces leave the inventory but progress stays 0, as the lock reports nothing until it
    // is complete.
    player.Apply(kScorpio, "Target_Blocker");
    player.Apply(kCemini, "Target_Blocker");
    player.Apply(kCancer, "Target_Blocker");
    EXPECT_FALSE(Has(kCemini));
    EXPECT_EQ(ProgressOf(Screen_4_4G2), 0);

    // Three pieces survive a restart, each in its own slot.
    player.Restart();
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacSetCnt"), 3);
    // Scorpio, cemini and cancer fill slots 2, 3 and 7 between them; slot 8 stays empty for
    // sacittarius.
    EXPECT_TRUE(ShowsInSlot(player, 2));
    EXPECT_TRUE(ShowsInSlot(player, 3));
    EXPECT_TRUE(ShowsInSlot(player, 7));
    EXPECT_FALSE(ShowsInSlot(player, 8));
    EXPECT_FALSE(HasTask("task_loc4_basement_p2"));
    // The bolt is still painted with three pieces in; the next test finds it gone after the
    // fourth.
    EXPECT_TRUE(IsPainted(player, "lock_bolt"));

    // The fourth piece does everything at once: progress 2, the task, and the blocker and the
    // highlighted centre hidden, which leaves the key free to click.
    player.Apply(kSacittarius, "Target_Blocker");
    EXPECT_EQ(ProgressOf(Screen_4_4G2), 2);
    EXPECT_TRUE(ShowsInSlot(player, 8));
    EXPECT_TRUE(HasTask("task_loc4_basement_p2"));
    EXPECT_FALSE(Widget("Target_Blocker").IsShown());
    EXPECT_FALSE(Widget("puzzle3b_center_highlighted").IsShown());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    // All four pieces are used up, so only the glue that was refused is left.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_glue"}));
    // The key waits, also after a restart, and is work although no piece is left.
    player.Restart();
    EXPECT_FALSE(Widget("Target_Blocker").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_4_4G2));
    EXPECT_TRUE(player.Hints("puzzle3b__key", kSpent));

    player.Click("puzzle3b__key");
    EXPECT_TRUE(Has("inventory_key_2"));
    EXPECT_EQ(ProgressOf(Screen_4_4G2), 3);
    EXPECT_FALSE(player.HasWork(Screen_4_4G2));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    // After 1.8 s the scene must not have changed yet; WaitFor then lets the return happen.
    player.Wait(1800);
    EXPECT_EQ(GetCurrentState(), Screen_4_4G2);
    player.WaitFor(Screen_4_4);
}

// A tester is given the four pieces, which are those that the lock takes.
TEST(Screen_4_4G2, ThePiecesGoInInAnyOrderAndOnlyTheFourthOpens)
{
    // These orders end with cancer and scorpio, and the test above ends with sacittarius, so the
    // opening cannot hang on one particular piece being last.
    const std::vector<std::vector<std::string>> orders = {
        {kSacittarius, kCemini, kScorpio, kCancer},
        {kCemini, kSacittarius, kCancer, kScorpio},
    };
    for (const std::vector<std::string>& order : orders) {
        ScenePlayer player(Screen_4_4G2,
                           {.difficulty = Difficulty::Professional, .without = {Screen_4_4}, .isTester = true});
        EXPECT_EQ(player.Items(), kPieces);
        for (size_t placed = 0; placed < order.size(); ++placed) {
            // Checked before each piece, so with 0, 1, 2 and 3 placed progress is 0; the check for
            // 2 comes after the loop.
            EXPECT_EQ(ProgressOf(Screen_4_4G2), 0) << order.front() << placed;
            player.Apply(order[placed], "Target_Blocker");
            EXPECT_FALSE(Has(order[placed]));
        }
        EXPECT_EQ(ProgressOf(Screen_4_4G2), 2) << order.front();
        EXPECT_FALSE(IsPainted(player, "lock_bolt"));
        EXPECT_TRUE(player.CanClick("puzzle3b__key"));
    }
}

TEST(Screen_4_4G2, HintsPointAtTheLockWhileAPieceIsAtHandAndOtherwiseTheWayBack)
{
    struct Case {
        std::vector<std::string> items;
        bool atLock;
    };
    // One piece is enough to make the lock work for the player, whichever it is; an empty
    // inventory or the glue alone sends the hint to the way back.
    const Case cases[] = {
        {{}, false},
        {{"inventory_glue"}, false},
        {{kCancer}, true},
        {{kSacittarius}, true},
        {{kScorpio, kCemini}, true},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_4G2, {.items = c.items, .without = {Screen_4_4}});
        EXPECT_EQ(player.HasWork(Screen_4_4G2), c.atLock) << c.items.size();
        if (c.atLock)
            EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "I should set found zodiac puzzle here..."));
        else
            EXPECT_TRUE(player.Hints("Target_Back", kFree));
    }
    // Pieces held once the lock is open are no work here.
    ScenePlayer player(Screen_4_4G2,
                       {.items = {kCancer}, .fields = {{Screen_4_4G2, "m_iCurState", 3}}, .without = {Screen_4_4}});
    // The scene starts at progress 3 with cancer still held, which at progress 0 would count as
    // work.
    EXPECT_FALSE(player.HasWork(Screen_4_4G2));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
}

// The fields of the lock's code go into the saved game as they were, though nothing steers by them.
TEST(Screen_4_4G2, TheSavedGameCarriesTheCodeFieldsUntouched)
{
    ScenePlayer player(Screen_4_4G2, {.items = {kCancer}, .without = {Screen_4_4}});
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime m_iZodiacSetCnt m_iZodiacSeqCnt m_iZodiacPressSeqCnt "
                                   "m_iZodiacCodeCnt m_iZodiacCode0 m_iZodiacCode1 m_iZodiacCode2 m_iZodiacCode3 "
                                   "m_iZodiacCode4 m_iZodiacCode5 m_iZodiacCode6 m_iZodiacCode7 open insert_z2 "
                                   "insert_z3 insert_z7 insert_z8");
    // The starting values, 2 and 0, differ from the 5 and 9 put in below, so a field that was
    // reset on loading would show.
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacSeqCnt"), 2);
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacCode5"), 0);

    player.RestartWith({{"m_iZodiacSeqCnt", "5"}, {"m_iZodiacCode5", "9"}, {"m_iZodiacCodeCnt", "3"}});
    // Placing a piece and restarting again makes the scene save after real play: the set count
    // moves to 1 while the code fields keep the values they were given.
    player.Apply(kCancer, "Target_Blocker");
    player.Restart();
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacSetCnt"), 1);
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacSeqCnt"), 5);
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacCode5"), 9);
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacCodeCnt"), 3);
    // This field was not among the changed ones and stays 0.
    EXPECT_EQ(FieldOf(Screen_4_4G2, "m_iZodiacPressSeqCnt"), 0);
}

// The return is not saved: a game saved in those two seconds stays here until the player leaves.
TEST(Screen_4_4G2, TheReturnAfterTheKeyIsNotSaved)
{
    ScenePlayer player(Screen_4_4G2, {.items = kPieces, .without = {Screen_4_4}});
    for (const std::string& piece : kPieces)
        player.Apply(piece, "Target_Blocker");
    player.Click("puzzle3b__key");
    // Restarted straight after the click, while the return is still pending.
    player.Restart();
    // Twice the usual two seconds, enough for a return that had survived the restart to show
    // itself. Progress 3 and the key are kept, and Target_Back still leads out.
    player.Wait(4000);
    EXPECT_EQ(GetCurrentState(), Screen_4_4G2);
    EXPECT_EQ(ProgressOf(Screen_4_4G2), 3);
    EXPECT_TRUE(Has("inventory_key_2"));
    player.Go("Target_Back", Screen_4_4);
}

} // namespace
} // namespace Testing
