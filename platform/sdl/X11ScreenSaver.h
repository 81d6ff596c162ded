// The X server's screen saver. It counts as disabled wherever the server or its extension is missing.
#pragma once

#include "platform/ScreenSaver.h"

#include <memory>

namespace Os {

class Clock;
class SdlDesktop;

class X11ScreenSaver final : public ScreenSaver {
public:
    X11ScreenSaver(Clock& clock, SdlDesktop& desktop);
    ~X11ScreenSaver() override;

    Settings GetSettings() override;
    bool IsRunning() override;
    std::optional<uint32_t> LastInputTick() override;
    void Allow(bool allowed) override;

    // The desktop locks the screen itself.
    PasswordCheck LoadPasswordCheck() override { return {}; }
    void AnnounceRunning(bool) override {}

private:
    class Connection;

    Connection& Server();

    Clock& m_Clock;
    SdlDesktop& m_Desktop;
    std::unique_ptr<Connection> m_pConnection;
};

} // namespace Os
