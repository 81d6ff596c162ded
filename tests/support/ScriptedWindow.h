// A window that exists only as its state, and the user's hands on it.
#pragma once

#include "platform/WindowBase.h"

#include <string_view>

namespace Testing {

class ScriptedDesktop;

enum class Button { Left, Right, Middle };

class ScriptedWindow final : public Os::WindowBase {
public:
    ScriptedWindow(ScriptedDesktop& desktop, const Os::WindowOptions& options, Os::WindowListener& listener);
    ~ScriptedWindow() override;

    // Input is queued, and arrives when the program next pumps. Positions are in the client area.
    void MoveMouse(Os::Point position);
    void Press(Os::Point position, Button button = Button::Left);
    void Release(Os::Point position, Button button = Button::Left);
    void Click(Os::Point position, Button button = Button::Left); // moves there first
    void DoubleClick(Os::Point position, Button button = Button::Left);
    void TurnWheel(int notches);

    // Shift, Control and Alt count as held from their KeyDown to their KeyUp.
    void KeyDown(int key);
    void KeyUp(int key);
    void PressKey(int key);
    void PressKey(int modifier, int key);

    // Letters, digits and spaces come with their keys.
    void Type(std::u32string_view text);

    void RequestClose() { Post({.id = Os::MessageId::Close}); }

    const Os::WindowOptions& Options() const { return m_Options; }
    bool IsVisible() const { return m_bVisible; }
    bool HasCapture() const { return m_bCaptured; }
    const std::optional<Os::Rect>& Caret() const { return m_Caret; }

    void Show() override { m_bVisible = true; }
    void Hide() override { m_bVisible = false; }
    void Minimise() override { SetMinimised(true); }
    void Restore() override { SetMinimised(false); }
    bool IsMinimised() const override { return m_bMinimised; }
    Os::Point Position() const override { return m_Position; }
    void Move(Os::Point position) override;
    Os::Size ClientSize() const override { return m_ClientSize; }
    bool IsFullScreen() const override { return m_Options.fullScreen; }
    void CaptureMouse(bool captured) override { m_bCaptured = captured; }
    bool IsPointerInside() const override;
    void SetCaret(std::optional<Os::Rect> area) override { m_Caret = area; }

private:
    void RaiseAndFocus() override {}
    void SetMinimised(bool minimised);
    void SetHeld(int key, bool held);
    void PostButton(Os::MessageId forLeft, Button button, Os::Point position);

    Os::WindowOptions m_Options;
    Os::Size m_ClientSize;
    Os::Point m_Position;
    std::optional<Os::Point> m_Pointer;
    std::optional<Os::Rect> m_Caret;
    Os::KeyModifiers m_Held;
    bool m_bVisible = false;
    bool m_bMinimised = false;
    bool m_bCaptured = false;
};

} // namespace Testing
