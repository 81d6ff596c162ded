// The application. It is a front over the state machine, the saved game, the menus and the game's managers, and joins
// them to the framework's main loop. Make it, call InitGame, hxInit and Start, and destroy it.
#pragma once

#include "framework/AppBase.h"
#include "game/GameScreen.h"

#include <optional>

class TiXmlElement;
class TPlayInterface;
struct GameParts;

struct GameOptions {
    SceneTable scenes; // must outlive the application
    bool editorMode = false;
    std::optional<GameState> startScreen; // where Play leads, whatever was saved
    std::string testerName;               // UTF-8; nobody is a tester when it is empty
};

class GameApp final : public Fw::AppBase {
public:
    GameApp(std::string commandLine, GameOptions options);
    ~GameApp() override;

    // Opens the window and loads the sounds.
    void InitGame();

    const GameOptions& GetOptions() const { return m_Options; }
    // The collaborators, for each other and for tests.
    GameParts& GetParts() const { return *m_pGameParts; }
    TPlayInterface& GetPlay() const;

    // Makes this player the current one, and a new one if need be. The name must be valid.
    void ChoosePlayer(std::string_view name);
    // Puts the current player's volumes, screen mode and cursor into effect.
    void ApplyPlayerSettings();

    // States and scenes

    // Saves, lets the current screen leave and the new one enter, and saves again. For the current state the screen
    // only leaves and enters. A state that has no screen is refused.
    void SetState(GameState state, bool noAutosave = false);
    GameState GetState() const;
    TGameScreen* GetCurrentScreen() const;
    // Null for a scene that is not in the table.
    TGameScreen* GetScene(GameState state) const;
    // Makes every scene anew and forgets all else of the game in memory. Never call it from a scene.
    void CreateScreens();

    // The journal. A task that is there already is ignored.
    void AddTask(std::string_view id);
    bool HasTask(std::string_view id) const;
    const std::vector<std::string>& GetTasks() const;

    // The saved game

    // The root of the saved game in memory, below which each scene keeps its element. Never null.
    TiXmlElement* GetStateElement() const;
    // Writes the player's settings and game, but only in a scene. The player is told of a failure.
    void AutoSave();
    // The game alone. False when the file could not be written; the old one is then untouched.
    bool SaveGame();
    // Enters the saved scene. False, with nothing changed, when there is no saved game that can be read.
    bool LoadGame();
    // After the ending: empties the player's file, the journal and the cached animations, so that Play starts
    // afresh. The scenes stay, since it may be called from inside one of them.
    void ResetSavedGame();

    // What the framework calls
    void LoadingThreadCompleted() override;
    void OnFrameUpdate() override;
    void PresentFrame(const TRect* clip) override;
    void ShutdownHook() override;
    bool KeyDownHook(int key, bool controlDown, bool altDown) override;
    bool PreMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;
    void PreMouseMove(int x, int y) override;
    bool PreMouseUp(int x, int y, Fw::MouseButton button, int clickCount) override;
    void OnMouseMessage(uint32_t message) override;
    void ActivateApp(bool active) override;
    void OnNcHitTest() override { ActivateApp(true); }
    void OnSysCommand() override { ActivateApp(false); }
    void ToggleFullScreen() override;
    void EnforceCursor() override;
    void SetSystemCursor(int) override {} // the game's cursor decides alone
    int GetAppIcon() override;
    Fw::ScreenScale GetScreenScale() override;

private:
    void UpdateClock() const;

    GameOptions m_Options;
    bool m_bInForeground = true;
    bool m_bWindowedAskedFor = false; // the desktop may have refused, and is then not asked again
    std::unique_ptr<GameParts> m_pGameParts;
};
