/*
 * Fixes the demo format bit by bit: the stream of input records, the file around it, and the jump
 * times typed during playback. Timelines of update numbers and records go through the writer, the
 * reader or both, and the results are compared with bits spelled out by hand. Testing each
 * direction against the same bits matters, since a mistake made alike in writer and reader would
 * survive a mere round trip. The file tests then damage a known good file one place at a time.
 */
#include "framework/app/demo/DemoFile.h"
#include "framework/app/demo/DemoReader.h"
#include "framework/app/demo/DemoWriter.h"
#include "framework/app/demo/PlaybackControls.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Type = DemoRecord::Type;
using Bytes = std::vector<uint8_t>;
using Timeline = std::vector<std::pair<int, DemoRecord>>;

// From pairs of value and width.
Bytes Bits(std::initializer_list<std::pair<int, int>> fields)
{
    // Fields follow each other without gaps, and the last byte is filled up. Negative values are
    // given as they are and cut to their width.
    Buffer buffer;
    for (const auto& [value, width] : fields)
        buffer.WriteNumBits(value, width);
    return {buffer.GetData().begin(), buffer.GetData().end()};
}

Bytes Write(const Timeline& timeline)
{
    DemoWriter writer;
    for (const auto& [update, record] : timeline)
        writer.Write(update, record);
    return {writer.GetBytes().begin(), writer.GetBytes().end()};
}

Timeline Read(const Bytes& bytes)
{
    Timeline timeline;
    // The braces evaluate from left to right, so the update number is read before Take moves on to
    // the next record. As arguments of an ordinary call the two could run in either order.
    for (DemoReader reader(bytes); reader.Peek();)
        timeline.push_back({reader.GetNextUpdate(), reader.Take()});
    return timeline;
}

DemoRecord MoveTo(int x, int y)
{
    return {.type = Type::MousePosition, .position = {x, y}};
}

TEST(DemoStream, EveryRecordHasItsFixedLayout)
{
    // A record starts with the updates since the last one, in 4 bits, here 3. Then a bit selects
    // the short form, with one more bit for the kind, or the long form with 5 bits of type. Moves
    // are short while both distances fit 6 signed bits: from (0, 0), 31 does, and 32 needs the
    // long form with 12 bits for each coordinate.
    const struct {
        DemoRecord record;
        Bytes bits;
    } cases[] = {
        {MoveTo(31, 5), Bits({{3, 4}, {1, 1}, {0, 1}, {31, 6}, {5, 6}})},
        {MoveTo(32, 5), Bits({{3, 4}, {0, 1}, {0, 5}, {32, 12}, {5, 12}})},
        {{Type::MouseButton, true, -2}, Bits({{3, 4}, {1, 1}, {1, 1}, {1, 1}, {-2, 3}})},
        {{Type::Activation, true}, Bits({{3, 4}, {0, 1}, {1, 5}, {1, 1}})},
        {{Type::Minimised, true}, Bits({{3, 4}, {0, 1}, {2, 5}, {1, 8}})},
        {{Type::KeyDown, false, 200}, Bits({{3, 4}, {0, 1}, {3, 5}, {200, 8}})},
        {{Type::KeyUp, false, 65}, Bits({{3, 4}, {0, 1}, {4, 5}, {65, 8}})},
        {{Type::Character, false, 0xE9}, Bits({{3, 4}, {0, 1}, {5, 5}, {0, 1}, {0xE9, 8}})},
        {{Type::Close}, Bits({{3, 4}, {0, 1}, {6, 5}})},
        {{Type::RegistryRead, false}, Bits({{3, 4}, {0, 1}, {11, 5}, {0, 1}})},
        {{Type::RegistryRead, true, 4, {}, {7}}, Bits({{3, 4}, {0, 1}, {11, 5}, {1, 1}, {4, 32}, {1, 32}, {7, 8}})},
        {{Type::RegistryWrite, true}, Bits({{3, 4}, {0, 1}, {12, 5}, {1, 1}})},
        {{.type = Type::SyncData, .data = {1, 2}}, Bits({{3, 4}, {0, 1}, {18, 5}, {2, 32}, {1, 8}, {2, 8}})},
        {{Type::MouseWheel, false, -3}, Bits({{3, 4}, {0, 1}, {21, 5}, {-3, 8}})},
        {{Type::VideoMode, true, 75}, Bits({{3, 4}, {0, 1}, {23, 5}, {1, 8}, {75, 8}})},
    };
    for (const auto& [record, bits] : cases) {
        SCOPED_TRACE(int(record.type));
        EXPECT_EQ(Write({{3, record}}), bits);
        EXPECT_EQ(Read(bits), (Timeline{{3, record}})); // and nothing is made of the padding
    }
}

TEST(DemoStream, LongGapsAreBridgedByIdleRecords)
{
    // Four bits hold a gap of at most 15, so 40 is written as 15 + 15 + 10 with two empty records
    // on the way. A gap of exactly 15 needs none.
    EXPECT_EQ(Read(Write({{40, {Type::Close}}})), (Timeline{{15, {}}, {30, {}}, {40, {Type::Close}}}));
    EXPECT_EQ(Read(Write({{15, {Type::Close}}})).size(), 1u);
}

TEST(DemoStream, PositionsAreClampedAndNotRepeated)
{
    // (-5, 5000) is clamped to (0, 4095), so the second move goes nowhere and is dropped. The next
    // two are 31 pixels away in each direction, which also tries the short form with negative
    // distances.
    const Timeline moves{{0, MoveTo(-5, 5000)}, {1, MoveTo(0, 4095)}, {2, MoveTo(31, 4064)}, {2, MoveTo(0, 4095)}};
    EXPECT_EQ(Read(Write(moves)), (Timeline{{0, MoveTo(0, 4095)}, moves[2], moves[3]}));
}

TEST(DemoStream, ReadsWideCharactersAndDistrustsLengths)
{
    // The character has its wide bit set and so takes 16 bits. The block of data claims a length
    // of -1 but is followed by one byte: the reader must stop at the end of the stream and keep
    // that byte, without making another from the padding.
    const Timeline read = Read(Bits({{0, 4},
                                     {0, 1},
                                     {5, 5},
                                     {1, 1},
                                     {0x20AC, 16}, //
                                     {0, 4},
                                     {0, 1},
                                     {18, 5},
                                     {-1, 32},
                                     {9, 8}}));
    EXPECT_EQ(read, (Timeline{{0, {Type::Character, false, 0x20AC}}, {0, {.type = Type::SyncData, .data = {9}}}}));
}

const DemoFile kFile{
    .randomSeed = 0x04030201, .productVersion = "1", .markers = {{"M", 7}}, .length = 9, .records = {5}};
// clang-format off
const Bytes kFileBytes{0x78, 0xEF, 0xBE, 0x42,  2, 0, 0, 0,  1, 2, 3, 4,  1, 0, '1',
                       11, 0, 0, 0,  1, 0, 0, 0,  1, 0, 'M',  7, 0, 0, 0,
                       9, 0, 0, 0,  5};
// clang-format on
constexpr size_t kMarkerSizeAt = 15;
constexpr size_t kMarkerCountAt = 19;
constexpr size_t kLengthAt = 30;

std::string ErrorOf(const Bytes& bytes, std::string_view version = "1")
{
    // An empty result means that the file was accepted.
    std::string error;
    return DemoFile::Parse(bytes, version, error) ? "" : error;
}

TEST(DemoFile, HasItsFixedLayout)
{
    std::string error;
    EXPECT_EQ(kFile.ToBytes(), kFileBytes);
    EXPECT_EQ(DemoFile::Parse(kFileBytes, "1", error), kFile);

    // A file of version 1 has no marker block. Taking out the bytes from 15 up to 30 removes the
    // block's size together with its contents, and the length follows directly on the product
    // version.
    Bytes firstVersion = kFileBytes;
    firstVersion[4] = 1;
    firstVersion.erase(firstVersion.begin() + kMarkerSizeAt, firstVersion.begin() + kLengthAt);
    DemoFile withoutMarkers = kFile;
    withoutMarkers.markers.clear();
    EXPECT_EQ(DemoFile::Parse(firstVersion, "1", error), withoutMarkers);
}

TEST(DemoFile, RefusesWhatIsDamagedOrForeign)
{
    // Tries each shorter beginning of the file, from no bytes at all to one byte missing, so a cut
    // inside any field is covered.
    for (size_t size = 0; size < kFileBytes.size(); ++size)
        EXPECT_EQ(ErrorOf({kFileBytes.begin(), kFileBytes.begin() + size}), "Invalid demo file.") << size;

    // The file has 35 bytes, and 16 of them follow the marker size. A size of 16 would thus
    // swallow the length as well. The next entry changes the size's highest byte, and the last
    // promises two markers where there is one.
    const std::pair<size_t, uint8_t> damage[] = {
        {0, 0}, {kMarkerSizeAt, 16}, {kMarkerSizeAt + 3, 0xFF}, {kMarkerCountAt, 2}};
    for (const auto& [offset, value] : damage) {
        Bytes bytes = kFileBytes;
        bytes[offset] = value;
        EXPECT_EQ(ErrorOf(bytes), "Invalid demo file.") << offset;
    }
    // This file is sound but belongs to another product version, so the message names the version
    // found in the file.
    EXPECT_EQ(ErrorOf(kFileBytes, "2"), "This demo file appears to be for '1'");
}

TEST(JumpTime, IsSecondsMinutesAndHours)
{
    // Each colon makes what stands before it worth 60 times as much: 2:00:00 is 2 * 60 * 60 =
    // 7200. A missing last part counts as zero, and text without a number gives 0.
    const std::pair<const char*, int> cases[] = {{"90", 90},  {"1:30", 90}, {"2:00:00", 7200},
                                                 {"soon", 0}, {"", 0},      {"1:", 60}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(ParseJumpTime(text), seconds) << text;
}

} // namespace
} // namespace Fw
