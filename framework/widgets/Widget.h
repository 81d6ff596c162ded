// The base of everything on screen: a node of the tree with visibility, focus, colours and the input hooks.
// Mouse points are relative to the widget's own origin.
#pragma once

#include "framework/base/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/MouseClick.h"
#include "framework/widgets/WidgetContainer.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Fw {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where a widget is drawn in its container, and how large.
struct ScaledPosition {
    float x = 0;
    float y = 0;
    float scale = 1;
};

class Widget : public WidgetContainer {
public:
    // Leaves its container and lets go of its children. The hooks of a derived class no longer run by then, so one
    // that wants them removes itself first.
    ~Widget() override;

    virtual const char* GetName() const { return ""; }
    virtual ScaledPosition GetScaledPosition() const { return {m_fX, m_fY, 1}; }
    // True while a call on the widget is running the main loop. A deferred deletion must wait for that to end.
    virtual bool IsInUse() const { return false; }

    void SetVisible(bool visible);
    virtual void SetDisabled(bool disabled);
    bool IsDisabled() const { return m_bDisabled; }
    bool HasFocus() const { return m_bHasFocus; }
    bool IsDown() const { return m_bIsDown; }
    bool IsOver() const { return m_bIsOver; }

    virtual void Resize(float x, float y, int width, int height);
    void ResizeRect(const TRect& rect);
    void Move(float x, float y);
    // Both in the container's coordinates. The second is what the mouse hits.
    bool Contains(int x, int y) const;
    TRect GetInsetRect() const;
    // False lets the mouse through at this point.
    virtual bool IsPointVisible(int /*x*/, int /*y*/) { return true; }

    // Each control says what its colours are for. The table grows as needed, with opaque black.
    virtual void SetColor(int index, const Color& color);
    void SetColorsRGBA(std::span<const Color> colors);
    void SetColorsRGB(std::span<const Color> colors); // all made opaque
    Color GetColorOr(int index, const Color& fallback) const;
    const Color& GetColorRef(int index) const;

    // From Draw: has DrawOverlay called later, above every node of this priority or less.
    void DeferOverlay(int priority = 0);
    virtual void DrawOverlayPriority(Graphics& g, int /*priority*/) { DrawOverlay(g); }
    virtual void DrawOverlay(Graphics&) {}
    virtual void OrderInManagerChanged() {}
    virtual void UpdateCursor(bool entered);

    virtual bool WantsFocus() const { return m_bWantsFocus; }
    virtual void GotFocus() { m_bHasFocus = true; }
    virtual void LostFocus() { m_bHasFocus = false; }
    virtual void KeyChar(char) {}
    virtual void KeyDown(int key); // moves the focus on Tab
    virtual void KeyUp(int /*key*/) {}

    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseMove(int /*x*/, int /*y*/) {}
    virtual void MouseDrag(int /*x*/, int /*y*/) {}
    virtual void MouseWheel(int /*delta*/) {}
    virtual void MouseDown(int /*x*/, int /*y*/, MouseButton, int /*clickCount*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, MouseButton, int /*clickCount*/) {}
    virtual void MouseUpAt(int /*x*/, int /*y*/) {}
    // What the manager calls. They decode the click for MouseDown, and for MouseUpAt followed by MouseUp.
    virtual void MouseDownClicks(int x, int y, int clickCode);
    virtual void MouseUpClicks(int x, int y, int clickCode);

    // Text in the font and colour of `g`. The first two give the area written on; y is the baseline.
    TRect WriteCenteredLine(Graphics& g, int y, std::string_view text) const;
    TRect WriteCenteredLineShadow(Graphics& g, int y, std::string_view text, const Color& textColor,
                                  const Color& shadowColor, TPoint shadowOffset) const;
    // As those of Graphics, with colour codes always obeyed.
    static int WriteString(Graphics& g, std::string_view text, int x, int y, int width = -1,
                           Justification justification = Justification::Left, bool drawString = true, int offset = 0,
                           int length = -1);
    static int WriteWordWrapped(Graphics& g, const TRect& rect, std::string_view text, int lineSpacing,
                                Justification justification);
    static int GetWordWrappedHeight(Graphics& g, int width, std::string_view text, int lineSpacing);
    static int GetNumDigits(int number);
    // The strip holds the digits 0 to 9 side by side. The number must not be negative.
    static void WriteNumberFromStrip(Graphics& g, int number, int x, int y, Image& strip, int spacing);

    bool m_bVisible = true;      // SetVisible also redraws and tests the mouse again
    bool m_bMouseVisible = true; // children are hit regardless
    bool m_bHasTransparencies = false;
    bool m_bFinger = false; // entering and leaving call UpdateCursor
    bool m_bWantsFocus = false;
    Insets m_MouseInsets;
    Widget* m_pTabPrevious = nullptr;
    Widget* m_pTabNext = nullptr;

protected:
    // Where a text of this width starts. Centring takes no notice of the margin.
    int GetJustifiedX(int textWidth, Justification justification, int margin = 0) const;

    // These reach the host through the manager: without one they do nothing, or give false or null.
    void ReapplyCursor() const;
    bool IsKeyHeld(int key) const;
    std::unique_ptr<Font> CreateDefaultFont(int pointSize) const;

private:
    friend class WidgetContainer;
    friend class WidgetManager;

    void DetachFromManager();
    bool MayHaveMovedUnderThePointer(const TRect& before) const;

    std::vector<Color> m_vColors;
    bool m_bDisabled = false;
    bool m_bHasFocus = false;
    bool m_bIsDown = false;
    bool m_bIsOver = false;
};

} // namespace Fw
