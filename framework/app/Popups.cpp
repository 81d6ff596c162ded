/*
 * Shows a message box, or writes its text to a log file when the application runs as a screen
 * saver. ShowBox puts the box between the application's BeginPopup and EndPopup. Begin yields the
 * screen only if it is full, and End clears whatever input and timing the box has left stale.
 */
#include "framework/app/Popups.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/base/CodePages.h"
#include "framework/base/Strings.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <utility>

namespace Fw {
namespace {

constexpr std::string_view kErrorLog = "ScrError.txt";

std::string AsUtf8(std::string_view text)
{
    return IsValidUtf8(text) ? std::string(text) : hxWideToUtf8(hxAnsiToWide(text));
}

Os::BoxIcon IconOf(uint32_t flags)
{
    // Only bits 4 to 7 choose the icon: 0x31 is masked to 0x30 and gives the warning, while 0x20
    // matches nothing and gives no icon.
    constexpr uint32_t kIconMask = 0xF0;
    switch (flags & kIconMask) {
    case Popups::kErrorIcon: return Os::BoxIcon::Error;
    case Popups::kWarningIcon: return Os::BoxIcon::Warning;
    case Popups::kInformationIcon: return Os::BoxIcon::Information;
    default: return Os::BoxIcon::None;
    }
}

} // namespace

Popups::Popups(AppBase& app)
    : m_App(app)
{
}

int Popups::ShowBox(std::string_view text, std::string_view title, uint32_t flags)
{
    if (m_App.Settings().screenSaverMode) {
        m_App.LogScreenError(text);
        return kOk;
    }
    m_App.BeginPopup();
    Os::Current().GetDesktop().ShowMessageBox({AsUtf8(title), AsUtf8(text), IconOf(flags)}, m_App.Parts().window.Get());
    m_App.EndPopup();
    return kOk;
}

void Popups::ShowFatalError(std::string_view text)
{
    // After shutdown no box is shown, though the popup pair still runs. In screen-saver mode the
    // text goes on to ShowBox even then, and so reaches the log.
    if (m_App.IsShutdown() && !m_App.Settings().screenSaverMode) {
        m_App.BeginPopup();
        m_App.EndPopup();
        return;
    }
    ShowBox(text, m_App.GetString("FATAL_ERROR", "FATAL ERROR"), kErrorIcon);
}

void Popups::LogScreenError(std::string_view text)
{
    const Os::LocalTime now = Os::Current().GetClock().Now();
    const std::string line =
        std::string(text) + StrFormat(" %02d:%02d:%02d %u\n", now.hour, now.minute, now.second, Ticks());
    // The first line of a run replaces the file of an earlier run, and later lines are appended.
    if (std::exchange(m_bLogStarted, true))
        Os::AppendToFile(kErrorLog, line);
    else
        Os::WriteFile(kErrorLog, line);
}

void Popups::Begin()
{
    if (!m_App.Parts().window.IsPhysicallyWindowed())
        YieldScreen();
}

void Popups::End()
{
    // This needs no matching yield: over a framed window the flag is already clear, and the timing
    // still has to be reset.
    ReclaimScreen();
    m_App.ClearKeysDown();
    WidgetManager& widgets = m_App.GetWidgetManager();
    // The release of a held button may have gone to the box, so the widgets are made to let go
    // here, and the mouse capture ends with it.
    if (widgets.GetDownButtons() != 0) {
        widgets.ReleaseAllButtons();
        m_App.Parts().window.CaptureMouse(false);
    }
}

void Popups::ReclaimScreen()
{
    m_bOpen = false;
    m_App.ResetUpdateTiming();
}

} // namespace Fw
