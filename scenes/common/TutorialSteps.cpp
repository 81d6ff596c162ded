/*
 * Steps through a scene's tutorial messages by an index that is saved with the scene. Advancing
 * depends on IsStarted, showing on IsEnabled, so the index can move on while nothing is shown.
 */
#include "scenes/common/TutorialSteps.h"

#include "game/play/Play.h"
#include "game/play/TutorialWindow.h"
#include "scenes/common/Story.h"

bool TTutorialSteps::IsStarted()
{
    return FlagOf(GameState::Screen_1_1, "m_bTutorialStarted");
}

bool TTutorialSteps::IsEnabled()
{
    return GetTutorialWindow().IsEnabled();
}

void TTutorialSteps::Hide()
{
    GetTutorialWindow().Hide();
}

void TTutorialSteps::Show() const
{
    // With three steps, index 3 hides the window even if the tutorial is disabled; from 4 on the
    // window is left alone.
    if (IsAt(int(m_vSteps.size())))
        return Hide();
    // This also keeps the index below within the steps.
    if (m_iCurrentMessage < 0 || IsOver() || !IsEnabled())
        return;
    const TutorialMessage& step = m_vSteps[m_iCurrentMessage];
    GetTutorialWindow().ShowStep(step.text, step.widget);
}

void TTutorialSteps::Resume() const
{
    if (IsEnabled() && GetTutorialWindow().IsTutorialVisible())
        Show();
}

void TTutorialSteps::Next()
{
    if (!IsStarted())
        return;
    ++m_iCurrentMessage;
    Show();
}

void TTutorialSteps::NextIfAt(int step)
{
    if (IsAt(step))
        Next();
}

void TTutorialSteps::FallBackTo(int step)
{
    m_iCurrentMessage = step;
    Show();
}
