// The contents of a *.dmo file: what a run needs in order to be repeated. All integers are little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {

// A named moment to jump to.
struct DemoMarker {
    std::string name;
    int update = 0;

    bool operator==(const DemoMarker&) const = default;
};

struct DemoFile {
    uint32_t randomSeed = 0;
    std::string productVersion;
    std::vector<DemoMarker> markers;
    int length = 0;               // in updates
    std::vector<uint8_t> records; // see DemoWriter

    // A file of another product version is refused, since it would not repeat. `error` is a text for the user.
    static std::optional<DemoFile> Parse(std::span<const uint8_t> bytes, std::string_view productVersion,
                                         std::string& error);
    std::vector<uint8_t> ToBytes() const;

    bool operator==(const DemoFile&) const = default;
};

} // namespace Fw
