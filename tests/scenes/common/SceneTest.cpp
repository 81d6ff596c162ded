// The frame, on a game of two made-up scenes that borrow the first location's data, and on one that has no data.
#include "scenes/common/Scene.h"

#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "scenes/common/Lightning.h"
#include "scenes/common/SceneTrailer.h"
#include "tests/support/ScenePlayer.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The yards and the stormy scene hand this file to their lightning, so the tests see a strike by
// asking whether this one animation plays.
constexpr TAnimationRef kFlash{"screen\\Screen1_01\\light.xml"};
constexpr std::string_view kPliers = "inventory_pliers1_11";

// The tool box opens a close-up whose pliers finish it, the hood leads to the other scene, the roadside to a trailer,
// and the mirror gives the pliers in the objects-found window.
template <GameState kState, GameState kOther>
class Yard final : public TScene {
public:
    Yard()
        : TScene({.state = kState, .key = int(kState), .layout = "screen\\Screen1_01\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        for (const char* target :
             {"target_zoom_4", "zoom4_pliers", "target_hood", "target_noway", "target_zoom_2", "target_zoom_3"})
            AddTargetObject(target, CursorKind::Hand);
        Restore();
        FadeIn();
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_zoom_4"))
            return m_Box.Open();
        // The follow-up is handed over rather than run here: the count stays as it was right after
        // the click and rises once the close-up has finished, or when the player leaves before
        // that.
        if (Is(target, "zoom4_pliers"))
            return m_Box.Finish([this] { ++m_iFollowUps; });
        if (Is(target, "target_noway")) {
            // The item is on the cursor when the one-second timer starts, so the change of scene
            // comes with the hand full.
            TakeUp("target_noway", Carry::Forever);
            return m_Leave.Start(1);
        }
        if (Is(target, "target_zoom_2"))
            return m_Tale.Start();
        if (Is(target, "target_zoom_3"))
            return GiveAndShowFound({kPliers, "Pliers"});
        if (Is(target, "target_hood"))
            return GoTo(kOther);
    }

    bool MakeHint() override { return HasWorkIn(kOther) ? FreeHint("target_hood") : HintNothingToDo(); }
    // An unfinished box answers at once; otherwise the question passes to the other yard. The
    // yards ask each other, so the visited scenes must be handed on: with both boxes finished,
    // front asks back, back asks front, and there the search has to stop with a no.
    bool HasWork(VisitedScenes& visited) override { return m_iFollowUps == 0 || HasWorkIn(kOther, visited); }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Box.m_bOpen);
        saved.Field("m_iFollowUps", m_iFollowUps);
        saved.Field("m_iTaleEnds", m_iTaleEnds);
        // For the test to see.
        bool isTaleRunning = m_Tale.IsRunning();
        // The field is bound to a local copy, so a value read back from a saved game is dropped
        // and does not set the trailer running.
        saved.Field("m_bTaleRunning", isTaleRunning);
    }

    int m_iFollowUps = 0;
    int m_iTaleEnds = 0;
    // Has to stand before m_Box, whose initializer uses it, since members are initialized in the
    // order of their declaration. The number of the state goes into the name because both yards
    // come from this one template.
    const std::string m_strCloseAction = Numbered("CLOSE", int(kState));
    TCloseUp m_Box{*this,
                   {.layout = "screen\\Screen1_01\\zoom_4\\layout.xml",
                    .closeAction = m_strCloseAction,
                    .frame = ZoomFrameKind::Small}};
    TSceneTimer m_Leave{*this, [this] { GoTo(kOther); }};
    TSceneTrailer m_Tale{*this, int(kState), "screen\\Trailer_1_01", [this] { ++m_iTaleEnds; }};
    TLightning m_Lightning{*this, {kFlash.GetFile()}};
};

constexpr GameState kFront = Screen_1_1;
constexpr GameState kBack = Screen_1_2;
constexpr SceneFactory kYards[] = {
    {kFront, CreateScene<Yard<kFront, kBack>>},
    {kBack, CreateScene<Yard<kBack, kFront>>},
};

// Lightning whose first flash is due from the making of the scene, and whose moment due waits while it is not shown.
class Storm final : public TScene {
public:
    Storm()
        : TScene({.state = kFront, .key = 101, .layout = "screen\\Screen1_01\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("target_hood", CursorKind::Hand);
        Restore();
        FadeIn();
    }
    void OnTargetClick(hxWidget& /*target*/) override { GoTo(kBack); }
    bool MakeHint() override { return HintNothingToDo(); }
    bool HasWork(VisitedScenes& /*visited*/) override { return false; }

    TLightning m_Lightning{*this, {kFlash.GetFile()}, {.shortest = 10, .longest = 30, .first = {}, .thunder = false}};
};

constexpr SceneFactory kStormyYards[] = {
    {kFront, CreateScene<Storm>},
    {kBack, CreateScene<Yard<kBack, kFront>>},
};

// A scene whose data lacks its layouts, its widgets and its animations.
class Void final : public TScene {
public:
    Void()
        : TScene({.state = Screen_1_3, .key = 103, .layout = "screen\\Nowhere\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("ghost", CursorKind::Hand);
        Restore();
        // Counted after Restore, which brings back the saved number: the first visit makes it 1,
        // and the visit after a restart makes it 2. Counted earlier, the restored value would
        // overwrite it.
        ++m_iVisits;
        m_Box.Open();
        m_Phantom.Play();
        kWisp.Loop();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        ShowWhen({{"ghost", true}});
        SparkleWhen({{"Particle_ghost", true}});
    }

    void OnTargetClick(hxWidget& /*target*/) override {}
    bool MakeHint() override { return SpendHint("ghost"); }
    bool HasWork(VisitedScenes& /*visited*/) override { return true; }

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Box.m_bOpen);
        saved.Animations(kWisp, m_Phantom);
        saved.Field("m_iVisits", m_iVisits);
    }

    static constexpr TAnimationRef kWisp{"screen\\Nowhere\\wisp.xml"};
    int m_iVisits = 0;
    TSceneAnimation m_Phantom{"screen\\Nowhere\\phantom.xml", [] {}};
    TCloseUp m_Box{*this,
                   {.layout = "screen\\Nowhere\\zoom\\layout.xml", .closeAction = "VOID_CLOSE", .clipped = true}};
};

constexpr SceneFactory kVoid[] = {{Screen_1_3, CreateScene<Void>}};

// A porch whose hood sends the player back to the front yard two seconds later.
class Porch : public TScene {
public:
    // The two porches below differ in their state and in this flag alone, so a different outcome
    // in the test comes down to the flag.
    Porch(GameState state, bool forgetsPendingReturn)
        : TScene({.state = state,
                  .key = int(state),
                  .layout = "screen\\Screen1_01\\layout.xml",
                  .parent = Screen_1_1,
                  .forgetsPendingReturn = forgetsPendingReturn})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("target_hood", CursorKind::Hand);
        Restore();
        FadeIn();
    }

    // The two seconds leave the test time to jump away while the return is still pending.
    void OnTargetClick(hxWidget& /*target*/) override { ReturnAfter(2); }
    bool MakeHint() override { return HintNothingToDo(); }
    bool HasWork(VisitedScenes& /*visited*/) override { return false; }
};

struct MindfulPorch final : Porch {
    MindfulPorch()
        : Porch(Screen_1_3, false)
    {
    }
};

struct ForgetfulPorch final : Porch {
    ForgetfulPorch()
        : Porch(Screen_1_4, true)
    {
    }
};

constexpr SceneFactory kPorches[] = {
    {Screen_1_1, CreateScene<Yard<Screen_1_1, Screen_1_2>>},
    {Screen_1_2, CreateScene<Yard<Screen_1_2, Screen_1_1>>},
    {Screen_1_3, CreateScene<MindfulPorch>},
    {Screen_1_4, CreateScene<ForgetfulPorch>},
};

class SceneFrame : public testing::Test {
protected:
    SceneFrame() { player.StartNewGame(Difficulty::Casual); }

    // Stops right after the click, without settling, so that a test can choose the moment at which
    // it interrupts the finishing.
    void BeginToFinishCloseUp()
    {
        player.Click("target_zoom_4");
        player.Settle();
        player.Click("zoom4_pliers");
    }

    TestPlayer player{{.scenes = kYards, .switches = "-screen101", .drawsEveryFrame = false}};
};

TEST_F(SceneFrame, AFollowUpRunsOnceHoweverThePlayerLeaves)
{
    BeginToFinishCloseUp();
    EXPECT_EQ(FieldOf(kFront, "m_iFollowUps"), 0);
    player.Settle();
    EXPECT_EQ(FieldOf(kFront, "m_iFollowUps"), 1);

    BeginToFinishCloseUp();
    player.ExitToMainMenu();
    player.Restart();
    EXPECT_EQ(FieldOf(kFront, "m_iFollowUps"), 2);
    EXPECT_FALSE(ScenePlayer::IsCloseUpOpen());

    // The window closes while the frame shrinks.
    BeginToFinishCloseUp();
    // The flag falls before the follow-up has run, so the count is still 2 in this gap. A restart
    // here finds the close-up already marked as closed, and the follow-up must still come, making
    // 3.
    player.WaitUntil("the closing", [] { return !FlagOf(kFront, "m_bZoom1"); });
    ASSERT_EQ(FieldOf(kFront, "m_iFollowUps"), 2);
    player.Restart();
    EXPECT_EQ(FieldOf(kFront, "m_iFollowUps"), 3);
}

TEST_F(SceneFrame, TheSearchForWorkEndsInACircleAndKnowsScenesNotEnteredSinceTheStart)
{
    player.Click("target_hood");
    player.WaitFor(kBack);
    BeginToFinishCloseUp();
    player.Settle();
    // An empty remark means that a way on was found: the front yard's count is still 0, so the
    // back yard points to its hood.
    EXPECT_EQ(ScenePlayer::AskForHint().remark, "");

    player.Restart(); // in the front yard, by the switch
    EXPECT_EQ(FieldOf(kBack, "m_iFollowUps"), 1);
    // The front yard's own box is still unfinished, but MakeHint asks only about the other yard.
    // That one has finished, with its count of 1 kept over the restart, and asks the front yard in
    // turn, which must count as already visited, or its count of 0 would answer yes.
    EXPECT_EQ(ScenePlayer::AskForHint().remark, "Nothing to do here now...");
    BeginToFinishCloseUp();
    player.Settle();
    EXPECT_FALSE(ScenePlayer::HasWork(kFront));
}

// The game has every scene, so a read of one that it lacks is a fault, which is reported and reads as nothing.
TEST(SceneFrameReads, ASceneThatTheGameLacksIsReportedAndHasNoProgress)
{
    TestPlayer player{{.scenes = kYards, .switches = "-screen101", .allowsMisses = true, .drawsEveryFrame = false}};
    player.StartNewGame(Difficulty::Casual);
    SetProgressOf(Screen_2_1, 1);
    EXPECT_FALSE(HasChapter2Begun());
    EXPECT_FALSE(FlagOf(Screen_2_1, "m_bRagUsed"));
    EXPECT_THAT(player.Platform().GetSystem().debugText, testing::HasSubstr("Missing scene: STATE_SCREEN_2_1\n"));
}

TEST_F(SceneFrame, ATimedChangeOfSceneEmptiesTheCursor)
{
    player.Click("target_noway");
    ASSERT_FALSE(IsEmptyHanded());
    player.WaitFor(kBack);
    EXPECT_TRUE(IsEmptyHanded());
}

TEST_F(SceneFrame, ATrailerStopsWhenItsSceneIsLeftAndDoesNotEnd)
{
    player.Click("target_zoom_2");
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    ASSERT_TRUE(FlagOf(kFront, "m_bTaleRunning"));
    ScenePlayer::JumpTo(kBack);
    player.Settle();
    EXPECT_FALSE(FlagOf(kFront, "m_bTaleRunning"));
    ScenePlayer::JumpTo(kFront);
    // Back in the yard, this second gives a late end of the trailer a chance to show up in the
    // count.
    player.Wait(1000);
    EXPECT_EQ(FieldOf(kFront, "m_iTaleEnds"), 0);
}

// Left with the window up, the game would be saved with it marked as shown, which holds back the menu button and the
// save at shutdown from then on.
TEST_F(SceneFrame, TheObjectsFoundWindowOfALocationClosesBeforeTheSceneChanges)
{
    player.Click("target_zoom_3");
    player.WaitUntil("the window", [] { return GetFoundWindow().IsShown(); });
    ASSERT_TRUE(Has(kPliers));
    ScenePlayer::JumpTo(kBack);
    player.Settle();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(GetApp().GetParts().play->IsAtRest());
    player.Restart(); // in the front yard, by the switch
    EXPECT_FALSE(GetFoundWindow().IsShown());
    // The pliers were given by the time the window was up, so neither its closing nor the restart
    // may give them again.
    EXPECT_EQ(std::ranges::count(player.Items(), kPliers), 1);
}

TEST_F(SceneFrame, ASavedElementWithoutItsInnerOneIsLikeAFirstVisit)
{
    player.Click("target_hood");
    player.WaitFor(kBack);
    // The saved state nests an element in another of the same name. Only the inner one is removed,
    // so the front yard still finds its outer element when it is entered next.
    TiXmlElement* outer = GetApp().GetStateElement()->FirstChildElement("Screen_1_1State");
    ASSERT_TRUE(outer && outer->RemoveChild(outer->FirstChildElement("Screen_1_1State")));
    player.Click("target_hood");
    player.WaitFor(kFront);
    player.Click("target_hood");
    player.WaitFor(kBack);
}

TEST_F(SceneFrame, LightningStrikesFiveSecondsAfterEnteringAndThenWithinTen)
{
    const auto waitForFlash = [this] {
        const float start = hxGetTime();
        // On the second call the last flash is still playing; settling lets it pass, or the wait
        // would end at once on that same flash. The clock is read before this, so the settling
        // counts as part of the pause.
        player.Settle();
        player.WaitUntil("a flash", [] { return kFlash.IsPlaying(); });
        return hxGetTime() - start;
    };
    ScenePlayer::JumpTo(kBack);
    EXPECT_NEAR(waitForFlash(), 5, 0.1);
    // Accepts 4.9 to 10.1 seconds, that is 5 to 10 with a margin of 0.1.
    EXPECT_NEAR(waitForFlash(), 7.5, 2.6);
}

TEST(SceneFrameReturns, AReturnLeftPendingSendsThePlayerBackOnTheNextVisitUnlessTheSceneForgetsIt)
{
    TestPlayer player({.scenes = kPorches, .switches = "-screen103", .drawsEveryFrame = false});
    player.StartNewGame(Difficulty::Casual);
    for (const GameState porch : {Screen_1_3, Screen_1_4}) {
        ScenePlayer::JumpTo(porch);
        player.Settle();
        player.Click("target_hood");
        // The jump comes before the two seconds are over, and the wait of three seconds then makes
        // the return overdue while the porch is not shown.
        ScenePlayer::JumpTo(Screen_1_2);
        player.Wait(3000);
        ScenePlayer::JumpTo(porch);
        player.Wait(1500);
        player.Settle();
        EXPECT_EQ(GetCurrentState(), porch == Screen_1_3 ? Screen_1_1 : porch);
    }
}

TEST(SceneFrameLightning, ADueTimeKeptOverVisitsFlashesAtOnceWhenItHasPassedAndNotBefore)
{
    TestPlayer player{{.scenes = kStormyYards, .switches = "-screen102", .drawsEveryFrame = false}};
    player.StartNewGame(Difficulty::Casual);
    // Ends as soon as the state changes and does not settle, since settling could use up the
    // moment in which a flash on entering is looked for.
    const auto enterStorm = [&player] {
        player.Click("target_hood");
        player.WaitUntil("the stormy yard", [] { return GetCurrentState() == kFront; });
    };
    // The first flash was due when the game began.
    enterStorm();
    // The limit of 100 milliseconds is the real check: a flash that waited for a new pause would
    // take at least 10 seconds.
    player.WaitUntil(
        "a flash on entering", [] { return kFlash.IsPlaying(); }, 100);
    // Holds the time of the latest flash and is moved on by waitForFlash, so a pause measured
    // after an absence includes the time away.
    float last = hxGetTime();
    const auto waitForFlash = [&] {
        player.Settle();
        // The limit of 40 seconds leaves room for the longest pause, which is 30.
        player.WaitUntil(
            "a flash", [] { return kFlash.IsPlaying(); }, 40'000);
        const float pause = hxGetTime() - last;
        last = hxGetTime();
        return pause;
    };
    for (int flash = 0; flash < 3; ++flash)
        EXPECT_NEAR(waitForFlash(), 20, 10.1);

    // Away for a moment: the next flash keeps its moment.
    player.Settle();
    player.Click("target_hood");
    player.WaitFor(kBack);
    enterStorm();
    EXPECT_NEAR(waitForFlash(), 20, 10.1);

    // Away for longer than any pause: it flashes on the first update.
    player.Settle();
    player.Click("target_hood");
    player.WaitFor(kBack);
    // 31 seconds exceed the longest pause of 30, so whichever pause was drawn, its moment has
    // passed during the absence.
    player.Wait(31'000);
    enterStorm();
    player.WaitUntil(
        "a flash on entering", [] { return kFlash.IsPlaying(); }, 100);
}

TEST(SceneFrameWithoutData, WhatTheDataLacksIsPassedOverAndTheRestIsSaved)
{
    TestPlayer player({.scenes = kVoid, .switches = "-screen103", .allowsMisses = true, .drawsEveryFrame = false});
    player.StartNewGame(Difficulty::Casual);
    ASSERT_EQ(GetCurrentState(), Screen_1_3);
    EXPECT_THAT(player.Platform().GetSystem().debugText,
                AllOf(HasSubstr("Missing layout: screen\\Nowhere\\layout.xml"), HasSubstr("Missing widget: ghost"),
                      HasSubstr("Missing animation: screen\\Nowhere\\phantom.xml")));
    // The hint names a widget that does not exist, so there is no point to show.
    EXPECT_EQ(ScenePlayer::AskForHint().point, std::nullopt);

    player.Restart();
    EXPECT_EQ(FieldOf(Screen_1_3, "m_iVisits"), 2);
    EXPECT_TRUE(FlagOf(Screen_1_3, "m_bZoom1"));
    player.ExitToMainMenu();
}

} // namespace
} // namespace Testing
