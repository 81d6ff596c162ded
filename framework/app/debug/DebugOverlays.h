// Small readouts in the lower right corner of the screen: the frame rate or the mouse position and, during playback,
// the time that is left.
#pragma once

#include "framework/base/PerfTimer.h"

#include <memory>
#include <string>

namespace Fw {

class AppBase;
class DDImage;
class Font;

class DebugOverlays {
public:
    explicit DebugOverlays(AppBase& app);
    ~DebugOverlays();

    void Toggle();
    // Switches them on, with the other of the two readouts.
    void NextMode();

    // Before the widgets are drawn, and after.
    void Refresh();
    void Draw();
    // Gives up the images, which belong to the display.
    void Release();

    // Empty while they are off.
    std::string GetMainText() const { return m_bShown ? m_Main.text : ""; }
    std::string GetTimeLeftText() const { return m_bShown ? m_TimeLeft.text : ""; }

private:
    struct Readout {
        std::string text;
        std::unique_ptr<DDImage> image;
    };

    void Restart();
    void DrawFPS();
    void DrawMouseCoords();
    void DrawDemoTimeLeft();
    void Write(Readout& readout, std::string text);

    AppBase& m_App;
    bool m_bShown = false;
    bool m_bShowsMouse = false;
    std::unique_ptr<Font> m_pFont;
    Readout m_Main;
    Readout m_TimeLeft;

    PerfTimer m_FrameTimer;
    int m_iFrames = 0;
    bool m_bRestarted = false;
    uint32_t m_iTimeLeftTick = 0;
};

} // namespace Fw
