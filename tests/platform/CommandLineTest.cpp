/*
 * Checks that joining arguments into one command line and cutting the program's path off again
 * agree about quotes.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace Os {
namespace {

TEST(CommandLineTest, QuotesSpacesAndKeepsThePathApart)
{
    // Quotes inside the path are dropped. After an equals sign only the value is quoted, but a
    // space before it has the whole argument quoted.
    const char* const arguments[] = {"/my \"games\" -editor/game", "-record", "-changedir=My Games", "two words=x"};
    const std::string line = JoinCommandLine(arguments);
    EXPECT_EQ(line, R"("/my games -editor/game" -record -changedir="My Games" "two words=x")");
    EXPECT_EQ(ParametersOf(line), R"(-record -changedir="My Games" "two words=x")");

    EXPECT_EQ(ParametersOf("game -play"), "-play");
    EXPECT_EQ(ParametersOf("\"my game\""), "");
    EXPECT_EQ(ParametersOf("\"unclosed -play"), "");
    EXPECT_EQ(ParametersOf(JoinCommandLine({})), "");
}

} // namespace
} // namespace Os
