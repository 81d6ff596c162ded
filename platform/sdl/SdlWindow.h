// A window on the real desktop, which turns SDL's events for it into messages.
#pragma once

#include "platform/WindowBase.h"
#include "platform/sdl/SdlSubsystem.h"

namespace Os {

class SdlWindow final : public WindowBase {
public:
    // Null when the window cannot be made. It can take an OpenGL context wherever there is OpenGL.
    static std::unique_ptr<SdlWindow> Create(DesktopBase& desktop, const WindowOptions& options,
                                             WindowListener& listener);

    // Every window of the real desktop is one of these.
    static SdlWindow& From(Window& window) { return static_cast<SdlWindow&>(window); }

    SdlWindow(DesktopBase& desktop, SdlPointer<SDL_Window> handle, bool fullScreen, WindowListener& listener);
    ~SdlWindow() override;

    SDL_Window* Handle() const { return m_pHandle.get(); }

    // Zero without a frame, and until the window manager has added one.
    Size FrameSize() const;

    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnText(const SDL_TextInputEvent& event);
    void OnMotion(const SDL_MouseMotionEvent& event);
    void OnButton(const SDL_MouseButtonEvent& event);
    void OnWheel(const SDL_MouseWheelEvent& event);

    void Show() override { SDL_ShowWindow(Handle()); }
    void Hide() override { SDL_HideWindow(Handle()); }
    void Minimise() override { SDL_MinimizeWindow(Handle()); }
    void Restore() override { SDL_RestoreWindow(Handle()); }
    bool IsMinimised() const override { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED; }
    Point Position() const override;
    void Move(Point position) override;
    Size ClientSize() const override;
    bool IsFullScreen() const override { return m_bFullScreen; }
    void CaptureMouse(bool captured) override { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }
    bool IsPointerInside() const override;
    void SetCaret(std::optional<Rect> area) override;

private:
    void RaiseAndFocus() override;
    Point ClientOffset() const;

    SdlPointer<SDL_Window> m_pHandle;
    bool m_bFullScreen;
    SDL_Keysym m_LastKey = {}; // text comes without modifiers, right after the key that typed it
    Point m_Pointer;
};

} // namespace Os
