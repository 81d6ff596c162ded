/*
 * Builds paths by appending a name to folders fixed at compile time, without checking that
 * anything exists there.
 */
#include "tests/support/Fixtures.h"

namespace Testing {

std::string SourcePath(std::string_view relative)
{
    return std::string(SOURCE_DIR "/").append(relative);
}

std::string FixturePath(std::string_view relative)
{
    return SourcePath("tests/fixtures/").append(relative);
}

std::string RunPath(std::string_view relative)
{
    return std::string(RUN_DIR "/").append(relative);
}

} // namespace Testing
