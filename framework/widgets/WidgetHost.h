// What the widget tree needs of the application that it runs in.
#pragma once

#include "framework/base/TPoint.h"
#include "framework/widgets/MouseClick.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fw {

class Font;

// A zoom of the screen about a point.
struct ScreenScale {
    float pointX = 0;
    float pointY = 0;
    float scale = 1;
};

class WidgetHost {
public:
    // The face of every font that a control makes for itself.
    static constexpr const char* kDefaultFontFace = "Arial Unicode MS";

    virtual ~WidgetHost() = default;

    // The first chance at the mouse, in logical coordinates. True keeps the press or release from the widgets.
    virtual bool PreMouseDown(int /*x*/, int /*y*/, MouseButton, int /*clickCount*/) { return false; }
    virtual void PreMouseMove(int /*x*/, int /*y*/) {}
    virtual bool PreMouseUp(int /*x*/, int /*y*/, MouseButton, int /*clickCount*/) { return false; }

    // Selects "no system cursor" and enforces it. The stock controls have no cursor shapes of their own.
    virtual void ReapplyCursor() = 0;

    // Asked for every widget that is drawn, so it should be cheap.
    virtual ScreenScale GetScreenScale() { return {}; }
    virtual bool Is3DAccelerated() const = 0;
    // A plain system font of kDefaultFontFace. Null is allowed: the control then shows no text.
    virtual std::unique_ptr<Font> CreateDefaultFont(int pointSize) = 0;

    virtual void CopyToClipboard(std::string_view text) = 0;
    virtual std::string GetClipboard() = 0;
    // Whether characters from 128 up may be typed.
    virtual bool AllowsExtendedChars() const { return true; }
    // Tells a tablet's input panel where the focused text field is. Other machines ignore both.
    virtual void ShowSystemCaret(TPoint /*position*/) {}
    virtual void HideSystemCaret() {}

    // For a dialog that waits for its result: one step of the main loop, false once the application is to exit.
    virtual bool RunLoopStep() = 0;
    // Removes the dialog and deletes it later, at a point where Widget::IsInUse is false.
    virtual bool KillDialogId(int dialogId) = 0;
};

} // namespace Fw
