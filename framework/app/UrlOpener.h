// Hands an address to the browser and guesses whether it opened, from whether the application loses the foreground.
#pragma once

#include <cstdint>
#include <string>

namespace Fw {

class AppBase;

class UrlOpener {
public:
    explicit UrlOpener(AppBase& app);

    bool Open(const std::string& url, bool shutdownAfter);
    bool IsOpening() const { return m_bOpening; }
    void OnFailed() { m_bOpening = false; }
    void OnSucceeded();

    void OnDeactivated();
    // Gives up waiting after a while, but not right after a stall: the machine may be busy starting the browser.
    void CheckTimeOut(uint32_t now, uint32_t lastStallTick);

private:
    AppBase& m_App;
    bool m_bOpening = false;
    bool m_bShutdownAfter = false;
    std::string m_strUrl;
    uint32_t m_iStartTick = 0;
};

} // namespace Fw
