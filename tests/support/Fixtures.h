// Where tests find the files that they read.
#pragma once

#include <string>
#include <string_view>

namespace Testing {

// A file or folder of the source tree.
std::string SourcePath(std::string_view relative);

// A file below tests/fixtures.
std::string FixturePath(std::string_view relative);

// A file in this build's run folder, which holds the program and its stand-in data.
std::string RunPath(std::string_view relative);

} // namespace Testing
