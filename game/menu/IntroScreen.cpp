/*
 * Enter loads the layout, starts the animation and the video and then the music. The three ways
 * out all meet in Finish, which only changes the state, so stopping the video is left to Leave.
 */
#include "game/menu/IntroScreen.h"

#include "game/Game.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/stage/Stage.h"

TIntroScreen::TIntroScreen(GameState state, int number, Track music, GameState next)
    : m_State(state)
    , m_strFolder("screen\\intro" + std::to_string(number))
    , m_Music(music)
    , m_Next(next)
{
    m_Callbacks.Add("INTRO_SKIP_" + std::to_string(number), {this, &TIntroScreen::Finish});
}

void TIntroScreen::Enter()
{
    if (!ShowFullScreen(TLayoutRef(m_strFolder + "\\layout.xml")))
        return Finish();

    const std::string file = m_strFolder + "\\animation.xml";
    const TAnimationRef animation(file);
    animation.Play({this, &TIntroScreen::Finish});
    const bool hasVideo = GetApp().GetParts().video.Play("intro_video", {this, &TIntroScreen::Finish});
    // With neither a video nor a running animation no end would be reported, so the screen gives
    // way at once and its music is not started.
    if (!hasVideo && !animation.IsPlaying())
        return Finish();
    PlayMusic(m_Music);
}

void TIntroScreen::Leave()
{
    GetApp().GetParts().video.Stop();
    TGameScreen::Leave();
}

void TIntroScreen::Finish()
{
    GetApp().SetState(m_Next);
}
