/*
 * Tests the hall Screen_2_1, where the altar behind target_zoom_2 takes skulls and candles, the
 * mirror behind target_zoom_1 is cleaned with the rag, and the lighter then opens the way to
 * Screen_4_1. One test plays this whole chain; others plant saved fields such as kChapter2Begun
 * and kFireLit to start further along it. The last ones leave, quit or load in the middle of a
 * step and check that its task and its follow-up are not lost. Results are read from widgets,
 * tasks, hints and saved flags.
 */
#include "engine/layout/hxLayoutManager.h"
#include "game/play/Inventory.h"
#include "game/play/ZoomScreenFrame.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kRag = "inventory_rag1_2_01z1";
constexpr const char* kCandles = "inventory_candles";
constexpr const char* kLighter = "inventory_lighter";
// The index is the skull's place on the altar: entry 0 sets m_bSkullSet0 and paints zoom2_skull1.
// Changing the order here would break the checks that rely on it.
const std::vector<std::string> kSkulls = {"inventory_skull2_06", "inventory_skull2_03_z2", "inventory_skull2_09",
                                          "inventory_skull1_03z", "inventory_skull3_4"};
// This and kFireLit together decide what an entry does. The fire alone sends the player on to
// Screen_4_1; with the mirror world done as well, the trailer plays and the player stays.
const FieldValue kMirrorWorldDone{Screen_4_1, "m_iCurState", 1};
const FieldValue kFireLit{Screen_2_1, "m_bLighterSet", 1};
constexpr TAnimationRef kBlood{"screen\\Screen2_01\\blood.xml"};

// The neighbours have no work, so that what is asked is the hall's own.
const std::vector<GameState> kNeighbours = {Screen_2_2, Screen_2_4, Screen_2_1G1, Screen_1_8};

std::vector<std::string> AllItems()
{
    std::vector<std::string> items = kSkulls;
    items.insert(items.end(), {kRag, kCandles, kLighter});
    return items;
}

TEST(Screen_2_1, TheFirstVisitShowsTheFamilyOnceAndGivesTheBarBack)
{
    // kChapter2Begun is left out here, so the entry plays the opening. It has run to its end when
    // the phase is 1, the bar is back and rolend is gone.
    ScenePlayer player(Screen_2_1, {.without = kNeighbours});
    EXPECT_EQ(ProgressOf(Screen_2_1), 1);
    EXPECT_TRUE(HasTask("task_loc2_14_p1"));
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_FALSE(Widget("rolend").IsShown());
    EXPECT_TRUE(player.CanClick("target_zoom_2"));

    // A second start must neither play the opening again nor leave the bar hidden.
    player.Restart();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_EQ(ProgressOf(Screen_2_1), 1);
}

TEST(Screen_2_1, TheRitualWantsTheSkullsThenTheCandlesThenACleanMirrorAndLeadsThroughIt)
{
    // Everything is carried from the beginning, so each refusal below comes from the order of the
    // steps and not from a missing thing.
    ScenePlayer player(Screen_2_1, {.items = AllItems(), .fields = {kChapter2Begun}, .without = kNeighbours});
    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    player.Do("target_zoom_2");
    EXPECT_TRUE(player.Hints("zoom2_eye_l", kSpent));
    player.Do("zoom2_eye_l");
    EXPECT_TRUE(Has("inventory_eye_l"));

    // Too early, the candles and the lighter only draw a remark. Both stay with the player, who
    // applies them again further down.
    player.Apply(kCandles, "zoom2_back");
    EXPECT_TRUE(player.Says("Not all skulls"));
    player.Apply(kLighter, "zoom2_back");
    EXPECT_TRUE(player.Says("There is nothing I can fire"));
    // In any order, each with its own place.
    for (const size_t skull : {3, 0, 4, 1, 2}) {
        EXPECT_TRUE(player.Hints("zoom2_back", kSpent, "The skull is missing"));
        player.Apply(kSkulls[skull], "zoom2_back");
        EXPECT_FALSE(Has(kSkulls[skull]));
        // Skull widgets count from 1 and the list from 0, so entry 3 belongs to zoom2_skull4.
        EXPECT_NE(Widget("zoom2_skull", int(skull) + 1).GetText("Color"), "0");
        // The end of the item's name also names a widget in the hall: inventory_skull2_06 becomes
        // s_scull2_06. The spelling scull belongs to the widget names.
        EXPECT_TRUE(
            Widget(std::string("s_scull") + kSkulls[skull].substr(std::string("inventory_skull").size())).IsShown());
    }
    EXPECT_TRUE(player.Hints("zoom2_back", kSpent, "The candles are missing"));
    player.Apply(kCandles, "zoom2_back");
    EXPECT_TRUE(player.Hints("zoom2_back", kSpent, "The lighter should be used"));
    // With skulls and candles in place but the mirror still dirty, the lighter is refused and must
    // not be used up.
    player.Apply(kLighter, "zoom2_back");
    EXPECT_TRUE(player.Says("How will I get in mirror world"));
    EXPECT_TRUE(Has(kLighter));

    // The altar's close-up has to go before the mirror in the hall can be reached.
    player.CloseCloseUp();
    player.Do("target_zoom_1");
    EXPECT_TRUE(player.Hints("zoom1_target_rag", kSpent, "The mirror is dirty"));
    player.Apply(kRag, "zoom1_target_rag");
    // Cleaning the glass closes the close-up without a click and brings the next task.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(HasTask("task_loc2_1_p2"));
    EXPECT_TRUE(player.Says("Oh my God, Jason"));
    player.Do("prizr_v_zerk");
    EXPECT_TRUE(player.Says("Jason! Is that you?"));

    // Only now, with the mirror clean, does the hint lead back to the altar, where the lighter
    // works and is used up.
    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
    player.Do("target_zoom_2");
    player.Use(kLighter, "zoom2_back");
    player.WaitFor(Screen_4_1);
    EXPECT_FALSE(Has(kLighter));
    // This task comes with the trailer after the return from the mirror world, so it must not be
    // there yet.
    EXPECT_FALSE(HasTask("task_loc5_1"));
}

TEST(Screen_2_1, TheWayThroughTheMirrorOpensAgainOnEveryEntryUntilTheMirrorWorldIsDone)
{
    ScenePlayer player(Screen_2_1, {.fields = {kChapter2Begun, kFireLit}, .without = kNeighbours});
    player.WaitFor(Screen_4_1);
    // A second entry in the same state must lead through the mirror again, as nothing has marked
    // the mirror world as done.
    player.JumpTo(Screen_2_1);
    player.WaitFor(Screen_4_1);
}

TEST(Screen_2_1, BackFromTheMirrorWorldTheTrailerPlaysOnceAndTheHallKeepsItsPicture)
{
    ScenePlayer player(Screen_2_1, {.fields = {kChapter2Begun, kFireLit, kMirrorWorldDone}, .without = kNeighbours});
    player.SkipTrailer();
    EXPECT_TRUE(HasTask("task_loc5_1"));
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_FALSE(Widget("Perehod1").IsShown());
    EXPECT_FALSE(Widget("s_fire").IsShown()); // as the picture has it

    // The trailer must not start again: after a short wait the bar is still there and the player
    // is still in the hall.
    player.Restart();
    player.Wait(500);
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_EQ(GetCurrentState(), Screen_2_1);
}

TEST(Screen_2_1, SparklesShowOnlyOnTheEasiestWayAndTheSolvedFountainBleeds)
{
    const FieldValue fountainSolved{Screen_2_1G1, "m_iCurState", 2};
    // The value is left out and FieldValue's default is used; the second case shows that it counts
    // as set, since the mirror's sparkle is gone.
    const FieldValue mirrorClean{Screen_2_1, "m_bRagUsed"};
    struct Case {
        Difficulty difficulty;
        std::vector<FieldValue> fields;
        bool fountainSparkles, mirrorSparkles, isFountainSolved;
    };
    // Sparkles need the easiest setting and an unfinished task. The blood and the closed entrance
    // to the fountain depend on the solved puzzle alone, as the last case shows on the hardest
    // setting.
    const Case cases[] = {
        {Difficulty::Casual, {}, true, true, false},
        {Difficulty::Casual, {fountainSolved, mirrorClean}, false, false, true},
        {Difficulty::Advanced, {}, false, false, false},
        {Difficulty::Professional, {fountainSolved}, false, false, true},
    };
    for (const Case& test : cases) {
        std::vector<FieldValue> fields = test.fields;
        fields.push_back(kChapter2Begun);
        ScenePlayer player(Screen_2_1, {.difficulty = test.difficulty, .fields = fields, .without = kNeighbours});
        // Adds the difficulty to the failure messages of this pass, which otherwise name only the
        // widget.
        SCOPED_TRACE(int(test.difficulty));
        EXPECT_EQ(Widget("Particle_game_1").IsShown(), test.fountainSparkles);
        EXPECT_EQ(Widget("Particle_mirror").IsShown(), test.mirrorSparkles);
        EXPECT_FALSE(Widget("Particle_Compass_rose").IsShown());
        EXPECT_EQ(kBlood.IsPlaying(), test.isFountainSolved);
        EXPECT_EQ(player.CanClick("target_minigame"), !test.isFountainSolved);
    }
}

// A trailer is not saved: one cut short by quitting plays again, and its task is not lost.
TEST(Screen_2_1, ATrailerCutShortByQuittingPlaysAgain)
{
    ScenePlayer player(Screen_2_1, {.fields = {kChapter2Begun, kFireLit, kMirrorWorldDone}, .without = kNeighbours});
    // The restart must fall into the running trailer, and the presence of PhraseWindow is the sign
    // that it has begun.
    player.WaitUntil("the trailer", [] { return gHxLayoutManager->TryFindWidget("PhraseWindow") != nullptr; });
    player.Restart();
    player.SkipTrailer();
    EXPECT_TRUE(HasTask("task_loc5_1"));
    EXPECT_FALSE(GetInventory().IsHudHidden());
}

// The lock of the next room can be passed without the eye, and the altar is out of reach once the fire burns.
TEST(Screen_2_1, AnEyeLeftOnTheAltarBeyondTheFireIsNoWork)
{
    // With the trailer already played, the entry is quiet. The eye was never taken, as
    // m_bEyeLTaken is not among the fields.
    ScenePlayer player(Screen_2_1,
                       {.fields = {kChapter2Begun, kFireLit, kMirrorWorldDone, {Screen_2_1, "m_bTrailerPlayed"}},
                        .without = kNeighbours});
    EXPECT_FALSE(player.HasWork(Screen_2_1));
    EXPECT_TRUE(player.HintsNothingToDo());
}

TEST(Screen_2_1, TheHintsSayWhatTheAltarStillWants)
{
    struct Case {
        std::vector<std::string> items;
        std::vector<FieldValue> fields;
        const char* widget;
        bool spent;
    };
    // An empty widget name stands for the state after the eye is taken, when the hint no longer
    // points into the altar and costs nothing. Carrying candles without skulls, or a lighter with
    // one skull set, changes nothing in that.
    const Case cases[] = {
        // Inside, the eye comes first; once it is taken, the altar says nothing of what the player lacks.
        {{}, {}, "zoom2_eye_l", kSpent},
        {{}, {}, "", kFree},
        {{kCandles}, {}, "", kFree},
        {{kLighter}, {{Screen_2_1, "m_bSkullSet0"}}, "", kFree},
    };
    for (const Case& test : cases) {
        std::vector<FieldValue> fields = test.fields;
        fields.push_back(kChapter2Begun);
        ScenePlayer player(Screen_2_1, {.items = test.items, .fields = fields, .without = kNeighbours});
        player.Do("target_zoom_2");
        // The eye must go first, or its own hint would hide the answer that this case asks for.
        if (!*test.widget)
            player.Do("zoom2_eye_l");
        if (*test.widget)
            EXPECT_TRUE(player.Hints(test.widget, test.spent)) << test.widget;
        else
            EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    }
    // With the eye still there but the altar shut, the way to it.
    ScenePlayer player(Screen_2_1, {.fields = {kChapter2Begun}, .without = kNeighbours});
    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
    EXPECT_TRUE(player.HasWork(Screen_2_1));
}

TEST(Screen_2_1, AnOpenAltarComesBackOpenWithItsEyeAndTheMirrorWinsOverIt)
{
    ScenePlayer player(Screen_2_1, {.items = {kSkulls[0]}, .fields = {kChapter2Begun}, .without = kNeighbours});
    // Pins the names of the saved fields and their order, so a field that is renamed, added or
    // moved shows up here.
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bEyeLTaken m_bRagUsed m_bLighterSet m_bCandlesSet "
                                   "m_bTrailerPlayed m_bSkullSet0 m_bSkullSet1 m_bSkullSet2 m_bSkullSet3 "
                                   "m_bSkullSet4 rag use_candles candle_fire mirror_2_02 through_mirror");
    player.Do("target_zoom_2");
    player.Apply(kSkulls[0], "zoom2_back");
    // The altar is open at this moment, so it must open again by itself, with the eye still to be
    // taken and the skull still in place.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("zoom2_eye_l"));
    EXPECT_TRUE(FlagOf(Screen_2_1, "m_bSkullSet0"));

    // The altar is still saved as open, so now both close-ups claim to be. The mirror must come up
    // and the altar's widgets must stay out of reach.
    player.RestartWith({{"m_bZoom1", "1"}});
    EXPECT_TRUE(player.CanClick("zoom1_target_rag"));
    EXPECT_FALSE(player.CanClick("zoom2_back"));
}

// Jayson appears in the mirror also when the player does not wait for its close-up to go.
TEST(Screen_2_1, JaysonAppearsAlsoWhenThePlayerLeavesAsTheMirrorCloses)
{
    ScenePlayer player(Screen_2_1, {.items = {kRag}, .fields = {kChapter2Begun}, .without = kNeighbours});
    player.Do("target_zoom_1");
    player.Use(kRag, "zoom1_target_rag");
    // Leaving has to happen while the closing effect still runs, before the step that normally
    // follows it.
    player.WaitUntil("the closing", [] { return GetZoomFrame(ZoomFrameKind::Medium).IsClosingWithEffect(); });
    player.JumpTo(Screen_1_8);
    player.Settle();
    // The task must be there although the hall was left early; the return then finds the close-up
    // gone and the figure ready to be clicked.
    EXPECT_TRUE(HasTask("task_loc2_1_p2"));
    player.JumpTo(Screen_2_1);
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("prizr_v_zerk"));
}

TEST(Screen_2_1, JaysonAppearsAlsoWhenThePlayerQuitsAsTheMirrorCloses)
{
    ScenePlayer player(Screen_2_1, {.items = {kRag}, .fields = {kChapter2Begun}, .without = kNeighbours});
    player.Do("target_zoom_1");
    player.Use(kRag, "zoom1_target_rag");
    // The quit comes as soon as m_bZoom1 falls, when the saved fields already call the close-up
    // shut although the step after it may still be due.
    player.WaitUntil("the closing", [] { return !FlagOf(Screen_2_1, "m_bZoom1"); });
    player.Restart();
    EXPECT_TRUE(HasTask("task_loc2_1_p2"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(player.CanClick("prizr_v_zerk"));
}

// Saved with the glass clean and its close-up open, but without the step that follows.
TEST(Screen_2_1, ACleanMirrorWhoseStepWasLostTakesItOnEntry)
{
    ScenePlayer player(Screen_2_1, {.fields = {kChapter2Begun}, .without = kNeighbours});
    player.RestartWith({{"m_bRagUsed", "1"}, {"m_bZoom1", "1"}});
    EXPECT_FALSE(player.IsCloseUpOpen());
    // Asked before Settle, so the task must come with the entry itself; the click on prizr_v_zerk
    // is tried only once things have come to rest.
    EXPECT_TRUE(HasTask("task_loc2_1_p2"));
    player.Settle();
    EXPECT_TRUE(player.CanClick("prizr_v_zerk"));
    // A clean mirror has nothing more to offer, so its close-up can no longer be opened.
    EXPECT_FALSE(player.CanClick("target_zoom_1"));
}

} // namespace
} // namespace Testing
