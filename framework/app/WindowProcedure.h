// Hears the main window. Painting, activation and system commands are handled at once; input is only queued.
#pragma once

#include "platform/Window.h"

namespace Fw {

class AppBase;

class WindowProcedure final : public Os::WindowListener {
public:
    explicit WindowProcedure(AppBase& app);

    Os::Handling OnMessage(Os::Window& window, const Os::Message& message) override;

    bool IsDisabled() const { return m_bDisabled; }
    // Forgets the held keys, here and in the widget tree, when their releases will go elsewhere.
    void ClearKeysDown();

private:
    Os::Handling HandleAtOnce(const Os::Message& message);
    Os::Handling OnPaint();
    Os::Handling OnSystemCommand(Os::SystemCommand command);
    void OnActivateApp(bool active);
    Os::Handling Defer(Os::Message message);
    bool IsSwallowedByHook(const Os::Message& message);
    void OfferToPlaybackKeys(const Os::Message& message);

    AppBase& m_App;
    bool m_bDisabled = false;
    bool m_bControlDown = false;
    bool m_bAltDown = false;
};

} // namespace Fw
