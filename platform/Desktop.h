// The user's desktop: windows and their messages, the pointer, the clipboard. For the main thread only,
// except where it says otherwise.
#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace Os {

class Window;
class WindowListener;
struct WindowOptions;

enum class CursorId {
    None = 0, // hides the pointer

    // The program's own.
    Magnifier = 101,
    Gear = 102,
    GoLeft = 103,
    GoRight = 104,
    GoForward = 105,
    GoBack = 106,

    // The system's.
    Arrow = 32512,
    Text = 32513,
    Wait = 32514,
    Cross = 32515,
    MoveAll = 32646,
    Forbidden = 32648,
    Hand = 32649,
};

enum class BoxIcon { None, Error, Warning, Information };

// A notice with an OK button. Its texts are UTF-8.
struct MessageBox {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::None;

    bool operator==(const MessageBox&) const = default;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Null when there is no display.
    [[nodiscard]] virtual std::unique_ptr<Window> OpenWindow(const WindowOptions& options,
                                                             WindowListener& listener) = 0;

    // Delivers the next waiting message to its window. False when there was none.
    virtual bool PumpMessage() = 0;

    virtual Size ScreenSize() = 0;

    // The screen less its panels.
    virtual Rect WorkArea() = 0;

    // What a frame adds to a client area. Zero until a framed window has been shown, and without a window manager.
    virtual Size FrameSize() = 0;

    // In Hz, or 0 when unknown.
    virtual int RefreshRate() = 0;

    virtual bool HasScreenKeyboard() = 0;

    // Where the last pumped mouse message put the pointer, in that window's client area. For any thread.
    virtual Point PointerPosition() = 0;

    // Whether a key (see Keys.h) is held, going by the messages delivered so far.
    virtual bool IsKeyDown(int key) = 0;

    // An id that names no cursor gives the arrow.
    virtual void SetCursor(CursorId cursor) = 0;

    // UTF-8.
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // Waits until the box is dismissed. The text goes to the error output too, and only there without a display.
    virtual void ShowMessageBox(const MessageBox& box, Window* owner = nullptr) = 0;

    // True when no other copy of the product runs. Later copies can then notify this one, until it lets go.
    virtual bool ClaimSingleInstance(std::string_view product) = 0;
    virtual void ReleaseSingleInstance() = 0;

    // Sends MessageId::Notify to the oldest window of the copy that holds the claim.
    virtual void NotifyFirstInstance(std::string_view product) = 0;
};

} // namespace Os
