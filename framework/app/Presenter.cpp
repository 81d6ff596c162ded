/*
 * Redraw lets the widgets draw and, when a frame is due, presents it through the application,
 * which leads back to PresentFrame here. While the display is failing, nothing is drawn and Redraw
 * only presents again, which is how recovery gets its chance. The next draw tick holds frames
 * back, above all while the loading thread is running.
 */
#include "framework/app/Presenter.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/WidgetManager.h"

namespace Fw {
namespace {

constexpr uint32_t kLongestPause = 1000; // between two frames, even if nothing has changed
constexpr int kInactiveDelay = 100;
constexpr uint32_t kInactiveRecoveryInterval = 1000;

// While resources are loading, a frame is followed by a rest, and counts as taking at least so long.
constexpr int kLoadingRest = 35;
constexpr int kLoadingMinFrame = 15;

} // namespace

// The next draw tick is copied from the last one, so m_iLastDrawTick must stay declared before it.
Presenter::Presenter(AppBase& app)
    : m_App(app)
    , m_iLastDrawTick(Ticks())
    , m_iNextDrawTick(m_iLastDrawTick)
{
}

bool Presenter::Redraw()
{
    const uint32_t start = Ticks();
    const bool isDue = !m_bDisplayFailing && Draw(start);
    m_bLastDrawWasEmpty = !isDue;
    if (isDue)
        Present(start);
    else if (m_bDisplayFailing)
        m_App.PresentFrame(nullptr);
    m_bHasPendingDraw = false;
    return isDue;
}

// True when there is a frame to present.
bool Presenter::Draw(uint32_t start)
{
    AppParts& parts = m_App.Parts();
    parts.overlays.Refresh();
    parts.idle.Poll(start);
    if (parts.idle.IsScreenSaverActive())
        return false;

    // While this is set, PresentFrame returns early, so a widget that asks for it in the middle of
    // drawing cannot show a half-drawn frame.
    m_bDrawing = true;
    // Drawing that was not yet due stays marked, so a later pass that changes nothing does not
    // lose it.
    m_bUnpresented |= m_App.GetWidgetManager().DrawScreen();
    m_bDrawing = false;
    // A change, or a pause of 1000 ms, calls for a frame, but neither may come before the next
    // draw tick.
    return (m_bUnpresented || start - m_iLastDrawTick >= kLongestPause) && TicksBetween(m_iNextDrawTick, start) >= 0;
}

void Presenter::Present(uint32_t start)
{
    AppParts& parts = m_App.Parts();
    m_bUnpresented = false;
    ++m_iDrawCount;
    m_iDrawTime += TicksBetween(start, Ticks());
    parts.overlays.Draw();
    WaitForRefresh();

    m_iLastDrawTick = Ticks();
    m_App.PresentFrame(nullptr);
    parts.loop.AccumulateElapsedTime();
    const uint32_t end = Ticks();
    m_iLastPresentTime = TicksBetween(m_iLastDrawTick, end);

    // With the old tick and start at 1000 and end at 1010, this gives 1000 + 35 + 15 = 1050, so
    // the next frame waits 40 ms. With an old tick of 900 it gives 950, which is past, and end is
    // used instead.
    const uint32_t rested = m_iNextDrawTick + kLoadingRest + std::max(TicksBetween(start, end), kLoadingMinFrame);
    m_iNextDrawTick = parts.loader.IsThreadRunning() && TicksBetween(end, rested) > 0 ? rested : end;
}

void Presenter::WaitForRefresh() const
{
    const AppSettings& settings = m_App.Settings();
    if (!settings.waitForVSync || !settings.softVSyncWait || !m_App.Parts().window.IsPhysicallyWindowed())
        return;
    // What is left of the refresh period since the last frame: with a period of 16 ms and 10 ms
    // gone, it sleeps for 6.
    const int rest = m_App.GetDisplay()->GetRefreshPeriod() - TicksBetween(m_iLastDrawTick, Ticks());
    if (rest > 0)
        Sleep(rest);
}

void Presenter::PresentFrame(const TRect* clip)
{
    if (!m_App.IsActive())
        Sleep(kInactiveDelay);
    DDInterface* display = m_App.GetDisplay();
    if (!display || m_bDrawing || m_App.IsShutdown() || m_App.Parts().idle.IsScreenSaverActive())
        return;

    m_bDisplayFailing = !display->Redraw(clip);
    if (!m_bDisplayFailing) {
        m_iLastRecoveryTick = 0;
    } else if (MayTryRecovery()) {
        m_iLastRecoveryTick = Ticks();
        m_App.Parts().modes.RecoverDisplay();
    }
}

bool Presenter::MayTryRecovery() const
{
    const AppParts& parts = m_App.Parts();
    if (parts.activity.IsMinimised() || parts.window.Get()->IsMinimised())
        return false;
    // An active application tries again at each failed frame. An inactive one tries only in a
    // window, and more than 1000 ms after its last attempt.
    return m_App.IsActive()
           || (parts.window.IsPhysicallyWindowed() && Ticks() - m_iLastRecoveryTick > kInactiveRecoveryInterval);
}

} // namespace Fw
