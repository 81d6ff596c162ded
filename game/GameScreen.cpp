/*
 * What a screen does by default once faded in and when left: leaving silences sounds and saves
 * state before purging animations and particle layouts.
 */
#include "game/GameScreen.h"

#include "engine/animation/AnimationManager.h"
#include "engine/layout/hxLayoutManager.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/PlayInterface.h"
#include "game/audio/GameSounds.h"

void TGameScreen::Activate()
{
    GetApp().GetPlay().OnScreenActivated();
}

void TGameScreen::Leave()
{
    GetSounds().StopAll();
    SaveState();
    gAnimationManager->PurgeTemporary();
    gHxLayoutManager->UnloadAllParticleLayouts();
}
