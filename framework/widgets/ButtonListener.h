// Hears what happens to a ButtonWidget.
#pragma once

namespace Fw {

class ButtonListener {
public:
    virtual ~ButtonListener() = default;

    // A press of any mouse button.
    virtual void ButtonPressClick(int id, int /*clickCount*/) { ButtonPress(id); }
    virtual void ButtonPress(int /*id*/) {}
    // A release over the button while the window is active: the click to act on.
    virtual void ButtonDepress(int /*id*/) {}
    // Every update while the button is held with the pointer over it.
    virtual void ButtonDownTick(int /*id*/) {}
    virtual void ButtonMouseEnter(int /*id*/) {}
    virtual void ButtonMouseLeave(int /*id*/) {}
    virtual void ButtonMouseMove(int /*id*/, int /*x*/, int /*y*/) {}
};

} // namespace Fw
