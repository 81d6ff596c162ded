// The collaborators behind GameApp. Scenes reach those they need through game/Game.h.
#pragma once

#include "engine/hxInit.h"
#include "game/Cursor.h"
#include "game/EffectsManager.h"
#include "game/PlayInterface.h"
#include "game/VideoPlayer.h"
#include "game/app/SavedGame.h"
#include "game/app/StateMachine.h"
#include "game/app/TaskList.h"
#include "game/audio/GameSounds.h"
#include "game/audio/Music.h"
#include "game/audio/Voice.h"
#include "game/menu/DlgYN.h"
#include "game/menu/IntroScreen.h"
#include "game/menu/LogoScreen.h"
#include "game/menu/Menu.h"
#include "game/profile/Profiles.h"

struct GameParts {
    explicit GameParts(GameApp& app);

    // Apart from the constructor, because the managers of play reach the other parts through the application.
    void CreatePlay();

    hxShutdownGuard engine;
    TProfiles profiles;
    TSavedGame savedGame;
    TTaskList tasks;

    TGameSounds sounds;
    TMusic music;
    TVoice voice;

    TGameCursor cursor;
    TEffectsManager effects;
    TVideoPlayer video;
    TDlgYN yesNo;
    std::unique_ptr<TPlayInterface> play;

    TLogoScreen publisherLogo;
    TLogoScreen studioLogo;
    TIntroScreen intro1;
    TIntroScreen intro2;
    TMenu menu;
    TStateMachine states;
};
