/*
 * Starts the opening of an address and then waits for a verdict: a loss of activation or a
 * time-out is reported to the application. m_bOpening stays set until OnSucceeded or OnFailed is
 * called.
 */
#include "framework/app/UrlOpener.h"

#include "framework/AppBase.h"
#include "framework/app/Ticks.h"
#include "platform/Platform.h"
#include "platform/System.h"

namespace Fw {
namespace {

constexpr uint32_t kCalmAfterStall = 5000;
constexpr uint32_t kSuccessWhileInactive = 8000;
constexpr uint32_t kFailureWhileActive = 12000;

} // namespace

UrlOpener::UrlOpener(AppBase& app)
    : m_App(app)
{
}

bool UrlOpener::Open(const std::string& url, bool shutdownAfter)
{
    // A repeated request neither opens the address twice nor changes m_bShutdownAfter.
    if (m_bOpening && url == m_strUrl)
        return true;

    // Set before OpenUrl, so that a deactivation during the call already counts as success.
    m_bOpening = true;
    m_bShutdownAfter = shutdownAfter;
    m_strUrl = url;
    m_iStartTick = Ticks();
    if (Os::Current().GetSystem().OpenUrl(url))
        return true;
    m_App.URLOpenFailed(url);
    return false;
}

void UrlOpener::OnSucceeded()
{
    m_bOpening = false;
    if (m_bShutdownAfter)
        m_App.Shutdown();
}

void UrlOpener::OnDeactivated()
{
    if (m_bOpening)
        m_App.URLOpenSucceeded(m_strUrl);
}

void UrlOpener::CheckTimeOut(uint32_t now, uint32_t lastStallTick)
{
    if (!m_bOpening || now - lastStallTick <= kCalmAfterStall)
        return;

    // Counts from the start of the opening, not from the last change of activation.
    const uint32_t waited = now - m_iStartTick;
    if (!m_App.IsActive() && waited > kSuccessWhileInactive)
        m_App.URLOpenSucceeded(m_strUrl);
    else if (m_App.IsActive() && waited > kFailureWhileActive)
        m_App.URLOpenFailed(m_strUrl);
}

} // namespace Fw
