/*
 * Exercises the store that serves loose files and the members of group files under one set of
 * names. A test usually writes files into the rig's folder, calls Scan() to build the index, and
 * then finds, opens and reads by name. The store is global, so the helpers can be static and later
 * steps of a test see what earlier ones left in it. Some tests change files without telling the
 * store, to show what it remembers and what it looks up again.
 */
#include "framework/media/files/GroupStore.h"

#include "framework/media/files/GroupFormat.h"
#include "platform/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MediaRig.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

namespace {

using Testing::LittleEndian;

class GroupStoreTest : public testing::Test, public Testing::MediaRig {
protected:
    // The search state lives in `find`, so the first call and those that follow must share it.
    // Names are kept in the order in which the store yields them.
    static std::vector<std::string> FoldersMatching(const std::string& pattern)
    {
        std::vector<std::string> names;
        GroupFindData find{pattern};
        for (bool found = GroupStoreFindFirstDir(&find); found; found = GroupStoreFindNextDir(&find))
            names.push_back(find.name);
        return names;
    }

    // Builds a store over a group file of any directory, followed by ten bytes of data.
    void ScanGroup(uint32_t count, uint32_t claimedSize, const std::string& directory)
    {
        std::vector<uint8_t> scrambled(directory.begin(), directory.end());
        // The length of the whole file goes into the scrambling: 16 bytes of header, the directory
        // and ten bytes of data. A wrong length would leave the directory unreadable.
        GroupDirScramble(scrambled, 16 + directory.size() + 10);
        Write("data.grp", "FPRG" + LittleEndian(7, 4) + LittleEndian(count, 4) + LittleEndian(claimedSize, 4)
                              + std::string(scrambled.begin(), scrambled.end()) + "0123456789");
        Scan();
    }

    // One directory record. With a name of one letter it takes 2 + 1 + 4 + 4 + 4 = 15 bytes; the
    // word "time" merely fills the four bytes of the stamp.
    static std::string Member(const std::string& name, uint32_t offset, uint32_t size)
    {
        return LittleEndian(name.size(), 2) + name + LittleEndian(offset, 4) + LittleEndian(size, 4) + "time";
    }

    // Pass only names that the store holds, because the index is handed on unchecked.
    static WavHeader HeaderOf(std::string_view name) { return GroupFileGetEntry(GroupFileFind(name)).wavHeader; }

    // The sample rate serves as a mark by which a test can tell which version of a file a header
    // came from.
    static std::string Wav(uint32_t sampleRate)
    {
        return Testing::MakeWav(Testing::Samples(10), {.sampleRate = sampleRate, .channels = 1});
    }
};

TEST_F(GroupStoreTest, FindsNamesInAnyCaseButOnlyWithBackslashesAndOnlyThoseOfStartUp)
{
    Write("Screen/Hall/Door.png", "door");
    Write(".hidden/file", "");
    Scan();
    // Written past the store, so it is on the disk but has no entry until the next Scan().
    platform.Files().Write("late.txt", "");

    EXPECT_EQ(Served("screen\\hall\\door.png"), "door");
    EXPECT_EQ(Served("SCREEN\\HALL\\DOOR.PNG"), "door");
    EXPECT_EQ(Served(Path("Screen\\Hall\\Door.png")), "door");
    EXPECT_EQ(Served("/elsewhere\\screen\\hall\\door.png"), std::nullopt);
    EXPECT_EQ(GroupFileFind("screen/hall/door.png"), -1);
    EXPECT_EQ(GroupFileFind(".hidden\\file"), -1);
    EXPECT_EQ(GroupFileFind("late.txt"), -1);
    EXPECT_EQ(platform.GetSystem().debugText, ". SCREEN\\HALL\\DOOR.PNG\n");

    Os::RemoveTree("Screen");
    // The entry is still there, but its file is not, so opening fails. Only the next scan drops
    // the name.
    EXPECT_EQ(GroupFileOpen("screen\\hall\\door.png"), nullptr);
    Scan();
    EXPECT_EQ(GroupFileFind("screen\\hall\\door.png"), -1);
    EXPECT_EQ(Served("late.txt"), "");
}

TEST_F(GroupStoreTest, TheLaterTimeStampWinsWhetherLooseOrPacked)
{
    // Each name meets a rival with another stamp. "PATCHED" is packed twice, and the later group
    // file wins.
    WriteGroup("a.grp", {{"OLD", "packed"}, {"NEW", "packed"}, {"PATCHED", "first"}, {"ANCIENT", "packed"}});
    WriteGroup("b.grp", {{"PATCHED", "second"}}, kSomeTime + 1);
    Write("old", "loose", kSomeTime - 1);
    Write("new", "loose", kSomeTime + 1);
    // This time is earlier, but its wrapped stamp is the larger one, and the stamps are what is
    // compared. The loose file therefore wins.
    Write("ancient", "loose", 1'000'000'000); // before the stamps wrapped round
    Scan();

    EXPECT_EQ(Served("old"), "packed");
    EXPECT_EQ(Served("new"), "loose");
    EXPECT_EQ(Served("patched"), "second");
    EXPECT_EQ(Served("ancient"), "loose");
}

TEST_F(GroupStoreTest, WarnsOfForeignNamesAndServesThemAllTheSame)
{
    // The %s has to reach the message box as it stands; a name used as a format string would lose
    // it.
    Write("art/t\xC3\xBCr%s.png", "door");
    Scan();

    const std::string text =
        "Incorrect filename <" + Path("art/t\xC3\xBCr%s.png")
        + ">! Please, remove this file, it contains non-english symbols and may cause the problems";
    EXPECT_EQ(platform.GetDesktop().boxes, (std::vector<Os::MessageBox>{{"Error", text}}));
    EXPECT_EQ(Served("art\\t\xC3\xBCr%s.png"), "door");
}

TEST_F(GroupStoreTest, FollowsALinkToAFolderButNotRoundInCircles)
{
    const Testing::TempFolder elsewhere;
    elsewhere.Write("a.txt", "a");
    Os::MakeLink(elsewhere.Path(), Path("linked"));
    // The folder now contains itself, so a scan that followed every link would never end.
    Os::MakeLink(elsewhere.Path(), elsewhere.Path("again"));
    Scan();

    EXPECT_EQ(Served("linked\\a.txt"), "a");
    EXPECT_EQ(Served("linked\\again\\a.txt"), std::nullopt);
}

TEST_F(GroupStoreTest, ReadsAndSeeksStayInsideAMember)
{
    // The neighbours would show up in the text if a read or a seek left the middle member.
    WriteGroup("data.grp", {{"A", "before"}, {"B", "0123456789"}, {"C", "after"}});
    Scan();

    // Once straight from the group file and once after its contents were loaded; both must behave
    // alike.
    for (const bool inMemory : {false, true}) {
        const auto file = GroupFileOpen("b");
        if (inMemory)
            GroupFileReadAll(file.get());
        // Seeks are clamped to the ten bytes of the member: -5 becomes 0 and 99 becomes 10.
        EXPECT_EQ(GroupFileSeek(file.get(), -5, SeekOrigin::Start), 0U);
        EXPECT_EQ(GroupFileSeek(file.get(), 99, SeekOrigin::Current), 10U);
        EXPECT_EQ(GroupFileSeek(file.get(), -4, SeekOrigin::End), 6U);
        EXPECT_EQ(GroupFileSeek(file.get(), 1, SeekOrigin::Current), 7U);
        EXPECT_FALSE(GroupFileEof(file.get()));

        char text[8] = {};
        // Seven bytes are asked for at position 7, but only three are left. The zeroed buffer
        // supplies the end of the string.
        EXPECT_EQ(GroupFileRead(file.get(), text, 7), 3U);
        EXPECT_STREQ(text, "789");
        EXPECT_TRUE(GroupFileEof(file.get()));
    }
}

TEST_F(GroupStoreTest, ReadsLinesAndSkipsTheRestOfALongOne)
{
    Write("lines", "AB\r\n\n" + std::string(1200, 'x') + "\r\n" + std::string(511, 'y') + "\nXY");
    const auto file = GroupFileOpen("lines");

    // A line gives at most 511 characters and the rest of it is dropped. One of exactly 511 must
    // not leave an empty line behind. The end of the file also reads as an empty string, just like
    // the blank line after "AB".
    for (const std::string& line : {std::string("AB"), {}, std::string(511, 'x'), std::string(511, 'y'), {"XY"}, {}})
        EXPECT_EQ(GroupFileGets(file.get()), line);
    EXPECT_EQ(GroupFileGets(nullptr), "");
}

TEST_F(GroupStoreTest, AFileThatShrinksDeliversOnlyWhatIsThereAndThenEnds)
{
    Write("file", "0123456789");
    const auto piecewise = GroupFileOpen("file");
    const auto whole = GroupFileOpen("file");
    // Both files were opened while there were ten bytes, so any size noted at that time is now too
    // large.
    Os::WriteFile("file", "abc");

    char text[11] = {};
    EXPECT_EQ(GroupFileRead(piecewise.get(), text, 10), 3U);
    EXPECT_STREQ(text, "abc");
    EXPECT_TRUE(GroupFileEof(piecewise.get()));
    EXPECT_EQ(GroupFileReadAll(whole.get()).size(), 3U);
}

TEST_F(GroupStoreTest, RecordsShareOneHandleThatOutlivesARefreshAndTheStore)
{
    WriteGroup("data.grp", {{"A.XML", "packed"}});
    Scan();
    auto first = GroupFileOpen("a.xml");
    auto second = GroupFileOpen("a.xml");
    // Watches the handle without keeping it alive, so the last line can tell whether all the
    // records let go of it.
    const std::weak_ptr handle = first->handle;
    EXPECT_EQ(first->handle, second->handle);
    GroupFileClose(std::move(first));

    // There is no loose file to look up, yet the packed entry must survive the failed refresh.
    EXPECT_EQ(GroupStoreFileInfo("a.xml"), -1);
    EXPECT_EQ(Served("a.xml"), "packed");
    EXPECT_EQ(GroupStoreFileInfo("unwritten"), -1);
    EXPECT_EQ(GroupFileFind("unwritten"), -1);

    const int index = GroupFileFind("a.xml");
    platform.Files().Write("a.xml", "now loose");
    // The loose file takes over the entry in place, so an index obtained earlier stays valid.
    EXPECT_EQ(GroupStoreFileInfo("A.xml"), index);
    EXPECT_EQ(Served("a.xml"), "now loose");

    GroupStoreReset();
    // The record opened before the change still reads the packed text, although its entry was
    // replaced and the store has been emptied since.
    EXPECT_EQ(GroupFileGets(second.get()), "packed");
    GroupFileClose(std::move(second));
    EXPECT_TRUE(handle.expired());
}

TEST_F(GroupStoreTest, ListsEachSubFolderOnce)
{
    for (const char* name : {"loc/a/x.xml", "loc/a/y.xml", "loc/b/deep/z.xml", "loc/w.xml", "locker/c/x.xml"})
        Write(name, "");
    Scan();

    using Names = std::vector<std::string>;
    // "W.XML" is a file and "DEEP" lies one level further down, so neither is listed; "LOCKER"
    // merely begins with the same letters.
    EXPECT_EQ(FoldersMatching("loc\\*.*"), (Names{"A", "B"}));
    EXPECT_EQ(FoldersMatching("loc\\B*"), (Names{"B"}));
    // Sorted by whole path, "LOCKER\" comes before "LOC\", because a backslash ranks after the
    // letter K.
    EXPECT_EQ(FoldersMatching("*.*"), (Names{"LOCKER", "LOC"}));
    EXPECT_EQ(FoldersMatching("loc\\a\\*.*"), Names{});
}

TEST_F(GroupStoreTest, TheScramblingOfShippedGroupFilesNeverChanges)
{
    // A stored file is the yardstick here: a test that only read back what it had written would
    // miss a change made to both directions at once.
    const std::string stored = Os::ReadFile(Testing::FixturePath("one-member.grp")).value();
    Write("stored.grp", stored);
    Scan();
    EXPECT_EQ(Served("a\\b.txt"), "hello");

    const GroupFileEntry member{.name = "A\\B.TXT", .size = 5, .time = 1000};
    const std::vector<uint8_t> head = MakeGroupHead({&member, 1}).value();
    EXPECT_EQ(std::string(head.begin(), head.end()) + "hello", stored);

    // One byte too many spoils the unscrambling, which depends on the file's length. The others
    // have a wrong tag and a header cut short.
    for (const std::string& damaged : {stored + "x", "X" + stored.substr(1), stored.substr(0, 10)}) {
        Write("stored.grp", damaged);
        Scan();
        EXPECT_EQ(Served("a\\b.txt"), std::nullopt);
    }
}

TEST_F(GroupStoreTest, ADamagedDirectoryGivesOnlyTheMembersInsideTheFile)
{
    // The file has 16 + 60 + 10 = 86 bytes. A would end at 87 and is dropped, while C ends at
    // exactly 86. For B, 2 + 0xFFFFFFFF wraps to 1 in 32 bits and would seem to fit. D points at
    // the first letter of the header.
    const std::string directory =
        Member("A", 77, 10) + Member("B", 2, 0xFFFFFFFF) + Member("C", 76, 10) + Member("D", 0, 1);
    // The absurd count must stop where the directory does, after four records.
    ScanGroup(0xFFFFFFFF, 60, directory);
    EXPECT_EQ(GroupFileFind("a"), -1);
    EXPECT_EQ(GroupFileFind("b"), -1);
    EXPECT_EQ(Served("c"), "0123456789");
    EXPECT_EQ(Served("d"), "F");

    // One byte short of four records, so the last is not read.
    ScanGroup(4, 59, directory);
    EXPECT_NE(GroupFileFind("c"), -1);
    EXPECT_EQ(GroupFileFind("d"), -1);

    // Adding the 16 bytes of the header to this size wraps to 8 in 32 bits, which would pass for a
    // size inside the file.
    ScanGroup(4, 0xFFFFFFF8, directory);
    EXPECT_EQ(GroupFileFind("c"), -1);
}

TEST_F(GroupStoreTest, TheSoundListTrustsTheTimeStampAloneAndIsNeverPruned)
{
    // A record as the list stores it: the name with its length, the first 44 bytes of the sound
    // file, and its stamp.
    const auto record = [](const std::string& name, uint32_t sampleRate, int64_t time) {
        return LittleEndian(name.size(), 2) + name + Wav(sampleRate).substr(0, 44) + LittleEndian(ToStoreTime(time), 4);
    };
    Write("b.wav", Wav(8000));
    Write("a.ogg", Wav(11025));
    Write("c.txt", Wav(8000));
    Scan();
    EXPECT_EQ(HeaderOf("b.wav").sampleRate, 8000U);
    EXPECT_EQ(HeaderOf("c.txt"), WavHeader());
    // The list is saved only where its folder exists already.
    EXPECT_FALSE(Os::FolderExists("cache"));

    Os::MakeFolders("cache");
    Scan();
    // Other contents under the same stamp: the header is taken from the list, so the old rate
    // remains.
    Write("b.wav", Wav(22050));
    Scan();
    EXPECT_EQ(HeaderOf("b.wav").sampleRate, 8000U);

    Write("b.wav", Wav(22050), kSomeTime + 1);
    Os::RemoveFile("a.ogg");
    Scan();
    EXPECT_EQ(HeaderOf("b.wav").sampleRate, 22050U);
    // The deleted A.OGG keeps its record, while B.WAV was read again because its stamp changed.
    EXPECT_EQ(Os::ReadFile("cache/sndlist.dat"),
              LittleEndian(2, 4) + record("A.OGG", 11025, kSomeTime) + record("B.WAV", 22050, kSomeTime + 1));

    // A damaged list is rebuilt, even where a record of it is whole and current.
    for (const uint32_t count : {2U, 0xFFFFFFFFU}) {
        // The rate of 1 would give away a record taken from the damaged list. Rebuilding starts
        // from the files present, so A.OGG is gone as well.
        Write("cache/sndlist.dat", LittleEndian(count, 4) + record("B.WAV", 1, kSomeTime + 1) + "\xFF\xFF");
        Scan();
        EXPECT_EQ(Os::ReadFile("cache/sndlist.dat"), LittleEndian(1, 4) + record("B.WAV", 22050, kSomeTime + 1));
    }
}

TEST_F(GroupStoreTest, TheSearchForSoundDataStaysInsideTheEntry)
{
    // 36 bytes hold everything before the place where a plain header has its data chunk.
    const std::string format = Wav(8000).substr(0, 36);
    const std::string list = "LIST" + LittleEndian(2, 4) + "ab";
    const std::string data = "data" + LittleEndian(4, 4) + "1234";
    // Its format chunk claims to run past the end, yet where a plain header has its data chunk there is one.
    const std::string formatTooLong = std::string(format).replace(16, 4, LittleEndian(0x100, 4)) + data;
    // Members 4 and 6 begin with a data chunk of their own, which a search running past the end of
    // 3.WAV or 5.WAV could pick up. In 2.WAV four chunks of ten bytes come first, and the search
    // gives up before it reaches the data.
    WriteGroup("data.grp", {{"1.WAV", format + list + data},
                            {"2.WAV", format + list + list + list + list + data},
                            {"3.WAV", format + list},
                            {"4", data},
                            {"5.WAV", format},
                            {"6", data},
                            {"7.WAV", formatTooLong}});
    Scan();

    EXPECT_EQ(HeaderOf("1.wav").dataSize, 4U);
    EXPECT_EQ(HeaderOf("2.wav").dataSize, 0U);
    EXPECT_EQ(HeaderOf("3.wav").dataSize, 0U);
    EXPECT_EQ(HeaderOf("3.wav").sampleRate, 8000U);
    // Too short for a whole header of 44 bytes, so nothing of it is used, not even the rate.
    EXPECT_EQ(HeaderOf("5.wav"), WavHeader());
    EXPECT_EQ(HeaderOf("7.wav").dataSize, 0U);
    EXPECT_EQ(HeaderOf("7.wav").sampleRate, 8000U);

    Write("late.wav", format + list);
    // No scan comes between writing and looking up here. The 2 is the size of the LIST chunk,
    // which stands where a plain header has its data chunk.
    EXPECT_EQ(HeaderOf("late.wav").dataSize, 2U);
    Write("late.wav", formatTooLong);
    EXPECT_EQ(HeaderOf("late.wav").dataTag, 0U);
}

} // namespace
