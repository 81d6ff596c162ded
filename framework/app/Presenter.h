// Draws the widgets that have changed and puts the frame on the screen, when one is due.
#pragma once

#include <atomic>
#include <cstdint>

struct TRect;

namespace Fw {

class AppBase;

class Presenter {
public:
    // In milliseconds.
    struct Statistics {
        int drawCount;
        int drawTime; // of the whole run
        int lastPresentTime;
    };

    explicit Presenter(AppBase& app);

    // Behind AppBase's operations of the same names.
    bool Redraw();
    void PresentFrame(const TRect* clip);

    void RequestDraw() { m_bHasPendingDraw = true; }
    bool HasPendingDraw() const { return m_bHasPendingDraw; }
    bool WasLastDrawEmpty() const { return m_bLastDrawWasEmpty; }
    Statistics GetStatistics() const { return {m_iDrawCount, m_iDrawTime, m_iLastPresentTime}; }

    // For any thread.
    bool HasDrawn() const { return m_iDrawCount > 0; }
    uint32_t GetNextDrawTick() const { return m_iNextDrawTick; }

private:
    bool Draw(uint32_t start);
    void Present(uint32_t start);
    void WaitForRefresh() const;
    bool MayTryRecovery() const;

    AppBase& m_App;
    bool m_bHasPendingDraw = true;
    bool m_bLastDrawWasEmpty = false;
    bool m_bDrawing = false;
    bool m_bUnpresented = false; // something has been drawn that the screen does not show yet
    bool m_bDisplayFailing = false;
    uint32_t m_iLastRecoveryTick = 0;
    uint32_t m_iLastDrawTick;
    std::atomic<uint32_t> m_iNextDrawTick;

    std::atomic<int> m_iDrawCount = 0;
    int m_iDrawTime = 0;
    int m_iLastPresentTime = 0;
};

} // namespace Fw
