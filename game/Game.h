// The way to the running game's shared objects, without their headers. All of it is for the main thread, while the
// application exists.
#pragma once

#include "game/Difficulty.h"
#include "game/GameState.h"
#include "game/audio/Sound.h"

class GameApp;
class TDlgYN;
class TEffectsManager;
class TGameCursor;
class TGameSounds;
class TMenu;
class TProfiles;
class TVoice;

GameApp& GetApp();
TGameCursor& GetGameCursor();
TGameSounds& GetSounds();
TVoice& GetVoice();
TEffectsManager& GetEffects();
TMenu& GetMenu();
TDlgYN& GetYesNoDialog();
TProfiles& GetProfiles();

GameState GetCurrentState();
Difficulty GetDifficulty();
// Whether the player is the one named by "TesterName" in the "game.ini" beside the program.
bool IsTesterProfile();

// Once, from its beginning.
void PlaySound(Sound sound);
// Crossfades to the track, unless it is playing.
void PlayMusic(Track track);
