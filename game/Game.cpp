/*
 * Fetches the running application and hands out its parts, or passes a question or a call on to
 * one of them. Nothing is cached, so each call goes through GetApp again.
 */
#include "game/Game.h"

#include "framework/base/Strings.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"

GameApp& GetApp()
{
    // The cast is unchecked: the application must exist and be a GameApp.
    return static_cast<GameApp&>(*Fw::AppBase::Get());
}

TGameCursor& GetGameCursor()
{
    return GetApp().GetParts().cursor;
}

TGameSounds& GetSounds()
{
    return GetApp().GetParts().sounds;
}

TVoice& GetVoice()
{
    return GetApp().GetParts().voice;
}

TEffectsManager& GetEffects()
{
    return GetApp().GetParts().effects;
}

TMenu& GetMenu()
{
    return GetApp().GetParts().menu;
}

TDlgYN& GetYesNoDialog()
{
    return GetApp().GetParts().yesNo;
}

TProfiles& GetProfiles()
{
    return GetApp().GetParts().profiles;
}

GameState GetCurrentState()
{
    return GetApp().GetState();
}

Difficulty GetDifficulty()
{
    return GetApp().GetParts().savedGame.GetDifficulty();
}

bool IsTesterProfile()
{
    const std::string& tester = GetApp().GetOptions().testerName;
    // Without a configured name nobody is the tester. Upper and lower case count as equal.
    return !tester.empty() && Fw::EqualsNoCase(tester, GetProfiles().GetPlayerName());
}

void PlaySound(Sound sound)
{
    GetSounds().PlaySound(sound);
}

void PlayMusic(Track track)
{
    GetApp().GetParts().music.Play(track);
}
