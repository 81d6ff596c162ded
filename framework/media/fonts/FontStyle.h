// The settings of an image font that decide which of its layers take part, and at what size.
#pragma once

#include <string>
#include <vector>

namespace Fw {

struct FontStyle {
    int pointSize = 0;
    double scale = 1.0;
    std::vector<std::string> tags; // in upper case

    bool operator==(const FontStyle&) const = default;
};

} // namespace Fw
