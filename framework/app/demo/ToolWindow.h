// A small modal window with a widget tree of its own, for the tools of a playback. The application's tree, which is
// being replayed, sees nothing of it, and stands still while it is open.
#pragma once

#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Window.h"

namespace Fw {

class AppBase;

class ToolWindow final : private WidgetHost, private Os::WindowListener {
public:
    explicit ToolWindow(AppBase& app);
    ~ToolWindow() override;

    WidgetManager& GetWidgets() { return m_Widgets; }
    Font& GetFont() const { return *m_pFont; }

    // Returns after Close or Escape, or when the user closes this window or the application's.
    void Run(std::string title, Os::Size size);
    void Close() { m_bClosed = true; }

private:
    Os::Handling OnMessage(Os::Window& window, const Os::Message& message) override;
    void OnInput(const Os::Message& message);
    void CreateScreen(Os::Size size);
    void Present();

    void ReapplyCursor() override {}
    bool Is3DAccelerated() const override { return false; }
    std::unique_ptr<Font> CreateDefaultFont(int pointSize) override;
    void CopyToClipboard(std::string_view text) override;
    std::string GetClipboard() override;
    bool RunLoopStep() override;
    bool KillDialogId(int) override { return false; }

    AppBase& m_App;
    std::unique_ptr<Font> m_pFont;
    MemoryImage m_Screen{nullptr};
    WidgetManager m_Widgets{*this};
    bool m_bClosed = false;
    bool m_bOwnerClosed = false;
    bool m_bExposed = false;
};

} // namespace Fw
