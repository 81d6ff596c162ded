// The real desktop. SDL's video is started on first use, so the tools that open no window need no display.
#pragma once

#include "platform/DesktopBase.h"
#include "platform/sdl/SdlSubsystem.h"

#include <map>
#include <optional>

namespace Os {

class SdlWindow;
class System;

class SdlDesktop final : public DesktopBase {
public:
    SdlDesktop(Clock& clock, System& system, std::string runtimeFolder);

    // False when there is no display. Only the first call does any work.
    bool StartVideo();

    // SDL's name for it, such as "x11". Empty when there is no display.
    std::string_view VideoDriver();

    std::unique_ptr<Window> OpenWindow(const WindowOptions& options, WindowListener& listener) override;
    Size ScreenSize() override;
    Rect WorkArea() override;
    Size FrameSize() override { return m_FrameSize; }
    int RefreshRate() override;
    bool HasScreenKeyboard() override;
    void SetCursor(CursorId id) override;
    std::string GetClipboardText() override;
    void SetClipboardText(std::string_view text) override;
    void ShowMessageBox(const MessageBox& box, Window* owner = nullptr) override;

private:
    bool TakeEvent() override;
    void Dispatch(const SDL_Event& event);
    void OnWindowEvent(SdlWindow& window, const SDL_WindowEvent& event);
    void PostToAll(MessageId id);
    SdlWindow* WindowOf(uint32_t sdlId) const;
    SDL_DisplayMode DesktopMode();

    System& m_System;
    std::optional<SdlSubsystem> m_Video;
    bool m_bHasDisplay = false;
    std::map<CursorId, SdlPointer<SDL_Cursor>> m_Cursors;
    Size m_FrameSize;
};

} // namespace Os
