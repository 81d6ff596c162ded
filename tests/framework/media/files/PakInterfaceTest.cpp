/*
 * Builds small pack files byte by byte, adds them to a PakInterface and checks the records it
 * finds, then reads a loose file through the C-like file calls. The packs share one header and the
 * Record helper, so a test can damage a single part of an otherwise good pack.
 */
#include "framework/media/files/PakInterface.h"

#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace {

using Testing::LittleEndian;

class PakInterfaceTest : public testing::Test, public Testing::MediaRig {
protected:
    // Layout: a zero byte, the name's length in one byte, the name, four bytes of size and eight
    // of time. A three-letter name thus takes 17 bytes.
    static std::string Record(const std::string& name, uint32_t size)
    {
        return LittleEndian(0, 1) + LittleEndian(name.size(), 1) + name + LittleEndian(size, 4)
               + LittleEndian(0x0102030405060708, 8);
    }

    const std::string header = LittleEndian(0xBAC04AC0, 4) + LittleEndian(0, 4);
    PakInterface pak;
};

TEST_F(PakInterfaceTest, TheFirstInstanceStaysPublished)
{
    EXPECT_EQ(GetSharedPakInterface(), &gPakInterface);
}

TEST_F(PakInterfaceTest, IndexesAPackButDoesNotServeItsMembers)
{
    // The byte 0x80 ends the directory, which is 8 + 17 + 17 + 1 = 43 bytes long. Member data
    // follows without gaps, so One starts at 43 and Two at 46.
    const std::string directory = header + Record("One", 3) + Record("Two", 2) + "\x80";
    Write("main.pak", directory + "11122");

    ASSERT_TRUE(pak.AddPakFile("main.pak"));

    const PakRecord& second = *pak.FindRecord("tWo");
    EXPECT_EQ(pak.FindRecord("ONE")->offset, directory.size());
    EXPECT_EQ(second.offset, directory.size() + 3);
    EXPECT_EQ(second.name, "Two");
    EXPECT_EQ(second.size, 2U);
    EXPECT_EQ(second.fileTime, 0x0102030405060708U);
    EXPECT_EQ(second.collection->view.Bytes()[second.offset], '2');
    // The pack has a record of its own, with the size of the whole file.
    EXPECT_EQ(pak.FindRecord("main.pak")->size, directory.size() + 5);
    EXPECT_EQ(pak.FOpen("One", "rb"), nullptr);
}

TEST_F(PakInterfaceTest, RefusesBadPacksAndKeepsTheRecordsBeforeACut)
{
    Write("empty.pak", "");
    Write("magic.pak", "PACK" + LittleEndian(0, 4) + "\x80");
    Write("version.pak", header.substr(0, 4) + LittleEndian(1, 4) + "\x80");
    Write("short.pak", header.substr(0, 6));
    // Twelve bytes end inside the second record's time. The call fails, but the complete record
    // before the cut stays findable.
    Write("cut.pak", header + Record("whole", 1) + Record("cut", 1).substr(0, 12));
    platform.Files().Write("unlisted.pak", header + "\x80");

    for (const char* name : {"missing", "empty", "magic", "version", "short", "cut", "unlisted"})
        EXPECT_FALSE(pak.AddPakFile(name + std::string(".pak"))) << name;
    EXPECT_NE(pak.FindRecord("whole"), nullptr);
    EXPECT_EQ(pak.FindRecord("cut"), nullptr);
}

TEST_F(PakInterfaceTest, FileCallsGivePositionsBytesAndSignedCharacters)
{
    Write("file", "\x92-0123456789");
    GroupFile* file = pak.FOpen("FILE", "w");

    // The byte 0x92 is 146, which as a signed character is 146 - 256 = -110.
    EXPECT_EQ(pak.FGetC(file), -110);
    // The file has 12 bytes. FSeek returns the new position, not the zero of the C library's
    // fseek.
    EXPECT_EQ(pak.FSeek(file, -10, SEEK_END), 2);
    char text[13] = {};
    // Twelve bytes are asked for and ten are left; the result counts bytes, not items of four.
    EXPECT_EQ(pak.FRead(text, 4, 3, file), 10U);
    EXPECT_STREQ(text, "0123456789");
    EXPECT_EQ(pak.FTell(file), 12);
    EXPECT_TRUE(pak.FEof(file));
    EXPECT_EQ(pak.FGetC(file), EOF);
    EXPECT_EQ(pak.FClose(file), 0);
}

} // namespace
