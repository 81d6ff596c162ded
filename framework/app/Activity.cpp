#include "framework/app/Activity.h"

#include "framework/app/AppParts.h"
#include "framework/widgets/WidgetManager.h"

#include <utility>

namespace Fw {

Activity::Activity(AppBase& app)
    : m_App(app)
{
}

void Activity::ApplyActivation()
{
    UpdateFocus();
    if (!m_bActive)
        m_App.Parts().urls.OnDeactivated();
    else if (!m_App.Parts().window.IsPhysicallyWindowed())
        m_App.GetWidgetManager().MarkAllDirty();
}

void Activity::SetMinimised(bool minimised)
{
    if (!m_App.IsShutdown() && minimised != m_bMinimised) {
        m_bMinimised = minimised;
        AutoMute(minimised);
        if (!minimised)
            m_App.GetWidgetManager().MarkAllDirty();
    }
    UpdateFocus();
}

void Activity::SetMouseIn(bool mouseIn)
{
    if (!mouseIn)
        m_App.GetWidgetManager().MouseExit();
    m_bMouseIn = mouseIn;
    m_App.EnforceCursor();
}

void Activity::OnNewWindow(bool active)
{
    m_bActive = active;
    if (std::exchange(m_bMinimised, false))
        AutoMute(false);
    UpdateFocus();
}

void Activity::AnnounceForeground(bool foreground)
{
    m_App.GetSoundEngine().SetActive(foreground);
    m_App.ActivateApp(foreground);
}

void Activity::UpdateFocus()
{
    const bool hasFocus = m_bActive && !m_bMinimised;
    if (std::exchange(m_bHasFocus, hasFocus) == hasFocus)
        return;

    WidgetManager& widgets = m_App.GetWidgetManager();
    AutoMute(!hasFocus);
    if (hasFocus) {
        widgets.GotFocus();
        m_App.GotFocusHook();
    } else {
        widgets.LostFocus();
        m_App.LostFocusHook();
        m_App.Parts().window.CaptureMouse(false);
        widgets.ReleaseAllButtons();
    }
}

void Activity::AutoMute(bool mute)
{
    if (!m_App.Settings().muteOnLostFocus)
        return;
    if (mute)
        m_App.Mute(true);
    else
        m_App.Unmute(true);
}

} // namespace Fw
