/*
 * Runs the main menu: its buttons, its dialogs, and the saving of the game and the settings. Play
 * leads to the login without a player, to the saved game if one loads, and otherwise to the choice
 * of difficulty, whose callback starts a new game. Both save methods report through one flag,
 * which other screens' saves share, so a lasting failure is not announced again and again.
 */
#include "game/menu/Menu.h"

#include "engine/hxWidget.h"
#include "engine/loc/LocKit.h"
#include "framework/base/CodePages.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/stage/Stage.h"

TMenu::TMenu()
    : m_Difficulty([this](Difficulty difficulty) { StartNewGame(difficulty); })
{
    AddButton("MENU_PLAY", &TMenu::OnPlay);
    AddButton("MENU_PLAYERS", &TMenu::OnPlayers);
    AddButton("MENU_OPTIONS", &TMenu::OnOptions);
    AddButton("MENU_EXIT", &TMenu::OnExit);
}

void TMenu::AddButton(std::string_view name, void (TMenu::*handler)())
{
    m_Callbacks.Add(name, [this, handler] {
        PlaySound(Sound::MenuClick);
        (this->*handler)();
    });
}

void TMenu::Enter()
{
    GetVoice().Stop();
    PlayMusic(Track::Menu);
    ShowFullScreen(kLayout);
    TAnimationRef("screen\\mainmenu\\loop.xml").PlayIfPresent(true);
    kFadeIn.Play();

    // Written as an animation would, or a player called "Play" would be translated.
    const std::string& player = GetProfiles().GetPlayerName();
    if (hxWidget* label = Widget("menu_player_name").Get())
        label->SetPropertyByName("Text", hxUtf8ToAnsi(player), hxPropertyFlag::kForceReport);
    if (player.empty())
        OnPlayers();
}

void TMenu::SaveProfile()
{
    TSavedGame& game = GetApp().GetParts().savedGame;
    // A game that cannot be saved at the moment counts as saved, so it raises no message. The
    // settings are written even if the game failed, because the two results are joined only
    // afterwards.
    const bool gameSaved = !game.CanSave() || game.Save();
    const bool settingsSaved = GetProfiles().WriteSettings();
    NoteSaveResult(gameSaved && settingsSaved);
}

void TMenu::SaveSettings()
{
    // A success is not noted: settings that could be written say nothing about the game, so the
    // flag keeps the last result.
    if (!GetProfiles().WriteSettings())
        NoteSaveResult(false);
}

void TMenu::NoteSaveResult(bool saved)
{
    // The exchange stores the new result and returns the old one. The results failed, failed,
    // saved, failed thus give a message, nothing, nothing and a message.
    const bool alreadyTold = std::exchange(m_bLastSaveFailed, !saved);
    if (saved || alreadyTold)
        return;

    const char* text = LOC_GET_STRING("The game could not be saved. The disk may be full, or this folder may be read-only:");
    GetApp().MsgBox(hxAnsiToUtf8(text) + '\n' + GetProfiles().GetFolder(), GetApp().Settings().title);
}

void TMenu::OnPlay()
{
    if (GetProfiles().GetPlayerName().empty())
        OnPlayers();
    else if (!GetApp().LoadGame())
        m_Difficulty.Show();
}

void TMenu::OnPlayers()
{
    m_Login.Show([] { GetApp().SetState(GameState::MainMenu); });
}

void TMenu::OnOptions()
{
    m_Options.Show();
}

void TMenu::OnExit()
{
    GetYesNoDialog().Show(TDlgYN::Mode::Text, LOC_GET_STRING("Do you really want to quit the game?"),
                          [] { GetApp().SetState(GameState::Exit); });
}

void TMenu::StartNewGame(Difficulty difficulty)
{
    GameApp& app = GetApp();
    app.CreateScreens();
    app.GetParts().savedGame.SetDifficulty(difficulty);
    // An option may name another screen to start with; without one a new game begins at Intro2.
    app.SetState(app.GetOptions().startScreen.value_or(GameState::Intro2));
}
