// A Sandbox with a screen: a private Xvfb, without a window manager, that DISPLAY names.
#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

namespace Testing {

struct XServerOptions {
    std::string screen = "1280x1024x24";
    int screenSaverMinutes = 0;
};

// Make it before the platform, which must be gone before the server is.
class XServer : public Sandbox {
public:
    explicit XServer(const XServerOptions& options = {});

    // Runs xdotool to its end and returns what it printed, as in Xdotool({"key", "alt+Return"}). Throws if it fails.
    static std::string Xdotool(std::vector<std::string> arguments);

private:
    ChildProcess m_Server;
};

} // namespace Testing
