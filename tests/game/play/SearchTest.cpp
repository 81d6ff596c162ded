// Hidden-object play on a made-up scene that borrows the layout of the search by the graves, and registers what each
// test asks of it.
#include "game/play/HiddenObjectGame.h"

#include "engine/hxXml.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/Random.h"
#include "game/Cursor.h"
#include "game/EffectsManager.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/HintManager.h"
#include "game/play/HintWindow.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/play/SavedFields.h"
#include "game/stage/Stage.h"
#include "tests/support/TestPlayer.h"

#include <gmock/gmock.h>
#include <tinyxml.h>

namespace Testing {
namespace {

// The probe runs under the id of an ordinary screen, and kScenes ties that id to ProbeSearch.
constexpr GameState kSearch = GameState::Screen_1_1;
constexpr TLayoutRef kLayout{"screen\\Screen1_04_H1\\layout.xml"};
constexpr const char* kSkipAction = "PROBE_SKIP";

class ProbeSearch;
// The factory creates the scene, not the test, so tests reach into it through these globals. This
// one has to be set before the game starts, because Enter calls it.
std::function<void(ProbeSearch&)> gOnEnter;
std::function<void(ProbeSearch&, const UsableObject&)> gOnUsed;

// Passes presses, hints and updates on to THiddenObjectGame and leaves the choice of objects to
// gOnEnter. A restart enters the scene again, so the hook runs more than once and should register
// the same objects each time.
class ProbeSearch final : public TGameScreen, public THiddenObjectGame {
public:
    GameState GetScreenId() const override { return kSearch; }
    THiddenObjectGame* GetHiddenObjectGame() override { return this; }

    // The order matters. The old layout is cleared before the shared windows and the scene load
    // theirs, and the hook registers its objects before the save is read, so that the save has the
    // last word on them. The list is filled at the end, when both are settled.
    void Enter() override
    {
        gHxLayoutManager->ClearLayout();
        GetGameCursor().LoadLayout();
        GetInGameMenu().LoadLayout();
        GetHintWindow().LoadLayout();
        GetHiddenObjectsList().Clear();
        GetHintManager().InitWidgets();
        GetInventory().LoadLayout();
        kLayout.Load();

        SetObjectsList(GetHiddenObjectsList());
        SetInventory(GetInventory());
        SetCursor(GetGameCursor());
        SetHintManager(GetHintManager());
        ClearObjects({.targets = true, .hideList = true, .stencils = true});
        if (gOnEnter)
            gOnEnter(*this);
        LoadState(false);
        // Has to follow the hook, which sets m_bSkips, and LoadState, which fetches the seconds
        // the skip resumes from.
        if (m_bSkips)
            GetHintManager().EnterSkipMode(kSkipAction, float(m_iSkipPassedTime));
        FillObjectsList();
    }

    void Update() override { THiddenObjectGame::Update(); }

    // As a mini-game keeps its skip: the seconds that have passed, in whole seconds.
    void SaveState() override
    {
        TiXmlElement* root = GetApp().GetStateElement();
        // The state element is kept from save to save, so the old record goes first. Otherwise
        // there would be two, and LoadState reads only the first.
        hxXmlRemoveChildElement(root, "Probe");
        TiXmlElement& element = hxXmlAddChildElement(*root, "Probe");
        element.SetAttribute("m_fSkipPassedTime", int(GetHintManager().GetSkipElapsed()));
        WriteState(element);
    }

    void LoadState(bool sceneOnly) override
    {
        // A new game has no record yet: the passed time stays 0 and the objects stay as the hook
        // registered them.
        if (const TiXmlElement* element = GetApp().GetStateElement()->FirstChildElement("Probe")) {
            m_iSkipPassedTime = Saved::ReadInt(*element, "m_fSkipPassedTime");
            ReadState(*element, sceneOnly);
        }
    }

    bool OnMouseDown(int x, int y, Fw::MouseButton, int) override { return CheckMissClicks(x, y); }
    bool MakeHint() override { return HintHiddenObject(); }
    bool HasSomethingToDo(VisitedScenes&) override { return true; }

    // Naming the base class bypasses the override below. A hook that called the virtual method
    // instead would come back to itself without end.
    void UseAsTheBaseWould(const UsableObject& usable) { THiddenObjectGame::OnUsableObjectUsed(usable); }

    bool m_bSkips = false;

private:
    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        // A hook replaces the normal handling altogether and calls UseAsTheBaseWould if it wants
        // that too.
        if (gOnUsed)
            return gOnUsed(*this, usable);
        THiddenObjectGame::OnUsableObjectUsed(usable);
    }

    int m_iSkipPassedTime = 0;
};

constexpr SceneFactory kScenes[] = {{kSearch, CreateScene<ProbeSearch>}};

class Search : public testing::Test {
protected:
    // The hooks are global and may refer to locals of the finished test, so they are cleared
    // before another test can enter a scene.
    ~Search() override
    {
        m_Player.reset();
        gOnEnter = nullptr;
        gOnUsed = nullptr;
    }

    // Built at the first call, so a test can still change the options before that. After
    // m_Player.reset() the next call builds a new one.
    TestPlayer& Player()
    {
        if (!m_Player)
            m_Player.emplace(options);
        return *m_Player;
    }

    static ProbeSearch& Scene() { return static_cast<ProbeSearch&>(*GetApp().GetScene(kSearch)); }

    static std::vector<std::string> Names(const std::vector<HiddenObject>& objects)
    {
        std::vector<std::string> names;
        for (const HiddenObject& object : objects)
            names.push_back(object.displayName);
        return names;
    }

    PlayerOptions options{.scenes = kScenes, .drawsEveryFrame = false};
    std::optional<TestPlayer> m_Player;
};

// A scene that erases the record and registers others before it calls the base must not leave the base a stale one.
TEST_F(Search, AUseThatTheSceneHasAlreadyUndoneIsNotUndoneAgain)
{
    const std::vector<std::string> others = {"lighter", "star1a", "star2a", "bottle", "candle", "goblet1"};
    gOnEnter = [](ProbeSearch& scene) { scene.AddUsableObject("corkscrew", "Target_Cork"); };
    // The used record is taken out and six others are added before the base handles the use. A
    // reference into the scene's list could by then mean another object, or storage the list gave
    // up while growing.
    gOnUsed = [&others](ProbeSearch& scene, const UsableObject& usable) {
        scene.RemoveUsableObject(usable.widget, false);
        for (const std::string& other : others)
            scene.AddUsableObject(other, "Target_Candle");
        scene.UseAsTheBaseWould(usable);
    };
    Player().StartNewGame(Difficulty::Casual);
    Player().Click("corkscrew");
    ASSERT_EQ(GetGameCursor().GetAttachmentName(), "corkscrew");
    Player().Click("Target_Cork");

    std::vector<std::string> usables;
    // A second undoing would show here as one of the six missing or hidden.
    for (const UsableObject& usable : Scene().GetObjects().usables) {
        EXPECT_TRUE(usable.visible) << usable.widget;
        usables.push_back(usable.widget);
    }
    EXPECT_EQ(usables, others);
    EXPECT_FALSE(Scene().HasTargetObject("Target_Cork"));
    EXPECT_TRUE(Scene().HasTargetObject("Target_Candle"));
    EXPECT_EQ(GetGameCursor().GetAttachment(), nullptr);
}

TEST_F(Search, ASkipOnceReadyStaysReadyAfterEveryRestart)
{
    gOnEnter = [](ProbeSearch& scene) { scene.m_bSkips = true; };
    Player().StartNewGame(Difficulty::Advanced);
    THintManager& hints = GetHintManager();
    ASSERT_FALSE(hints.IsSkipReady());
    Player().Wait(uint32_t(hints.GetSkipRechargeTime() * 1000) + 1000);
    ASSERT_TRUE(hints.IsSkipReady());

    // Soon after a start the game clock is far short of the wait, so the clock alone would save the skip as spent.
    for (int restart = 0; restart < 2; ++restart) {
        // The second round saves a skip that was itself restored as ready, with no wait in
        // between, so it catches a readiness that survives only one save.
        Player().Restart();
        EXPECT_TRUE(GetHintManager().IsSkipReady()) << restart;
        EXPECT_GE(GetHintManager().GetSkipElapsed(), THintManager::GetSkipRechargeTime()) << restart;
    }
}

// The drawn number runs from 0 to 32767, and both ends must choose an object that exists.
TEST_F(Search, RandomObjectsAreDroppedUntilAsManyAsAskedForRemainAtAnyDraw)
{
    gOnEnter = [](ProbeSearch& scene) {
        for (const char* object : {"wreath", "cross", "count"})
            scene.AddHiddenObject(object, object);
    };
    Player().StartNewGame(Difficulty::Casual);
    // Drawn at the next call.
    const auto seedDrawing = [](int drawn) {
        // Tries seeds until the first number drawn is the wanted one, then sets the same seed
        // again, because the trial has used that number up.
        for (uint32_t seed = 0;; ++seed) {
            Fw::SeedRand(seed);
            if (Fw::Rand() == drawn)
                return Fw::SeedRand(seed);
        }
    };

    // With three objects the lowest draw drops the first and the highest the last: 32767 * 3 /
    // 32768 is 2, while dividing by 32767 would give 3, one past the end. Keeping three drops
    // none, and a negative number keeps none.
    const struct {
        int drawn;
        int keep;
        std::vector<std::string> kept;
    } cases[] = {
        {0, 2, {"cross", "count"}},
        {Fw::kRandMax, 2, {"wreath", "cross"}},
        {0, 3, {"wreath", "cross", "count"}},
        {0, -1, {}},
    };
    for (const auto& [drawn, keep, kept] : cases) {
        Scene().ClearObjects();
        for (const char* object : {"wreath", "cross", "count"})
            Scene().AddHiddenObject(object, object);
        seedDrawing(drawn);
        Scene().PickRandomObjects(keep);
        EXPECT_EQ(Names(Scene().GetObjects().hiddenObjects), kept) << drawn << " " << keep;
    }
    EXPECT_EQ(Widget("wreath").GetText("OnClickCallback"), "");
}

TEST_F(Search, WhatHasNoPlaceIsLeftOutAndChangesNothing)
{
    options.allowsMisses = true; // the widgets of the made-up instances
    const std::vector<std::string> objects = {"wreath", "cross", "count",  "cherry",    "medallion",
                                              "rose",   "taro",  "bow",    "flowerpot", "corkscrew",
                                              "candle", "stars", "lighter"};
    gOnEnter = [&objects](ProbeSearch& scene) {
        for (const std::string& object : objects)
            scene.AddHiddenObject(object, object);
        // The loop includes kMaxInstances itself and so adds one instance too many, which is
        // dropped. The rest share one name and form one object, hence the size of 13 + 1 below.
        for (int instance = 0; instance <= int(HiddenObject::kMaxInstances); ++instance)
            scene.AddHiddenObject("#star", "star_" + std::to_string(instance));
    };
    Player().StartNewGame(Difficulty::Casual);

    const std::vector<HiddenObject>& registered = Scene().GetObjects().hiddenObjects;
    ASSERT_EQ(registered.size(), objects.size() + 1);
    EXPECT_EQ(registered.back().instances.size(), HiddenObject::kMaxInstances);
    EXPECT_THAT(GetHiddenObjectsList().GetItems(), testing::SizeIs(12));
    // The list has twelve places, counted from 1. The twelfth object, stars, gets the last one and
    // lighter gets none.
    EXPECT_EQ(Widget("HOList_Item12").GetText(), "stars");

    // The thirteenth is still there to be found.
    Player().Click("lighter");
    Player().Settle();
    EXPECT_TRUE(Scene().IsHiddenObjectFound("lighter"));

    // A saved element without the parts of the scene and its effects.
    const TiXmlElement empty("Probe");
    Scene().ReadState(empty, false);
    GetEffects().ReadState(empty);
    // Missing parts mean nothing to restore, not a reset: the 14 objects and the found lighter
    // remain.
    EXPECT_EQ(Names(Scene().GetObjects().hiddenObjects).size(), objects.size() + 1);
    EXPECT_TRUE(Scene().IsHiddenObjectFound("lighter"));
}

TEST_F(Search, ATaskObjectGoesToTheJournalAndAStencilShowsOnlyForItsItem)
{
    gOnEnter = [](ProbeSearch& scene) {
        scene.AddUsableObject("corkscrew", "Target_Cork");
        scene.AddTaskObject("bow", "task_probe");
        scene.AddStencilObject("unclear", "corkscrew");
    };
    Player().StartNewGame(Difficulty::Casual);
    EXPECT_FALSE(Widget("unclear").IsShown());

    Player().Click("corkscrew");
    EXPECT_TRUE(Widget("unclear").IsShown());
    Player().Click("bow"); // the hand is full
    EXPECT_FALSE(GetApp().HasTask("task_probe"));
    // The failed press makes the hand give up the corkscrew, and the stencil goes with it. Only
    // then can the bow be taken.
    Player().Settle();
    EXPECT_EQ(GetGameCursor().GetAttachment(), nullptr);
    EXPECT_FALSE(Widget("unclear").IsShown());

    Player().Click("bow");
    EXPECT_TRUE(GetApp().HasTask("task_probe"));
    Player().Settle();
    // Runs before and after the restart. By the second time Enter has registered the bow and the
    // stencil anew and then read the save, so the bow must be hidden again and the stencil must
    // not be there twice.
    const auto expectTaken = [] {
        EXPECT_FALSE(Widget("bow").IsShown());
        EXPECT_FALSE(Widget("unclear").IsShown());
        EXPECT_TRUE(GetApp().HasTask("task_probe"));
        // ASSERT leaves only this lambda, which is enough to keep the index below off an empty
        // list.
        ASSERT_THAT(Scene().GetObjects().stencils, testing::SizeIs(1));
        EXPECT_EQ(Scene().GetObjects().stencils[0].inventoryWidget, "corkscrew");
    };
    expectTaken();
    Player().Restart();
    expectTaken();
}

// Any press counts while objects are listed, also one that finds something, and on Casual none is ever punished.
TEST_F(Search, WildClickingIsPunishedWithAPauseButNotOnCasual)
{
    gOnEnter = [](ProbeSearch& scene) {
        for (const char* object : {"wreath", "cross", "count"})
            scene.AddHiddenObject(object, object);
    };
    for (const Difficulty difficulty : {Difficulty::Casual, Difficulty::Advanced}) {
        m_Player.reset();
        Player().StartNewGame(difficulty);
        for (int press = 0; press < 4; ++press)
            Player().ClickAt({512, 60});
        // This fifth press still finds its object. On Advanced the sixth is lost and not kept for
        // later, as the cross is still not found after settling.
        Player().Click("wreath");
        Player().Click("cross");
        const bool punished = difficulty != Difficulty::Casual;
        EXPECT_EQ(GetGameCursor().IsClickPenaltyActive(), punished) << int(difficulty);
        Player().Settle();
        EXPECT_TRUE(Scene().IsHiddenObjectFound("wreath")) << int(difficulty);
        EXPECT_EQ(Scene().IsHiddenObjectFound("cross"), !punished) << int(difficulty);
        if (!punished)
            continue;

        // After the pause the picture takes presses again.
        Player().Wait(3000);
        Player().Click("cross");
        Player().Settle();
        EXPECT_TRUE(Scene().IsHiddenObjectFound("cross"));
    }
}

} // namespace
} // namespace Testing
