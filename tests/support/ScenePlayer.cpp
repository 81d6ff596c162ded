/*
 * Runs the game with a scene table whose factories consult one shared situation, then plays and
 * questions it by widget name. The constructors put that table into the options and store the
 * situation in gSituation; a factory reads it when a scene is created, picks the real scene or an
 * EmptyRoom, and sets the listed fields. Since gSituation is shared, making another player
 * replaces the situation for scenes created from then on. The playing methods add waits to the
 * base class's clicks, while the hint checks ask the current scene directly and compare the
 * pointer and the remark.
 */
#include "tests/support/ScenePlayer.h"

#include "engine/hxWidget.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/base/Strings.h"
#include "framework/media/files/XmlFile.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/audio/GameSounds.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HintManager.h"
#include "game/play/HintWindow.h"
#include "game/play/TutorialWindow.h"
#include "game/play/ZoomScreenFrame.h"
#include "platform/Files.h"
#include "scenes/SceneTable.h"
#include "scenes/common/Scene.h"

#include <tinyxml.h>

#include <algorithm>

namespace Testing {
namespace {

constexpr const char* kName = "Ann";
constexpr uint32_t kUnhurried = 420; // six clicks then take more than two seconds
// Where the pointer must be when a scene answers that there is nothing to do; HintsNothingToDo
// compares it exactly.
constexpr TPoint kWayBack{509, 631};
constexpr int kFirstScene = int(Screen_1_1);
// Both ends count, hence the 1. Numbers in between that have no real scene are dropped in
// GetFullTable.
constexpr int kSceneStates = int(Screen_5_6) - kFirstScene + 1;

// A scene factory takes no arguments.
Situation gSituation;

// Serves both lists of the situation: a scene in `without` has no work, and one in `withWorkIn` is
// the same room with HasWork answering true.
class EmptyRoom final : public TScene {
public:
    // The negated state gives rooms of different states different keys.
    explicit EmptyRoom(GameState state)
        : TScene({.state = state, .key = -int(state)})
    {
    }

private:
    void OnEnter() override
    {
        Restore();
        FadeIn();
    }
    bool MakeHint() override { return HintNothingToDo(); }
    bool HasWork(VisitedScenes&) override { return std::ranges::count(gSituation.withWorkIn, m_Info.state) > 0; }

    // Answers from the situation, as the room saves no numbers of its own. The first matching
    // entry wins, so give a field once per scene. An unlisted name reads as 0 rather than as
    // absent, so that other scenes can ask the room about fields that it does not know.
    std::optional<int> FindField(std::string_view name) override
    {
        for (const FieldValue& field : gSituation.fields) {
            if (field.scene == m_Info.state && field.name == name)
                return field.value;
        }
        return 0;
    }
};

// Writes one number through the interface that scenes use for their saved state: ListSaved offers
// the scene's numbers by name, and the one that matches is overwritten. It keeps a reference, so
// the field must outlive it.
class FieldSetter final : public TSavedState {
public:
    explicit FieldSetter(const FieldValue& field)
        : m_Field(field)
    {
    }

private:
    void Number(const char* name, int& value) override
    {
        if (name == m_Field.name)
            value = m_Field.value;
    }

    const FieldValue& m_Field;
};

// The progress is a plain member and is set directly; other names go through ListSaved. A misspelt
// name would match nothing there, so the value is read back and a difference fails the test. For
// an EmptyRoom the value read back comes from gSituation itself.
void SetField(TScene& scene, const FieldValue& field)
{
    if (field.name == "m_iCurState") {
        scene.m_iCurState = field.value;
        return;
    }
    FieldSetter setter(field);
    scene.ListSaved(setter);
    EXPECT_EQ(scene.FindField(field.name), field.value) << "cannot set " << field.name;
}

// Null when the game has no scene for the state. The pointer is used after the local table is
// gone, so the entries must be stored outside it.
const SceneFactory* FindRealScene(GameState state)
{
    const SceneTable scenes = GetSceneTable();
    const auto real = std::ranges::find(scenes, state, &SceneFactory::state);
    return real != scenes.end() ? &*real : nullptr;
}

// Runs whenever the game creates a scene, so the fields are applied again after a restart. The
// state must have a real scene, since `real` is used unchecked; GetFullTable sees to that by
// listing no others. A field for a screen that is not a TScene makes the cast throw std::bad_cast.
std::unique_ptr<TGameScreen> CreateInSituation(GameState state)
{
    const SceneFactory* real = FindRealScene(state);
    const bool isReplaced =
        std::ranges::count(gSituation.without, state) > 0 || std::ranges::count(gSituation.withWorkIn, state) > 0;
    std::unique_ptr<TGameScreen> scene = isReplaced ? std::make_unique<EmptyRoom>(state) : real->create();
    for (const FieldValue& field : gSituation.fields) {
        if (field.scene == state)
            SetField(dynamic_cast<TScene&>(*scene), field);
    }
    return scene;
}

// Every scene of the game, each of which a situation may replace.
template <int... kIndex>
SceneTable GetFullTable(std::integer_sequence<int, kIndex...>)
{
    // As a factory gets no arguments, each state needs a function of its own: the index is a
    // template argument, and index 0 yields the one for kFirstScene.
    static constexpr SceneFactory kStates[] = {
        {GameState(kFirstScene + kIndex), [] { return CreateInSituation(GameState(kFirstScene + kIndex)); }}...};
    // Built once and shared by later players. That works because nothing here depends on the
    // situation, which is read when a scene is created.
    static const std::vector<SceneFactory> kScenes = [] {
        std::vector<SceneFactory> scenes;
        std::ranges::copy_if(kStates, std::back_inserter(scenes),
                             [](const SceneFactory& scene) { return FindRealScene(scene.state) != nullptr; });
        return scenes;
    }();
    return kScenes;
}

PlayerOptions GetOptions(const Situation& situation, std::string switches)
{
    PlayerOptions options{.scenes = GetFullTable(std::make_integer_sequence<int, kSceneStates>()),
                          .switches = std::move(switches),
                          .name = kName,
                          .programFolder = situation.programFolder,
                          .seed = situation.seed,
                          .drawsEveryFrame = false};
    // Six clicks at 420 ms take 2520 ms, which is past the two seconds.
    if (situation.difficulty != Difficulty::Casual)
        options.reactionTime = kUnhurried;
    if (situation.isWide) {
        options.switches += " -16:9";
        options.prepare = [](ScriptedPlatform& platform) { platform.GetDesktop().screenSize = {1360, 768}; };
    }
    return options;
}

// The current state must have a scene, as the result of FindScene is used unchecked. Wait for a
// scene before calling this.
TScene& CurrentScene()
{
    return *FindScene(GetCurrentState());
}

// The scene that was saved last is the current one, and its element the only kind that holds its namesake.
TiXmlElement& FindCurrentSceneElement(TiXmlElement& root)
{
    TiXmlElement* found = nullptr;
    // There is no break at a match, because a later one must replace it.
    for (TiXmlElement* outer = root.FirstChildElement(); outer; outer = outer->NextSiblingElement()) {
        if (TiXmlElement* inner = outer->FirstChildElement(outer->Value()))
            found = inner;
    }
    if (!found)
        throw PlayerStuck("no scene is saved");
    return *found;
}

// Finds a button by what it does, for widgets whose names a test does not know. The first match
// counts, and a prefix is enough, so whatever follows it in the callback does not matter.
std::string FindWidgetWithAction(std::string_view prefix)
{
    for (hxWidget* widget : gHxLayoutManager->GetWidgets()) {
        if (widget->GetPropertyByName("OnClickCallback").starts_with(prefix))
            return widget->GetName();
    }
    return "";
}

// Not one that is fading away.
std::string GetRemark()
{
    const THintWindow& window = GetHintWindow();
    return window.IsShown() && window.GetTextTime() != 0 ? window.GetText() : "";
}

bool Begins(std::string_view text, std::string_view beginning)
{
    // Every text starts with "", so an empty beginning needs its own case: it demands that there
    // is no remark.
    return beginning.empty() ? text.empty() : text.starts_with(hxSourceText(std::string(beginning).c_str()));
}

} // namespace

ScenePlayer::ScenePlayer(Situation situation, std::string switches)
    : TestPlayer(GetOptions(situation, std::move(switches)))
{
    // Comes after the base class has been built from `situation`; moving it earlier would leave
    // GetOptions an emptied one.
    gSituation = std::move(situation);
}

ScenePlayer::ScenePlayer(GameState scene, Situation situation)
    : ScenePlayer(std::move(situation))
{
    // The parameter has been moved from by now, so everything below reads gSituation. The jump
    // comes last, so that the scene is entered with difficulty, items and tasks in place.
    Start();
    WaitUntil("the first logo", [] { return GetCurrentState() != GameState::None; });

    GameApp& app = GetApp();
    app.ChoosePlayer(kName);
    app.GetParts().savedGame.SetDifficulty(gSituation.difficulty);
    if (gSituation.isTester)
        const_cast<GameOptions&>(app.GetOptions()).testerName = kName;
    for (const std::string& item : gSituation.items)
        GiveItem(item, item);
    for (const std::string& task : gSituation.tasks)
        app.GetParts().tasks.Add(task);
    JumpTo(scene);
    Settle();
    Look();
}

// Playing

void ScenePlayer::Do(std::string_view widget)
{
    Click(widget);
    Settle();
}

void ScenePlayer::Do(std::initializer_list<std::string_view> widgets)
{
    for (const std::string_view widget : widgets)
        Do(widget);
}

void ScenePlayer::Apply(std::string_view item, std::string_view target)
{
    Use(item, target);
    Settle();
}

void ScenePlayer::Go(std::string_view exit, GameState scene)
{
    Click(exit);
    WaitFor(scene);
}

void ScenePlayer::GoBack(GameState scene)
{
    Go("GAMEMENU_coulisse_clear", scene);
}

// Settles first, so that a frame in motion has finished before it is asked whether it is shown.
// One call closes one frame, the small one before the large one. The last branch assumes the
// medium frame without checking, so call this with a close-up open.
void ScenePlayer::CloseCloseUp()
{
    Settle();
    if (GetZoomFrame(ZoomFrameKind::Small).IsShown())
        Do("global_minizoom_close_button");
    else if (GetZoomFrame(ZoomFrameKind::Large).IsShown())
        Do("global_zoom_frame_close_button");
    else
        Do("global_zoom_frame_close_button2");
}

void ScenePlayer::FindHiddenObjects()
{
    // A copy, because the clicks may change the scene's own list during the loop. Its flags are
    // those from before the first click, so an object that only becomes accessible through another
    // needs a second call.
    const std::vector<HiddenObject> objects = CurrentScene().GetObjects().hiddenObjects;
    for (const HiddenObject& object : objects) {
        for (const HiddenInstance& instance : object.instances) {
            if (instance.visible && instance.accessible && !instance.IsTaken())
                Click(instance.widget);
        }
    }
    Settle();
}

void ScenePlayer::TakeReward()
{
    WaitUntil("the objects-found window", [] { return GetFoundWindow().IsShown(); });
    Do("sof_ok");
}

void ScenePlayer::BeginAnotherPlayersGame(std::string_view name)
{
    ExitToMainMenu();
    Click("menu_players");
    Click("login_edit");
    Type(std::string(name));
    Click("login_ok");
    Settle();
    Click("menu_play");
    Click("difficulty_1");
    // Returns as soon as a scene is current, without settling. Scenes created for this game still
    // follow gSituation.
    WaitUntil("the new game", [] { return IsSceneState(GetCurrentState()); });
}

void ScenePlayer::SkipTrailer()
{
    WaitUntil("a trailer", [] { return !FindWidgetWithAction("TrailerSkipBtn").empty(); });
    Click(FindWidgetWithAction("TrailerSkipBtn"));
    WaitUntil("the trailer's end", [] { return !OptionalWidget("PhraseWindow"); });
    Settle();
}

// The button works only once recharged, so the clock is moved on by the full recharge time before
// the click. Without an offered skip the test ends here with a clear reason.
void ScenePlayer::SkipPuzzle()
{
    if (!GetHintManager().IsSkipMode())
        GiveUp("no skip is offered");
    LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
    Click("GAMEMENU_hint_skip");
}

void ScenePlayer::LetTimePass(uint32_t seconds)
{
    constexpr uint32_t kMoment = 50;
    // The product is 32 bits wide, so up to 4,294,967 seconds fit. The short wait afterwards lets
    // the game run and notice the new time.
    Platform().GetClock().Advance(seconds * 1000);
    Wait(kMoment);
}

// Setting up

void ScenePlayer::JumpTo(GameState scene)
{
    GetApp().SetState(scene);
}

void ScenePlayer::RestartWith(const std::vector<std::pair<std::string, std::string>>& attributes)
{
    // The program must have ended before its file is edited: the edit builds on what it saved
    // last, and a running game could write over it.
    Quit();
    const std::string path = ProfilePath(std::string(kName) + ".xml");
    TiXmlDocument game;
    game.LoadFile(path.c_str());
    TiXmlElement& scene = FindCurrentSceneElement(*game.RootElement());
    for (const auto& [name, value] : attributes) {
        if (value.empty())
            scene.RemoveAttribute(name.c_str());
        else
            scene.SetAttribute(name.c_str(), value.c_str());
    }
    game.SaveFile(path.c_str());
    StartSavedGame();
}

// Looking

ScenePlayer::Hint ScenePlayer::AskForHint()
{
    // An older remark is cleared first, so that the text read at the end belongs to this hint. The
    // request is also made before the return line, because the pointer's target is read only after
    // the scene has answered.
    Remark("");
    GetHintManager().InitWidgets();
    const bool spent = CurrentScene().RequestHint();
    return {GetHintManager().GetPointer().GetTarget(), spent, GetRemark()};
}

testing::AssertionResult ScenePlayer::CheckHint(std::optional<TPoint> point, bool spent, std::string_view remark)
{
    const Hint hint = AskForHint();
    if (hint.point == point && hint.spent == spent && Begins(hint.remark, remark))
        return testing::AssertionSuccess();
    // Names the widget under the point too, since bare coordinates say little in a failed test.
    const std::string place =
        hint.point ? Fw::StrFormat("%d, %d (%s)", hint.point->x, hint.point->y, WidgetAt(*hint.point).c_str())
                   : "nothing";
    return testing::AssertionFailure() << "the hint points at " << place << ", is " << (hint.spent ? "spent" : "free")
                                       << " and says \"" << hint.remark << '"';
}

testing::AssertionResult ScenePlayer::Hints(std::string_view widget, bool spent, std::string_view remark)
{
    if (widget.empty())
        return CheckHint(std::nullopt, spent, remark);
    // The comparison is exact, so the widget's centre has to become a whole-number point before it
    // can equal the pointer's target.
    return CheckHint(hxTruncate(Widget(widget).GetCentre()), spent, remark);
}

testing::AssertionResult ScenePlayer::Hints(TPoint point, bool spent, std::string_view remark)
{
    return CheckHint(point, spent, remark);
}

testing::AssertionResult ScenePlayer::HintsNothingToDo()
{
    return CheckHint(kWayBack, kFree, "Nothing to do here now...");
}

testing::AssertionResult ScenePlayer::Says(std::string_view beginning)
{
    return testing::AssertionResult(Begins(GetRemark(), beginning)) << "the remark is \"" << GetRemark() << '"';
}

bool ScenePlayer::IsCloseUpOpen()
{
    using enum ZoomFrameKind;
    return GetZoomFrame(Small).IsShown() || GetZoomFrame(Medium).IsShown() || GetZoomFrame(Large).IsShown();
}

bool ScenePlayer::HasWork(GameState scene)
{
    // Starts with no scene visited, so the answer does not depend on earlier calls. The scene must
    // exist.
    VisitedScenes visited;
    return FindScene(scene)->HasSomethingToDo(visited);
}

bool ScenePlayer::Hears(Sound sound)
{
    return GetSounds().IsPlaying(sound);
}

std::string ScenePlayer::TutorialText()
{
    return GetTutorialWindow().IsTutorialVisible() ? OptionalWidget("tutorial_text").GetText() : "";
}

CursorKind ScenePlayer::CursorOver(std::string_view widget)
{
    Hover(widget);
    return GetGameCursor().GetKind();
}

std::string ScenePlayer::SavedNames()
{
    // Saves first, so that the names reflect the scene as it is now and its element is the one
    // saved last.
    CurrentScene().SaveState();
    const TiXmlElement& scene = FindCurrentSceneElement(*GetApp().GetStateElement());
    std::string names;
    // Skips the first attribute, "version", and the loop below stops before the last child, the
    // objects. With attributes version, a, b and children c, d the result is "a b c". There must
    // be at least one attribute, but no children are needed.
    for (const TiXmlAttribute* field = scene.FirstAttribute()->Next(); field; field = field->Next())
        names.append(field->Name()).append(" ");
    for (const TiXmlNode* child = scene.FirstChild(); child != scene.LastChild(); child = child->NextSibling())
        names.append(child->Value()).append(" ");
    return Fw::Trim(names);
}

} // namespace Testing
