/*
 * Checks how paths are joined, split, matched and stripped when slashes of both kinds are mixed,
 * and how folders are removed and text lines read. The base folder, the data folder and the system
 * version are set first, since the functions under test depend on them.
 */
#include "framework/base/Paths.h"

#include "framework/base/Environment.h"
#include "framework/base/FileUtilities.h"
#include "platform/Files.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

TEST(Paths, GetFullPath)
{
    // Leading dots climb up from the folder, but dots that are part of the folder do not cancel
    // out: "../x" from "a/.." just gets appended. A rooted path ignores the folder, and without a
    // folder the path is not even tidied.
    const char* cases[][3] = {
        {R"(..\images\a.png)", R"(D:\game\fonts\)", R"(D:\game\images\a.png)"},
        {"./x/../y.png", "data/fonts", "data/fonts/y.png"},
        {R"(..\..\x)", R"(a\)", R"(..\x)"},
        {"../x", "../a/..", "../a/../../x"},
        {R"(D:\z.png)", "data", R"(D:\z.png)"},
        {"/z.png", "data", "/z.png"},
        {"../main", R"(/opt/game/fonts\LANG0)", R"(/opt\game\fonts\main)"},
        {"a/../b", "", "a/../b"},
    };
    for (const auto& [path, folder, expected] : cases)
        EXPECT_EQ(GetFullPath(path, folder), expected);
}

TEST(Paths, Splitting)
{
    EXPECT_EQ(GetFileDir(R"(fonts/arial\a.txt)"), "fonts/arial");
    EXPECT_EQ(GetFileDir("a.txt"), "");
    // Only the last extension goes. In the next case the dot belongs to a folder and is left
    // alone.
    EXPECT_EQ(GetFileName("images/logo.big.png"), "logo.big");
    EXPECT_EQ(GetFileName(R"(v1.0\readme)"), "readme");
    EXPECT_EQ(AddTrailingSlash("a") + AddTrailingSlash("b/") + AddTrailingSlash(""), R"(a\b/)");
    EXPECT_EQ(RemoveTrailingSlash("a/"), "a");
}

TEST(Paths, WildcardsNeitherBacktrackNorCrossFolders)
{
    // A star stops at the first place where the next pattern character fits and never tries a
    // later one. In "a.b.png" it stops at the first dot, where b then fails against p. A name that
    // ends early, or goes on after the pattern, still matches. Letter case counts.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.png", "title.png", true},
        {"*.png", "title.jpg", false},
        {"*.png", "a.b.png", false},
        {"*.png", R"(dir\title.png)", false},
        {"*.png", "a.pn", true},
        {"*.png", "a.pngx", true},
        {"*.*", "text", true},
        {"?x*", "ax1", true},
        {"A", "a", false},
    };
    for (const auto& [pattern, name, expected] : cases)
        EXPECT_EQ(WildcardMatch(pattern, name), expected) << pattern << " " << name;
}

TEST(Paths, OnlyPathsInsideTheBaseFolderLoseIt)
{
    SetBaseFolder("/opt/Game");
    // Case and the kind of slash are ignored in the comparison, and what is left has backslashes.
    EXPECT_EQ(StripBaseFolder(R"(/OPT\game/screen\a.xml)"), R"(screen\a.xml)");
    EXPECT_EQ(StripBaseFolder("loc.xml"), "loc.xml");
    // Game2 merely begins like the base folder, so the match has to end at a slash.
    for (const char* outside : {"/opt/Game2/a.xml", "/opt", "/home/ann/save.xml"})
        EXPECT_EQ(StripBaseFolder(outside), std::nullopt) << outside;
}

TEST(Paths, OldSystemsHaveNoDataFolder)
{
    Testing::ScriptedPlatform platform;
    // Set before the data folder, which comes out empty on such a system.
    platform.GetSystem().version = {Os::OsVersion::Family::Windows9x, 4};
    SetAppDataFolder("/data");
    EXPECT_TRUE(IsWin9x());
    EXPECT_EQ(GetAppDataFolder(), "");

    platform.GetSystem().version = Os::OsVersion{};
    SetAppDataFolder("/data");
    EXPECT_EQ(GetAppDataFolder(), R"(/data\)");
}

TEST(FileUtilities, DeltreeRemovesALinkButNotWhatItLeadsTo)
{
    const Testing::TempFolder files;
    const std::string precious = files.Write("saves/ann.xml", "<GameApp/>");
    MakeDirsForPath(files.Path(R"(dump\deep\image.png)"));
    // The link leads out of the folder to be deleted. Without it the test would prove nothing,
    // hence the ASSERT.
    ASSERT_TRUE(Os::MakeLink(files.Path("saves"), files.Path("dump/deep/link")));

    // Neither the capitals nor the trailing slash keep the folder from being found.
    EXPECT_TRUE(Deltree(files.Path("DUMP\\")));
    EXPECT_FALSE(Os::FolderExists(files.Path("dump")));
    EXPECT_GT(FileGetTime(precious), 0);
    // A folder that is already gone counts as a failure, and its time is 0.
    EXPECT_FALSE(Deltree(files.Path("dump")));
    EXPECT_EQ(FileGetTime(files.Path("dump")), 0);
}

TEST(FileUtilities, ALongLineIsCutAndItsRestSkipped)
{
    // The line of 2000 is cut to 511 characters, and the reader still moves past its end, so that
    // "cd" comes next. At the end of the text it gives empty lines.
    const std::string text = "ab\r\n" + std::string(2000, 'x') + "\ncd";
    std::string_view stream = text;
    for (const std::string& line : {std::string("ab"), std::string(511, 'x'), std::string("cd"), std::string()})
        EXPECT_EQ(ReadTextLine(stream), line);
}

} // namespace
} // namespace Fw
