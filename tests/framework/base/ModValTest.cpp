/*
 * Changes constants wrapped in M() while the program runs, by editing the source they came from
 * and having it parsed again. ReadTweaks poses as that source: its calls make "tweaks.cpp" known,
 * and ReparseFiles then matches the calls in the edited file with them. The parser and the scan
 * for tags are also tested on their own.
 */
#include "framework/base/ModVal.h"

#include "framework/base/ModValParser.h"
#include "platform/Files.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include "framework/base/ModValMacro.h"

namespace Fw {
namespace {

struct Tweaks {
    int lives;
    float speed;
    std::string name;
};

// At the end of this file, where it poses as the first lines of "tweaks.cpp".
Tweaks ReadTweaks();

TEST(ModVal, AnEditedSourceChangesTheRunningProgram)
{
    Testing::ScriptedPlatform platform;
    // File times are set by hand, each edit one second after the last, so a change is noticed
    // however fast the test runs.
    int64_t time = 1'700'000'000;
    Os::WriteFile(platform.GetSystem().executablePath, "");
    Os::SetModifiedTime(platform.GetSystem().executablePath, time);
    const auto edit = [&](std::string_view source) {
        Os::SetModifiedTime(platform.Files().Write("tweaks.cpp", source), ++time);
    };
    // Gives an empty text on success and otherwise the text of the newest message box.
    const auto complaint = [&] { return ModVal::ReparseFiles() ? "" : platform.GetDesktop().boxes.back().text; };

    EXPECT_EQ(complaint(), "WARNING: No file changes detected.  Files parsed: \r\n  none");
    // Must come after the check above: once its M() calls have run, the file is known, though it
    // does not exist yet.
    EXPECT_EQ(ReadTweaks().lives, 3);
    EXPECT_EQ(complaint(), "ERROR: Unable to open tweaks.cpp for reparsing.");

    // The M(7) in the comment is skipped, which leaves three values for the three calls in
    // ReadTweaks, in the same order.
    edit("lives = M(0x1F), /* M(7) */ speed = M(-2.5f);\n name = M(\"a\\tb\");\n");
    EXPECT_EQ(complaint(), "");
    const Tweaks tweaks = ReadTweaks();
    EXPECT_EQ(tweaks.lives, 31);
    EXPECT_EQ(tweaks.speed, -2.5f);
    EXPECT_EQ(tweaks.name, "a\tb");
    EXPECT_EQ(complaint(), "WARNING: No file changes detected.  Files parsed: \r\n  tweaks.cpp");

    edit(" M(4), M(2.5e3)");
    EXPECT_EQ(complaint(), "ERROR in tweaks.cpp on line 1.  Parsing Error.");
    EXPECT_EQ(ReadTweaks().lives, 4);
    edit("\n/* open");
    EXPECT_EQ(complaint(), "ERROR in tweaks.cpp on line 2: Error parsing c comment");
}

TEST(ModVal, OnlyRealCallsCount)
{
    ModValParser parser("M(0) IM(1) M2(2) M0(3)\n\"\\\" M(4) \\\n M(5)\" // M(6) \\\n M(7)\n M(8) \"open\n");
    std::vector<std::pair<int, char>> calls;
    while (const std::optional<ModValParser::Call> call = parser.NextCall())
        calls.emplace_back(call->line, call->argument.front());
    EXPECT_EQ(calls, (std::vector<std::pair<int, char>>{{1, '2'}, {5, '8'}}));
    EXPECT_STREQ(parser.GetError(), "quotes");
}

TEST(ModVal, ATagMustLieWhollyInsideTheScannedMemory)
{
    // Put together at run time, or the scan of this very program would find it.
    const std::string tag = std::string("HEAD:LIVE") + "MODVALa.cpp12,40" + '\0';
    const auto scan = [](std::string_view bytes) { return ModVal::Register(std::vector(bytes.begin(), bytes.end())); };
    EXPECT_FALSE(scan(std::string_view(tag).substr(1)));
    // Without its closing zero the tag is incomplete, even though all the visible text is there.
    EXPECT_FALSE(scan(std::string_view(tag).substr(0, tag.size() - 1)));
    EXPECT_TRUE(scan(tag));

    std::string withoutComma = "a.cpp40";
    EXPECT_FALSE(ModVal::ParseLineSuffix(withoutComma, nullptr, nullptr));
}

Tweaks ReadTweaks()
{
#line 1 "tweaks.cpp"
    Tweaks tweaks{M(3), M(0.5f)};
    tweaks.name = M("ghost");
    return tweaks;
}

} // namespace
} // namespace Fw
