// A widget manager with no application behind it. The host, the screen, the font and the probes all write what
// happens to them into one log, which the tests compare.
#pragma once

#include "framework/base/Strings.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

namespace Testing {

using Lines = std::vector<std::string>;
using Fw::StrFormat;

inline std::string Describe(const TRect& rect)
{
    return StrFormat("%d,%d %dx%d", rect.x, rect.y, rect.width, rect.height);
}

// Without the alpha if it is opaque.
inline std::string Describe(const Color& color)
{
    // An opaque white gives "ffffff", while an alpha of 1 with all colours at 1 gives "01010101".
    return StrFormat(color.alpha == 255 ? "%06x" : "%08x", color.ToArgb() & (color.alpha == 255 ? 0xFFFFFFu : ~0u));
}

// An image without pixels: the widgets ask only for its size, and the name stands in for it in the
// log.
class NamedImage : public Fw::Image {
public:
    NamedImage(const char* name, int width, int height)
    {
        m_strPath = name;
        m_iWidth = width;
        m_iHeight = height;
    }
};

class LoggingScreen : public NamedImage {
public:
    explicit LoggingScreen(Lines& log)
        : NamedImage("screen", 800, 600)
        , m_Log(log)
    {
    }

    // Locks may nest. The count returns to 0 when each has been undone, and an unlock too many
    // gives false.
    bool LockSurface() override { return ++m_iLockCount > 0; }
    bool UnlockSurface() override { return --m_iLockCount >= 0; }
    void FillRect(const TRect& rect, const Color& color, Fw::DrawMode) override
    {
        // An empty fill changes no pixel, so leaving it out keeps the log to what would be seen.
        if (!rect.IsEmpty())
            m_Log.push_back("fill " + Describe(rect) + " " + Describe(color));
    }
    void DrawRect(const TRect& rect, const Color& color, Fw::DrawMode) override
    {
        m_Log.push_back("outline " + Describe(rect) + " " + Describe(color));
    }
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, Fw::DrawMode) override
    {
        m_Log.push_back(StrFormat("line %g,%g %g,%g ", x1, y1, x2, y2) + Describe(color));
    }
    void DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, Fw::DrawMode) override
    {
        // The source rectangle appears only when part of the image is drawn, and the colour only
        // when it is not white: "thumb 7,10" against "track[10,0 5x12] 20,9".
        m_Log.push_back(source.m_strPath + (src == source.GetRect() ? "" : "[" + Describe(src) + "]")
                        + StrFormat(" %d,%d", x, y) + (color == Color::White ? "" : " " + Describe(color)));
    }

    // Goes back to 0 when locks and unlocks are paired.
    int m_iLockCount = 0;

private:
    Lines& m_Log;
};

// 20 pixels high, with an ascent of 15 of which 2 are empty. It has no '~'.
class LoggingFont : public Fw::Font {
public:
    explicit LoggingFont(Lines& log, int charWidth = 10)
        : m_Log(log)
        , m_iCharWidth(charWidth)
    {
        m_iAscent = 15;
        m_iAscentPadding = 2;
        m_iHeight = 20;
    }

    int StringWidth(std::string_view text) override
    {
        // Every character has the same width except '~', which has none, so widths in the tests
        // are simple products.
        return m_iCharWidth * int(text.size() - std::count(text.begin(), text.end(), '~'));
    }
    void DrawString(Fw::Graphics& g, int x, int y, std::string_view text, const Color& color,
                    const TRect& clip) override
    {
        // The text is logged in full even if the clip cuts through it; only an empty clip
        // suppresses it.
        if (!text.empty() && !clip.IsEmpty()) {
            m_Log.push_back("'" + std::string(text)
                            + StrFormat("' %g,%g ", float(x) + g.m_fTranslationX, float(y) + g.m_fTranslationY)
                            + Describe(color));
        }
    }
    // The copy writes to the same log as the original, which must outlive both.
    std::unique_ptr<Font> Duplicate() const override { return std::make_unique<LoggingFont>(*this); }

private:
    Lines& m_Log;
    int m_iCharWidth;
};

// Logs its hooks, and runs the reaction that a test has set for one.
class Probe : public Fw::Widget {
public:
    // The name is kept as a pointer and has to outlive the probe; string literals do.
    Probe(Lines& log, const char* name)
        : m_Log(log)
        , m_pName(name)
    {
    }

    const char* GetName() const override { return m_pName; }
    bool IsPointVisible(int, int) override { return m_bSolid; }
    void Update() override { Note("update"); }
    void UpdateF(float fraction) override { Note("updateF", StrFormat(" %g", fraction)); }
    void Draw(Fw::Graphics& g) override
    {
        // Stored before the hook is noted, so a reaction can already look at the state it was
        // drawn with.
        m_LastState = g;
        Note("draw");
    }
    void DrawOverlay(Fw::Graphics& g) override
    {
        m_LastState = g;
        Note("overlay");
    }
    void SysColorChanged() override { Note("colours"); }
    void GotFocus() override { Note("focus"); }
    void LostFocus() override { Note("blur"); }
    void KeyUp(int key) override { Note("keyUp", StrFormat(" %d", key)); }
    void KeyChar(char c) override { Note("char", StrFormat(" %d", c)); }
    void MouseEnter() override { Note("enter"); }
    void MouseLeave() override { Note("leave"); }
    void MouseMove(int x, int y) override { Note("move", StrFormat(" %d,%d", x, y)); }
    void MouseDrag(int x, int y) override { Note("drag", StrFormat(" %d,%d", x, y)); }
    void MouseWheel(int delta) override { Note("wheel", StrFormat(" %d", delta)); }
    void MouseDown(int x, int y, Fw::MouseButton button, int count) override
    {
        Note("down", StrFormat(" %d,%d %c%d", x, y, "LRM"[int(button)], count));
    }
    void MouseUp(int x, int y, Fw::MouseButton button, int count) override
    {
        Note("up", StrFormat(" %d,%d %c%d", x, y, "LRM"[int(button)], count));
    }

    // The keys are the hook names as they appear in the log, such as "enter" or "blur". A misspelt
    // key is simply never run.
    std::map<std::string, std::function<void()>> m_Reactions;
    Fw::GraphicsState m_LastState;
    // Lets a test make the probe transparent to the pointer without hiding it.
    bool m_bSolid = true;

private:
    void Note(const std::string& hook, const std::string& details = "")
    {
        // The entry is written before the reaction runs, so whatever the reaction causes is logged
        // after the hook that caused it.
        m_Log.push_back(m_pName + (" " + hook) + details);
        if (const auto reaction = m_Reactions.find(hook); reaction != m_Reactions.end())
            reaction->second();
    }

    Lines& m_Log;
    const char* m_pName;
};

// Base of the widget test fixtures: it is the manager's host and owns the screen, font, log and
// probes. Fixtures override host calls where a test needs another answer; the plain members set
// the others.
class WidgetStage : public testing::Test, public Fw::WidgetHost {
protected:
    WidgetStage()
    {
        // Logical screen and window are the same rectangle, so a mouse point in a test is a screen
        // pixel with no scaling.
        m_Manager.Resize(m_Screen.GetRect(), m_Screen.GetRect());
        m_Manager.SetScreenImage(&m_Screen);
    }

    void ReapplyCursor() override { ++m_iCursorCount; }
    Fw::ScreenScale GetScreenScale() override { return {.scale = m_fScale}; }
    bool Is3DAccelerated() const override { return m_bIs3D; }
    std::unique_ptr<Fw::Font> CreateDefaultFont(int pointSize) override
    {
        // The size asked for is recorded, while the font handed out is the same one for each size.
        m_vFontSizes.push_back(pointSize);
        // Switching m_bHasFonts off stands for a host that has no font to give.
        return m_bHasFonts ? m_Font.Duplicate() : nullptr;
    }
    void CopyToClipboard(std::string_view text) override { m_strClipboard = text; }
    std::string GetClipboard() override { return m_strClipboard; }
    bool RunLoopStep() override { return false; }
    bool KillDialogId(int) override { return false; }

    // The rectangle is relative to the container, or to the manager if none is given. It is set
    // before the widget is added.
    void Place(Fw::Widget& widget, const TRect& rect, Fw::WidgetContainer* container = nullptr)
    {
        widget.ResizeRect(rect);
        (container ? *container : m_Manager).AddWidget(widget);
    }
    Probe& AddProbe(const char* name, const TRect& rect, Fw::WidgetContainer* container = nullptr)
    {
        // A deque does not move its elements when one is added at the end, so references to
        // earlier probes, and the manager's pointers to them, stay valid.
        Place(m_Probes.emplace_back(m_Log, name), rect, container);
        return m_Probes.back();
    }
    // Sends no move beforehand; a test that needs the pointer to arrive first must call MouseMove
    // itself.
    void Click(int x, int y, int clickCode = Fw::ClickCode::kLeft)
    {
        m_Manager.MouseDown(x, y, clickCode);
        m_Manager.MouseUp(x, y, clickCode);
    }

    // What has been logged since the last look.
    Lines Taken() { return std::exchange(m_Log, {}); }
    Lines DrawDirty()
    {
        // Entries from before the draw are thrown away, so a test that wants them has to call
        // Taken first.
        m_Log.clear();
        m_Manager.DrawScreen();
        return Taken();
    }
    Lines DrawEverything()
    {
        // Marks all widgets for drawing, which makes the result independent of what had changed
        // since the last draw.
        m_Manager.MarkAllDirty();
        return DrawDirty();
    }

    // Declared first because the screen, the font and the probes hold references to it: it is
    // built before them and destroyed after them.
    Lines m_Log;
    LoggingScreen m_Screen{m_Log};
    LoggingFont m_Font{m_Log};
    int m_iCursorCount = 0;
    float m_fScale = 1;
    bool m_bIs3D = false;
    bool m_bHasFonts = true;
    std::vector<int> m_vFontSizes;
    std::string m_strClipboard;
    Fw::WidgetManager m_Manager{*this};
    // Declared after the manager, so the probes are destroyed while the manager still exists.
    std::deque<Probe> m_Probes;
};

} // namespace Testing
