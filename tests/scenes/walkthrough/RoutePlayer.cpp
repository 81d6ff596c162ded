#include "tests/scenes/walkthrough/RoutePlayer.h"

#include "engine/hxWidget.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/widgets/Widget.h"
#include "game/GameApp.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "platform/Files.h"
#include "scenes/SceneTable.h"
#include "scenes/common/Scene.h"

#include <deque>
#include <map>
#include <optional>

namespace Testing {
namespace {

constexpr TRect kScreen{0, 0, 1024, 768};

bool IsShownWithItsParents(const hxWidget& widget)
{
    for (const hxWidget* shown = &widget; shown; shown = shown->GetParent()) {
        if (!shown->GetFrameworkWidget()->m_bVisible)
            return false;
    }
    return true;
}

// The widgets whose centre is the point, all of them hidden. A hint at a place is given as a point that is no centre.
std::vector<std::string> HiddenWidgetsCentredOn(TPoint point)
{
    std::vector<std::string> hidden;
    for (const hxWidget* widget : gHxLayoutManager->GetWidgets()) {
        if (hxTruncate(widget->GetCentre()) != point)
            continue;
        if (IsShownWithItsParents(*widget))
            return {};
        hidden.push_back(widget->GetName());
    }
    return hidden;
}

// A widget that is missing fails the test when the run ends; one that is hidden or off the screen fails it here.
void CheckHint(Walker& player)
{
    if (!IsSceneState(GetCurrentState()) || GetDifficulty() == Difficulty::Professional
        || GetHintManager().IsSkipMode())
        return;
    const std::optional<TPoint> point = player.AskForHint().point;
    if (!point)
        return;
    EXPECT_TRUE(kScreen.Contains(*point))
        << "the hint points at " << point->x << ", " << point->y << " in " << GetStateName(GetCurrentState());
    const std::vector<std::string> hidden = HiddenWidgetsCentredOn(*point);
    EXPECT_TRUE(hidden.empty()) << "the hint points at hidden " << hidden.front() << " in "
                                << GetStateName(GetCurrentState());
}

// One way out of a scene, as the player takes it.
struct Exit {
    GameState from;
    std::string_view widget;
    GameState to;
    bool (*isOpen)() = nullptr;
    std::string_view closeUp;
};

std::vector<Exit> ListExits()
{
    std::vector<Exit> exits;
    for (const Passage& passage : kPassages) {
        exits.push_back({passage.from, passage.exit, passage.to, passage.isOpen, passage.closeUp});
        if (!passage.wayBack.empty())
            exits.push_back({passage.to, passage.wayBack, passage.from});
    }
    return exits;
}

// The table says it of every scene; the scene at hand also shows it, as its exit is a target or is not.
bool IsOpen(const Exit& exit)
{
    if (exit.isOpen && !exit.isOpen())
        return false;
    return exit.from != GetCurrentState() || FindScene(exit.from)->HasTargetObject(exit.widget);
}

// The first exit of a shortest way through exits that are open, or none when the scene lies beyond reach.
std::optional<Exit> FindFirstExit(GameState goal)
{
    static const std::vector<Exit> kExits = ListExits();
    const GameState start = GetCurrentState();
    std::map<GameState, std::optional<Exit>> firstExitTo{{start, std::nullopt}};
    std::deque<GameState> reached{start};
    while (!reached.empty()) {
        const GameState scene = reached.front();
        reached.pop_front();
        if (scene == goal)
            return firstExitTo[goal];
        for (const Exit& exit : kExits) {
            if (exit.from != scene || firstExitTo.contains(exit.to) || !IsOpen(exit))
                continue;
            firstExitTo[exit.to] = scene == start ? exit : firstExitTo[scene];
            reached.push_back(exit.to);
        }
    }
    return std::nullopt;
}

void TakeOnePassage(Walker& player, GameState scene)
{
    const std::optional<Exit> exit = FindFirstExit(scene);
    if (!exit)
        player.GiveUp("no open way is known to " + GetStateName(scene));
    if (player.IsCloseUpOpen() && !player.CanClick(exit->widget))
        player.CloseCloseUp();
    if (!exit->closeUp.empty() && !player.CanClick(exit->widget))
        player.Do(exit->closeUp);
    player.Go(exit->widget, exit->to);
}

// Only a scene that no way leads to, such as one that the developer's start alone opens, may keep work for ever: no
// other scene asks it.
std::vector<std::string> ScenesWithWorkOnTheWay()
{
    std::vector<std::string> withWork;
    for (const SceneFactory& scene : GetSceneTable()) {
        const bool isOnTheWay = std::ranges::any_of(kPassages, [&](const Passage& passage) {
            return passage.from == scene.state || passage.to == scene.state;
        });
        if (isOnTheWay && ScenePlayer::HasWork(scene.state))
            withWork.push_back(GetStateName(scene.state));
    }
    return withWork;
}

} // namespace

std::vector<std::string> DescribeGame(const Walker& player)
{
    std::vector<std::string> facts = player.Items();
    facts.insert(facts.end(), GetApp().GetTasks().begin(), GetApp().GetTasks().end());
    for (const SceneFactory& scene : GetSceneTable())
        facts.push_back(GetStateName(scene.state) + " at " + std::to_string(ProgressOf(scene.state)));
    return facts;
}

void PlayStop(Walker& player, const Stop& stop, Way way)
{
    try {
        while (GetCurrentState() != stop.scene) {
            TakeOnePassage(player, stop.scene);
            CheckHint(player);
        }
        if (!GetSteps().contains(stop.step))
            player.GiveUp("there is no such step");
        GetSteps()[stop.step](player);
        player.Settle();
        player.Look();
        CheckHint(player);
        // After the ending there is no saved scene to come back to.
        if (way.restartsAfterEachStep && IsSceneState(GetCurrentState()))
            player.Restart();
    } catch (const PlayerStuck& stuck) {
        throw PlayerStuck(std::string(stop.step) + ": " + stuck.what());
    }
}

std::vector<std::string> Play(Way way, std::span<const Stop> route, GameState end, std::string programFolder)
{
    Walker player(way, std::move(programFolder));
    player.StartNewGame(way.difficulty);
    std::vector<std::string> beforeTheLastStep;
    for (const Stop& stop : route) {
        if (&stop == &route.back())
            beforeTheLastStep = DescribeGame(player);
        PlayStop(player, stop, way);
    }
    EXPECT_EQ(GetCurrentState(), end);
    // The ending empties the player's saved game, so that the next Play starts afresh. By then all has been done, so
    // a scene on the way that still reports work reports what cannot be done.
    if (end == GameState::MainMenu) {
        EXPECT_EQ(Os::ReadFile(player.ProfilePath("Ann.xml")), "");
        EXPECT_EQ(ScenesWithWorkOnTheWay(), std::vector<std::string>{});
    }
    return beforeTheLastStep;
}

} // namespace Testing
