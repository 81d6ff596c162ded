/*
 * Runs the two packing calls on small trees of files and looks at what comes out. One test packs a
 * group from group.cfg, reads its members and has the store serve one of them; another packs
 * screens and loads a split picture back. The failure tests check the return value, the log and
 * what is left in the folders. Scan runs between packing and asking the store.
 */
#include "framework/media/files/Packers.h"

#include "framework/media/files/GroupFormat.h"
#include "platform/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class PackersTest : public testing::Test, public Testing::MediaRig {
protected:
    static Names NamesIn(std::string_view folder)
    {
        Names names;
        for (const Os::FileInfo& file : Os::ListFolder(folder))
            names.push_back(file.name);
        return names;
    }

    bool Logged(std::string_view text) { return platform.GetSystem().debugText.find(text) != std::string::npos; }
};

TEST_F(PackersTest, MakeGroupPacksWhatTheConfigurationListsAndTheStoreServesIt)
{
    for (const char* name : {"sounds/b.ogg", "sounds/a.wav", "sounds/voices/en/c.ogg", "sounds/.svn/d.ogg", "art/e.png",
                             "art/deep/f.png", "late/g.txt"})
        Write(name, name);
    Write("newgrp.grp", "the last run's");
    // The recurse line takes b.ogg and voices/en/c.ogg but neither a.wav nor the file in .svn. The
    // word x does not mean recurse, so art/deep stays out. The old newgrp.grp is not packed into
    // the new one, and the empty line ends the list before late.
    Write("group.cfg", " Sounds\\*.ogg \t recurse\r\nart\\*.* x\n*.grp\n\nlate\\*.*\n");

    ASSERT_TRUE(GroupStoreMakeGroup());

    Names members;
    for (const GroupFileEntry& member : GroupStoreReadGroup(Os::InputFile("newgrp.grp"))) {
        members.push_back(member.name);
        EXPECT_EQ(member.time, ToStoreTime(kSomeTime));
    }
    EXPECT_EQ(members, (Names{"ART\\E.PNG", "SOUNDS\\B.OGG", "SOUNDS\\VOICES\\EN\\C.OGG"}));
    // Without the loose files, c.ogg can come from the group alone.
    Os::RemoveTree("sounds");
    Scan();
    EXPECT_EQ(Served("sounds\\voices\\en\\c.ogg"), "sounds/voices/en/c.ogg");
}

TEST_F(PackersTest, MakeGroupLeavesNothingBehindWhenItFails)
{
    EXPECT_FALSE(GroupStoreMakeGroup());

    Write("group.cfg", "*.txt");
    Write("a.txt", std::string(5000, 'a'));
    EXPECT_FALSE(Testing::WithFullDisk(1000, GroupStoreMakeGroup));

    // A link to nothing matches *.txt but cannot be opened.
    Os::MakeLink("nowhere", "b.txt");
    EXPECT_FALSE(GroupStoreMakeGroup());
    EXPECT_TRUE(Logged("Error: file B.TXT can not be opened\n"));
    EXPECT_EQ(NamesIn(""), (Names{"a.txt", "b.txt", "group.cfg"}));
}

TEST_F(PackersTest, PackScreensSplitsTranslucentPicturesSoThatTheLoaderJoinsThemAgain)
{
    WriteImage("screen/hall/wall.png", Testing::PlainImage(8, 8, 0xFF808080));
    WriteImage("screen/hall/ghost.png", Testing::PlainImage(8, 8, 0x40808080));
    Write("screen/hall/broken.png", "no picture");
    Write("screen/hall/layout.xml", "<layout/>");

    EXPECT_TRUE(GroupStorePackScreens());

    Scan();
    // An opaque picture becomes one JPG, a translucent one a JPG plus a PNG with an underscore.
    // The broken picture yields no file, though the call succeeded.
    EXPECT_EQ(NamesIn("SCREEN_PACKED/SCREEN/HALL"), (Names{"GHOST.JPG", "GHOST_.PNG", "LAYOUT.XML", "WALL.JPG"}));
    EXPECT_EQ(Served("screen_packed\\screen\\hall\\layout.xml"), "<layout/>");
    EXPECT_EQ(ImageLib::LoadImage("screen_packed\\screen\\hall\\ghost")->bits,
              Testing::PlainImage(8, 8, 0x40808080).bits);
}

TEST_F(PackersTest, PackScreensNamesEachFailureAndGoesOn)
{
    Write("screen/a.xml", "a");
    WriteImage("screen/b.png", Testing::PlainImage(1, 1, 0xFFFFFFFF));
    Write("screen/c.xml", "c");
    // Folders that already hold the output names make the copy and the picture's writing fail.
    Os::MakeFolders("SCREEN_PACKED/SCREEN/A.XML");
    Os::MakeFolders("SCREEN_PACKED/SCREEN/B.JPG");

    EXPECT_FALSE(GroupStorePackScreens());

    EXPECT_TRUE(Logged("A.XML can not be copied"));
    EXPECT_TRUE(Logged("B.JPG can not be written"));
    EXPECT_EQ(Os::ReadFile("SCREEN_PACKED/SCREEN/C.XML"), "c");
}

} // namespace
