/*
 * Writes numbers and strings to a bit stream and reads them back, at positions that need not fall
 * on a byte.
 */
#include "framework/base/Buffer.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

TEST(Buffer, PacksBitsLeastSignificantFirst)
{
    Buffer buffer;
    // The three bits 001 fill the bottom of the first byte and five ones of 0xFF go above them,
    // giving 0xF9. The other three ones make 0x07.
    buffer.WriteNumBits(1, 3);
    buffer.WriteByte(0xFF);
    EXPECT_EQ(std::vector(buffer.GetData().begin(), buffer.GetData().end()), (std::vector<uint8_t>{0xF9, 0x07}));
    EXPECT_EQ(buffer.GetBitSize(), 11u);
}

TEST(Buffer, ReadsBackOffTheByteBoundaryAndGivesZerosAtTheEnd)
{
    Buffer buffer;
    // -2 in three bits is 110, which reads as -2 with the sign and as 6 without. The six bits put
    // the long off the byte boundary.
    buffer.WriteNumBits(-2, 3);
    buffer.WriteNumBits(-2, 3);
    buffer.WriteLong(-123456789);
    buffer.WriteString("crypt");

    EXPECT_EQ(buffer.ReadNumBits(3, true), -2);
    EXPECT_EQ(buffer.ReadNumBits(3, false), 6);
    EXPECT_EQ(buffer.ReadLong(), -123456789);
    EXPECT_EQ(buffer.ReadString(), "crypt");
    const size_t end = buffer.GetReadPosition();
    EXPECT_EQ(buffer.ReadLong(), 0);
    // A read past the end gives 0 and leaves the position alone.
    EXPECT_EQ(buffer.GetReadPosition(), end);
}

TEST(Buffer, ALongStringNeverDerailsTheStream)
{
    // A string is cut at 65535 characters, and the length stored must match the cut, or the 7
    // behind it would be misread.
    for (const auto& [written, read] : {std::pair<size_t, size_t>{40000, 40000}, {70000, 65535}}) {
        Buffer buffer;
        buffer.WriteString(std::string(written, 'x'));
        buffer.WriteLong(7);
        EXPECT_EQ(buffer.ReadString(), std::string(read, 'x'));
        EXPECT_EQ(buffer.ReadLong(), 7);
    }
}

} // namespace
} // namespace Fw
