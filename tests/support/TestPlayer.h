// A player for tests. It runs the whole program on the scripted platform and acts only through window messages, as a
// person would; it may look at the game's state, but never calls a handler or sets a field.
//
//     TestPlayer player({.scenes = GetSceneTable()});
//     player.StartNewGame(Difficulty::Casual);
//     player.Click("pliers");
//     player.Use("inventory_pliers", "target_screw");
//
// What it cannot do throws a PlayerStuck, which says what was in the way and where a screenshot is. The test also
// fails when the program has looked for a file, a widget or a text that the data lacks.
#pragma once

#include "game/Difficulty.h"
#include "game/GameScreen.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptedPlatform.h"

#include "framework/base/TPoint.h"

#include <stdexcept>

namespace Testing {

struct PlayerStuck : std::runtime_error {
    using runtime_error::runtime_error;
};

struct PlayerOptions {
    SceneTable scenes;
    std::string switches;
    std::string name = "Ann";
    std::string programFolder; // this build's stand-in data unless given
    uint32_t seed = 0;
    bool allowsMisses = false;
    // Drawing takes most of the time. Without it the screen is drawn only by Look.
    bool drawsEveryFrame = true;
    // After each action. The cursor returns an unused item three updates after the press, and no person is quicker.
    uint32_t reactionTime = 60;
    // Sets the platform's answers before each start.
    std::function<void(ScriptedPlatform&)> prepare;
};

class TestPlayer {
public:
    static constexpr uint32_t kPatience = 30'000; // all times are virtual milliseconds

    // Nothing runs until one of the Start functions, so a test can prepare the profile first.
    explicit TestPlayer(PlayerOptions options);
    ~TestPlayer();

    // Running the program. All runs share one profile.
    void Start();
    // Through the logos and the intro, giving the player's name if it is asked for.
    void StartToMainMenu();
    // On to the first scene, or to that of "-screen".
    void StartNewGame(Difficulty difficulty);
    // On to the saved scene.
    void StartSavedGame();
    // Closes the window, and gives the exit code.
    int Quit();
    void Restart();
    // By the fast menu.
    void ExitToMainMenu();

    // The hands. A widget is clicked where the real hit test gives it, as soon as there is such a point. Points are
    // in game coordinates. Each action lets a few updates pass, but does not wait for what it sets off.
    void Hover(std::string_view widget);
    void HoverAt(TPoint point);
    void Click(std::string_view widget, Button button = Button::Left);
    void ClickAt(TPoint point, Button button = Button::Left);
    void Drag(std::string_view widget, TPoint to);
    void Drag(TPoint from, TPoint to);
    // Scrolls the inventory to the item and takes it onto the cursor.
    void Take(std::string_view item);
    void Use(std::string_view item, std::string_view target);
    void Type(std::string_view asciiText);
    void PressKey(int key);

    // Waiting.
    void Wait(uint32_t milliseconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, uint32_t patience = kPatience);
    // Until only looping animations play.
    void Settle();
    // Until the game is in that state and has settled.
    void WaitFor(GameState state);

    // The eyes.
    std::optional<TPoint> FindPoint(std::string_view widget) const;
    bool CanClick(std::string_view widget) const { return FindPoint(widget).has_value(); }
    std::string WidgetAt(TPoint point) const;
    // The inventory's widget names, in the order of the bar.
    std::vector<std::string> Items() const;
    // Draws the screen as it is now.
    void Look();
    void Screenshot(const std::string& path);

    // The platform of the latest run, also after its end.
    ScriptedPlatform& Platform() { return *m_pPlatform; }
    ProgramRun& Run() { return *m_pRun; }
    // A file in the folder of the players' settings and saved games.
    std::string ProfilePath(std::string_view name) const;

    [[noreturn]] void GiveUp(const std::string& reason);

private:
    TPoint Reach(std::string_view widget);
    std::string DescribeObstacle(std::string_view widget) const;
    void LetUpdatesPass();
    void EndRun();
    void StopDrawing() const;

    PlayerOptions m_Options;
    TempFolder m_Home;
    uint32_t m_iStarts = 0;
    std::unique_ptr<ScriptedPlatform> m_pPlatform;
    std::unique_ptr<ProgramRun> m_pRun;
};

} // namespace Testing
