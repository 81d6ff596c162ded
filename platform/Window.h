// A top-level window, hidden until shown. Its listener gets Create while it is made and Destroy while it
// is destroyed; messages still waiting for it are then dropped. For the main thread only.
#pragma once

#include "platform/Geometry.h"
#include "platform/Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Os {

class Window;

// Default leaves the rest to the desktop: Alt+F4 and SystemCommand::Close then post Close, and
// SystemCommand::Minimise minimises. No message destroys a window; only its owner does.
enum class Handling { Default, Done };

// A window procedure. It runs on the main thread and may destroy the window or pump further messages.
class WindowListener {
public:
    virtual Handling OnMessage(Window& window, const Message& message) = 0;

protected:
    ~WindowListener() = default;
};

// Pictures built into the program.
enum class IconId { None = 0, Game = 107 };

struct WindowOptions {
    std::string title; // UTF-8
    Size clientSize = {};
    std::optional<Point> position = {}; // of the frame; centred when absent
    bool fullScreen = false;            // covers the desktop, and is shown and active at once
    IconId icon = IconId::None;
};

class Window {
public:
    virtual ~Window() = default;

    virtual WindowId Id() const = 0;

    // With none, every message takes default handling.
    virtual void SetListener(WindowListener* listener) = 0;

    // Queues a message for Desktop::PumpMessage.
    virtual void Post(Message message) = 0;

    // A Timer message at that interval, but at most one each time the queue is emptied. 0 stops it.
    virtual void SetTimer(uint32_t milliseconds) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Minimise() = 0;
    virtual void Restore() = 0;
    virtual bool IsMinimised() const = 0;

    // Raises the window and gives it the keyboard. It counts as active from this call until the focus is
    // really lost, even where nothing hands out focus. ActivateApp is delivered before the call returns;
    // a window that replaces a destroyed active one first gets the deactivation that its forerunner missed.
    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;

    // Of the frame's top left corner on the desktop.
    virtual Point Position() const = 0;
    virtual void Move(Point position) = 0;

    virtual Size ClientSize() const = 0;
    virtual bool IsFullScreen() const = 0;

    // While captured, mouse messages come from outside the window too.
    virtual void CaptureMouse(bool captured) = 0;

    // Whether the pointer is over the client area, with no other window between.
    virtual bool IsPointerInside() const = 0;

    // Tells an on-screen keyboard or input method where text is being typed, or that none is.
    virtual void SetCaret(std::optional<Rect> area) = 0;
};

} // namespace Os
