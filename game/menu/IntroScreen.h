// An intro: the layout and the animation in "screen\intro<number>", and the video of its widget "intro_video", if it
// has one. The first of them to end, or the action "INTRO_SKIP_<number>", leads on.
#pragma once

#include "engine/hxCallbackScope.h"
#include "game/GameScreen.h"
#include "game/audio/Sound.h"

class TIntroScreen final : public TGameScreen {
public:
    TIntroScreen(GameState state, int number, Track music, GameState next);

    GameState GetScreenId() const override { return m_State; }
    void Enter() override;
    void Leave() override;

private:
    void Finish();

    GameState m_State;
    std::string m_strFolder;
    Track m_Music;
    GameState m_Next;
    hxCallbackScope m_Callbacks;
};
