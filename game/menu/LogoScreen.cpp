/*
 * Shows one layout and sets the next state when the clock reaches the end time fixed on entry, at
 * a mouse press, or at once if the layout cannot be shown.
 */
#include "game/menu/LogoScreen.h"

#include "framework/base/GameClock.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/stage/Stage.h"

namespace {

constexpr float kLogoSeconds = 3;

} // namespace

TLogoScreen::TLogoScreen(GameState state, TLayoutRef layout, GameState next)
    : m_State(state)
    , m_Layout(layout)
    , m_Next(next)
{
}

void TLogoScreen::Enter()
{
    // Entered at 10 seconds, the logo ends at 13.
    m_fEndTime = hxGetTime() + kLogoSeconds;
    if (!ShowFullScreen(m_Layout))
        GetApp().SetState(m_Next);
}

void TLogoScreen::Update()
{
    if (hxGetTime() >= m_fEndTime)
        GetApp().SetState(m_Next);
}

bool TLogoScreen::OnMouseDown(int, int, Fw::MouseButton, int)
{
    GetApp().SetState(m_Next);
    return true;
}
