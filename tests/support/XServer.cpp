/*
 * Starts an Xvfb process, waits for the display number on its output and publishes it in DISPLAY,
 * which the xdotool runs then depend on.
 */
#include "tests/support/XServer.h"

#include <stdexcept>

namespace Testing {

// The server picks a free display itself and prints its number when it is ready.
XServer::XServer(const XServerOptions& options)
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", options.screen, "-s",
                std::to_string(options.screenSaverMinutes), "-nolisten", "tcp", "-noreset"})
{
    // The newline shows that the number is complete; the exit check ends the wait early if the
    // server dies.
    Eventually([this] { return m_Server.Output().ends_with('\n') || m_Server.Wait(0); });
    if (m_Server.Output().empty())
        throw std::runtime_error("Xvfb did not start: " + m_Server.Errors());
    // std::stoi stops at the newline, so "99\n" gives ":99".
    SetVariable("DISPLAY", ':' + std::to_string(std::stoi(m_Server.Output())));
}

std::string XServer::Xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess xdotool(arguments);
    if (xdotool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
    return xdotool.Output();
}

} // namespace Testing
