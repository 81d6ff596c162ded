/*
 * Keeps each readout as a small image, so that text is drawn only when it is due while the image
 * can be copied to the screen in each frame. Refresh decides which readouts are due and has Write
 * render them; Draw then stacks the finished images in the corner. Toggle and NextMode change what
 * is shown and go through Restart, which also starts the frame count afresh. Images are made on
 * demand, so Write replaces them after Release.
 */
#include "framework/app/debug/DebugOverlays.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/media/fonts/SysFont.h"
#include "framework/widgets/WidgetManager.h"

#include <utility>

namespace Fw {
namespace {

constexpr int kWidth = 50;
constexpr int kPadding = 2;
constexpr int kMargin = 10;
constexpr int kGap = 5;

// It lives on the display's side only, where it costs least to draw.
std::unique_ptr<DDImage> MakeReadoutImage(DDInterface* display, Font& font)
{
    auto image = std::make_unique<DDImage>(display);
    // The padding counts above and below: a font 13 pixels high gives an image of 50 by 17.
    image->Create(kWidth, font.GetHeight() + 2 * kPadding);
    image->SetImageMode(false, false);
    image->SetVolatile(true);
    image->m_bPurged = false;
    image->m_bWantSurface = true;
    image->PurgeBits();
    return image;
}

} // namespace

DebugOverlays::DebugOverlays(AppBase& app)
    : m_App(app)
{
}

DebugOverlays::~DebugOverlays() = default;

void DebugOverlays::Toggle()
{
    m_bShown = !m_bShown;
    Restart();
}

void DebugOverlays::NextMode()
{
    m_bShown = true;
    m_bShowsMouse = !m_bShowsMouse;
    Restart();
}

void DebugOverlays::Restart()
{
    m_App.GetWidgetManager().MarkAllDirty();
    m_bRestarted = true;
}

void DebugOverlays::Release()
{
    // The texts go with the images, but the font is kept. Without an image, DrawDemoTimeLeft no
    // longer waits for its second to pass and writes at once.
    m_Main = {};
    m_TimeLeft = {};
}

void DebugOverlays::Refresh()
{
    if (!m_bShown)
        return;
    if (m_bShowsMouse)
        DrawMouseCoords();
    else
        DrawFPS();
    if (m_App.Parts().player.IsPlaying())
        DrawDemoTimeLeft();
}

void DebugOverlays::DrawFPS()
{
    ++m_iFrames;
    int rate = 0;
    // The first frame after a restart has no interval behind it, so it shows 0 and only starts the
    // timer. Later rates cover at least one second: 90 frames in 1500 ms give 60.5 with the
    // rounding term, cut to 60.
    if (!std::exchange(m_bRestarted, false)) {
        const double elapsed = m_FrameTimer.GetDuration();
        if (elapsed < kMillisecondsPerSecond)
            return;
        rate = TruncToInt(m_iFrames * double(kMillisecondsPerSecond) / elapsed + 0.5);
    }
    m_FrameTimer.Start();
    m_iFrames = 0;
    Write(m_Main, StrFormat("FPS: %d", rate));
}

void DebugOverlays::DrawMouseCoords()
{
    const TPoint mouse = m_App.GetWidgetManager().GetLastMouse();
    Write(m_Main, StrFormat("%d,%d", mouse.x, mouse.y));
}

void DebugOverlays::DrawDemoTimeLeft()
{
    const AppParts& parts = m_App.Parts();
    const uint32_t now = Ticks();
    // The unsigned difference stays right when the tick counter wraps round. The multiplier
    // stretches the wait with the playback speed: at 0.25 the text is renewed every 4000 ms.
    if (m_TimeLeft.image && (now - m_iTimeLeftTick) * parts.loop.GetMultiplier() < kMillisecondsPerSecond)
        return;
    m_iTimeLeftTick = now;
    Write(m_TimeLeft, FormatDuration(parts.player.GetMillisecondsLeft(m_App.GetUpdateCount())));
}

void DebugOverlays::Write(Readout& readout, std::string text)
{
    // The font has to exist before the image, whose height is taken from it.
    if (!m_pFont)
        m_pFont = std::make_unique<SysFont>("Tahoma", 8, &m_App);
    if (!readout.image)
        readout.image = MakeReadoutImage(m_App.GetDisplay(), *m_pFont);
    readout.text = std::move(text);

    Graphics g(readout.image.get());
    g.m_pFont = m_pFont.get();
    g.m_Color = Color::Black;
    g.FillRect(readout.image->GetRect());
    g.m_Color = Color::White;
    g.DrawString(readout.text, kPadding, m_pFont->GetAscent());
    ++readout.image->m_iChangeCount;
}

void DebugOverlays::Draw()
{
    if (!m_bShown)
        return;

    Graphics g(m_App.GetWidgetManager().GetScreenImage());
    int bottom = m_App.GetHeight() - kMargin;
    // The first image sits lowest, and a missing one takes no room. With a height of 600 and
    // images 17 high, the first starts at 573 and the second at 551.
    for (DDImage* image : {m_Main.image.get(), m_TimeLeft.image.get()}) {
        if (!image)
            continue;
        g.DrawImage(image, m_App.GetWidth() - image->m_iWidth - kMargin, bottom - image->m_iHeight);
        bottom -= image->m_iHeight + kGap;
    }
}

} // namespace Fw
