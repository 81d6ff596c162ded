// The main menu and its dialogs.
#pragma once

#include "game/GameScreen.h"
#include "game/menu/Difficulty.h"
#include "game/menu/Login.h"
#include "game/menu/Options.h"

class TMenu final : public TGameScreen {
public:
    static constexpr TLayoutRef kLayout{"screen\\mainmenu\\layout.xml"};

    TMenu();

    GameState GetScreenId() const override { return GameState::MainMenu; }
    void Enter() override;

    // Writes the player's name and settings, and in a scene the game too. The player is told of a failure.
    void SaveProfile();
    void SaveSettings();
    // Tells of a failure once, and not again until a save has worked.
    void NoteSaveResult(bool saved);

    // The in-game menu opens it too.
    TOptionsDialog& GetOptionsDialog() { return m_Options; }

private:
    void AddButton(std::string_view name, void (TMenu::*handler)());
    void OnPlay();
    void OnPlayers();
    void OnOptions();
    void OnExit();
    void StartNewGame(Difficulty difficulty);

    bool m_bLastSaveFailed = false;
    TLoginDialog m_Login;
    TOptionsDialog m_Options;
    TDifficultyDialog m_Difficulty;
    hxCallbackScope m_Callbacks;
};
