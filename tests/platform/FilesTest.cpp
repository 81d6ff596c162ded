/*
 * Checks the file functions on real files in a temporary folder that each fixture makes for
 * itself. The game names its files with backslashes and in any case, so the tests write under one
 * spelling and read, list, replace or remove under another. Others cover what is refused, what a
 * replacement leaves behind when it fails, and that links are not followed into other folders when
 * a tree is removed.
 */
#include "platform/Files.h"

#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace Os {
namespace {

using Names = std::vector<std::string>;

class FilesTest : public testing::Test {
protected:
    // Keeps the order in which ListFolder returns the entries, so comparisons with Names check
    // that too.
    Names List(std::string_view relative, std::string_view pattern = "*") const
    {
        Names names;
        for (const FileInfo& entry : ListFolder(folder.Path(relative), pattern))
            names.push_back(entry.name);
        return names;
    }

    Testing::TempFolder folder;
};

TEST_F(FilesTest, ResolvesEachComponentExactlyThenBlindlyThenAsGiven)
{
    folder.Write("Screen/Menu/back.png", "");
    // rename takes both paths literally, which puts back.png and BACK.png side by side.
    ASSERT_EQ(rename(folder.Write("Screen/Menu/other", "").c_str(), folder.Path("Screen/Menu/BACK.png").c_str()), 0);

    // An exact match wins over one that ignores case. Back.PNG fits neither file exactly and gets
    // BACK.png. From New on nothing exists, so the rest stays as given, with its backslashes
    // turned; dots and doubled separators are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"SCREEN\\menu\\back.png", "Screen/Menu/back.png"},      {"screen/MENU\\BACK.png", "Screen/Menu/BACK.png"},
        {"screen\\menu\\Back.PNG", "Screen/Menu/BACK.png"},      {"screen\\New\\File.xml", "Screen/New/File.xml"},
        {"screen\\menu\\..\\\\MENU\\", "Screen/Menu/..//Menu/"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(ResolvePath(folder.Path(given)), folder.Path(expected));

    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const std::string outer = GetWorkingFolder();
    ASSERT_TRUE(SetWorkingFolder(folder.Path("SCREEN")));
    EXPECT_EQ(ResolvePath("MENU\\x"), "Menu/x");
    EXPECT_EQ(ListFolder("").at(0).name, "Menu");
    EXPECT_TRUE(SetWorkingFolder(outer));
}

TEST(PatternTest, MatchesWholeNamesWithoutRegardToCase)
{
    // "*.*" also takes names without a dot, as on Windows. For "a*b*c" on "abcbxc" the first c is
    // not the end of the name, so the matcher has to go back and let the second star take "cbx".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.*", "README", true},      {"*.grp", "Main.GRP", true},
        {"*.xml", "a.xml.xml", true}, {"*.xml", "a.xml.tmp", false},
        {"*.png", "a.pn", false},     {"demo*.dmo", "demo.dmo", true},
        {"?x*", "ax", true},          {"?", "", false},
        {"a*b*c", "abcbxc", true},    {"", "a", false},
    };
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(MatchesPattern(pattern, name), matches) << pattern << " on " << name;
}

TEST_F(FilesTest, ListsInOrderWithSizesTimesAndLinks)
{
    ASSERT_TRUE(SetModifiedTime(folder.Write("B.xml", "12345"), 1'000'000));
    folder.Write("a.XML", "");
    folder.Write("c/inner", "");
    // The link leads back to the folder that holds it, so a listing that went down into links
    // would not end.
    ASSERT_TRUE(MakeLink(folder.Path(), folder.Path("loop")));

    // The order ignores case; by bytes, B.xml would come before a.XML.
    EXPECT_EQ(List("", "*.*"), (Names{"a.XML", "B.xml", "c", "loop"}));
    EXPECT_EQ(List("", "*.xml"), (Names{"a.XML", "B.xml"}));
    EXPECT_EQ(List("missing"), Names{});

    const std::vector<FileInfo> entries = ListFolder(folder.Path());
    EXPECT_EQ(entries[1].size, 5u);
    EXPECT_EQ(entries[1].modified, 1'000'000);
    EXPECT_FALSE(entries[1].isFolder);
    EXPECT_TRUE(entries[2].isFolder && !entries[2].isLink);
    EXPECT_TRUE(entries[3].isFolder && entries[3].isLink);
}

TEST_F(FilesTest, ReadsWhatWasWrittenUnderAnySpelling)
{
    ASSERT_TRUE(MakeFolders(folder.Path("Logs\\Old\\")));
    ASSERT_TRUE(WriteFile(folder.Path("logs\\old\\Log.txt"), "a longer first text"));
    // Shorter than the first text, so remains of that would show if the file were not emptied
    // first.
    ASSERT_TRUE(WriteFile(folder.Path("LOGS/OLD/LOG.TXT"), "one "));
    ASSERT_TRUE(AppendToFile(folder.Path("logs/old/log.txt"), "two"));
    ASSERT_TRUE(CopyFile(folder.Path("logs/old/log.txt"), folder.Path("logs/copy")));
    ASSERT_TRUE(RenameFile(folder.Path("LOGS/COPY"), folder.Path("moved")));
    EXPECT_EQ(List("Logs/Old"), Names{"Log.txt"});
    EXPECT_EQ(ReadFile(folder.Path("MOVED")), "one two");

    const InputFile file(folder.Path("moved"));
    char tail[8] = {};
    // From offset 4 of the 7 bytes there are 3 to read, and the zeroed buffer ends the string.
    EXPECT_EQ(file.ReadAt(4, tail, sizeof tail), 3u);
    EXPECT_STREQ(tail, "two");
    // An offset beyond the end reads nothing, even one too large for a signed file offset.
    EXPECT_EQ(file.ReadAt(UINT64_MAX, tail, sizeof tail), 0u);

    MappedFile mapped;
    // The temporary dies at the end of this line, so the mapping must have moved out of it to stay
    // readable.
    mapped = MappedFile(folder.Path("moved"));
    EXPECT_EQ(std::string(mapped.Bytes().begin(), mapped.Bytes().end()), "one two");
}

TEST_F(FilesTest, OpensOnlyOrdinaryFiles)
{
    // Opening a pipe that nobody writes to normally blocks, so a careless open would hang here.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    for (const char* name : {"missing", "pipe", "."}) {
        EXPECT_EQ(ReadFile(folder.Path(name)), std::nullopt) << name;
        EXPECT_FALSE(MappedFile(folder.Path(name))) << name;
    }
    // An empty file gives an empty string, unlike a file that cannot be read, which gives nullopt.
    EXPECT_EQ(ReadFile(folder.Write("empty", "")), "");
    EXPECT_FALSE(MakeFolders(folder.Path("empty/below")));
    EXPECT_FALSE(WriteFile(folder.Path("missing/file"), "text"));
}

TEST_F(FilesTest, ReplacingKeepsSpellingPermissionsAndLinks)
{
    const std::string save = folder.Write("Anna.xml", "old");
    ASSERT_EQ(chmod(save.c_str(), 0600), 0);
    ASSERT_TRUE(MakeLink(save, folder.Path("link")));

    EXPECT_TRUE(ReplaceFile(folder.Path("ANNA.XML"), "new"));
    // Writes through the link: had the link itself been replaced, save would still hold "new"
    // below.
    EXPECT_TRUE(ReplaceFile(folder.Path("link"), "newer"));

    struct stat status;
    ASSERT_EQ(stat(save.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(save), "newer");
    EXPECT_EQ(List(""), (Names{"Anna.xml", "link"}));
}

TEST_F(FilesTest, AFailedOrUnfinishedReplacementLeavesOnlyTheOldFile)
{
    const std::string save = folder.Write("save.xml", "old");

    // The text is 1000 bytes where the disk takes 100, so the write fails midway.
    const bool replaced = Testing::WithFullDisk(100, [&] { return ReplaceFile(save, std::string(1000, 'x')); });
    EXPECT_FALSE(replaced);

    {
        OutputFile unfinished(save, OutputFile::Mode::Replace);
        EXPECT_TRUE(unfinished.Write("half"));
        // Until the replacement is finished, readers still get the old text.
        EXPECT_EQ(ReadFile(save), "old");
    }
    EXPECT_EQ(ReadFile(save), "old");
    // No partly written file may stay behind under another name.
    EXPECT_EQ(List(""), Names{"save.xml"});
}

TEST_F(FilesTest, RemovingATreeNeverFollowsALink)
{
    const std::string precious = folder.Write("outside/precious", "");
    folder.Write("tree/deep/file", "");
    ASSERT_TRUE(MakeLink(folder.Path("outside"), folder.Path("tree/deep/link")));
    ASSERT_TRUE(MakeLink(folder.Path("outside"), folder.Path("link")));

    EXPECT_TRUE(RemoveTree(folder.Path("TREE")));
    // With a trailing separator the system would take the path for the folder behind the link, so
    // the separator has to go before the link is removed.
    EXPECT_TRUE(RemoveTree(folder.Path("link\\")));
    EXPECT_FALSE(RemoveTree(folder.Path("tree")));
    EXPECT_EQ(List(""), Names{"outside"});
    EXPECT_TRUE(FileExists(precious));
}

} // namespace
} // namespace Os
