/*
 * Builds the parts and wires them together, handing the application, its sound engine or its music
 * channel to those that need it. The states given to the logo and intro screens form two chains:
 * PublisherLogo, StudioLogo, Intro1, MainMenu, and apart from it Intro2, Screen_1_1.
 */
#include "game/app/GameParts.h"

#include "game/GameApp.h"
#include "game/play/PlayManagers.h"
#include "platform/Platform.h"
#include "platform/System.h"

// Members are built in the order of their declaration, so a constructor here can rely only on
// parts declared above its own.
GameParts::GameParts(GameApp& app)
    : profiles(Os::Current().GetSystem().DataFolder() + "/Gravenhollow/Ashveil")
    , savedGame(app)
    , sounds(app.GetSoundEngine())
    , music(app.GetMusicChannel())
    , voice(app.GetSoundEngine())
    , publisherLogo(GameState::PublisherLogo, TLayoutRef("screen\\logo1\\layout.xml"), GameState::StudioLogo)
    , studioLogo(GameState::StudioLogo, TLayoutRef("screen\\logo2\\layout.xml"), GameState::Intro1)
    , intro1(GameState::Intro1, 1, Track::Intro1, GameState::MainMenu)
    , intro2(GameState::Intro2, 2, Track::Intro2, GameState::Screen_1_1)
    , states(app)
{
}

void GameParts::CreatePlay()
{
    // The pointer is null until this has run.
    play = std::make_unique<TPlayManagers>();
}
