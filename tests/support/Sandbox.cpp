#include "tests/support/Sandbox.h"

#include <cstdlib>

namespace Testing {
namespace {

void Assign(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

} // namespace

Sandbox::Sandbox()
{
    SetVariable("HOME", m_Home.Path());
    SetVariable("XDG_DATA_HOME", m_Home.Path("data"));
    SetVariable("XDG_CONFIG_HOME", m_Home.Path("config"));
    SetVariable("XDG_RUNTIME_DIR", m_Home.Path("runtime"));
    SetVariable("SDL_AUDIODRIVER", "dummy");
    SetVariable("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XMODIFIERS", "SDL_VIDEODRIVER", "GRAVENHOLLOW_DEBUG"})
        SetVariable(name, std::nullopt);
}

Sandbox::~Sandbox()
{
    for (const auto& [name, value] : m_OuterValues)
        Assign(name, value);
}

void Sandbox::SetVariable(const std::string& name, const std::optional<std::string>& value)
{
    const char* outer = std::getenv(name.c_str());
    m_OuterValues.emplace(name, outer ? std::optional<std::string>(outer) : std::nullopt);
    Assign(name, value);
}

} // namespace Testing

// Libraries stay loaded in a test program. Graphics drivers keep their one-time allocations in globals, which the leak
// checker would no longer see once SDL had unloaded them.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}
