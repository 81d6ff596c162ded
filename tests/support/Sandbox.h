// For tests of the real platform: keeps this process and its children off the user's profile, screen and speakers.
#pragma once

#include "tests/support/TempFolder.h"

#include <map>
#include <optional>

namespace Testing {

// Make it before the platform. It puts the environment back as it was.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    // Stands for the home folder, with "data", "config" and "runtime" below it.
    const TempFolder& Home() const { return m_Home; }

    // No value removes the variable.
    void SetVariable(const std::string& name, const std::optional<std::string>& value);

private:
    TempFolder m_Home;
    std::map<std::string, std::optional<std::string>> m_OuterValues;
};

} // namespace Testing
