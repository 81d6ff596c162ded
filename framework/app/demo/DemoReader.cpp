/*
 * Turns the bit stream back into records, keeping the next one decoded in m_Next and its time in
 * m_iUpdate. Take hands that record out and decodes its successor, so both members then describe
 * the new one. Nothing in the stream marks where a record ends, so the fields must be read in the
 * order and widths that DemoWriter uses; one bit too many or too few garbles everything after it.
 */
#include "framework/app/demo/DemoReader.h"

#include "framework/base/Numbers.h"

namespace Fw {
namespace {

using Type = DemoRecord::Type;

// Moves cannot lead further than this in a sound recording, and must not add up without limit in a damaged one.
int Moved(int position, int distance)
{
    constexpr int kLimit = 1 << 15;
    return std::clamp(position + distance, -kLimit, kLimit);
}

} // namespace

DemoReader::DemoReader(std::span<const uint8_t> bytes)
    : m_Stream(bytes)
{
    ReadDemoCommand();
}

DemoRecord DemoReader::Take()
{
    // The record is moved out first, since ReadDemoCommand clears m_Next.
    DemoRecord record = std::move(m_Next).value();
    ReadDemoCommand();
    return record;
}

void DemoReader::ReadDemoCommand()
{
    // Cleared before the length test, so that an early return leaves it empty, which Peek reports
    // as the end.
    m_Next.reset();
    // Anything shorter is the padding of the last byte.
    if (m_Stream.GetBitsLeft() < DemoBits::kSmallestRecord)
        return;

    // Each delta counts from the record before, Idle ones included: deltas of 15, 15 and 10 lead
    // from update 0 to 40. The sum saturates, so a long damaged stream cannot overflow it.
    m_iUpdate = SaturateToInt(int64_t(m_iUpdate) + ReadUnsigned(DemoBits::kDelta));
    m_Next = ReadBit() ? ReadShortRecord() : ReadLongRecord();
    // Both forms of a move are remembered, since the next short one is relative to it.
    if (m_Next->type == Type::MousePosition)
        m_LastMouse = m_Next->position;
}

DemoRecord DemoReader::ReadShortRecord()
{
    // The second bit tells a button (1) from a move (0). Braced initialisers run from left to
    // right, so the down bit is read before the click code.
    if (ReadBit())
        return {.type = Type::MouseButton, .flag = ReadBit(), .value = ReadSigned(DemoBits::kClickCode)};

    const int x = Moved(m_LastMouse.x, ReadSigned(DemoBits::kMove));
    const int y = Moved(m_LastMouse.y, ReadSigned(DemoBits::kMove));
    return {.type = Type::MousePosition, .position = {x, y}};
}

DemoRecord DemoReader::ReadLongRecord()
{
    // Five bits can hold numbers that name no type, such as 10. These fall to the default and
    // count as records without a payload.
    DemoRecord record{.type = Type(ReadUnsigned(DemoBits::kLongType))};
    switch (record.type) {
    case Type::MousePosition:
        record.position.x = ReadUnsigned(DemoBits::kPosition);
        record.position.y = ReadUnsigned(DemoBits::kPosition);
        break;
    case Type::Activation:
    case Type::RegistryWrite: record.flag = ReadBit(); break;
    case Type::Minimised: record.flag = ReadUnsigned(8) != 0; break;
    case Type::KeyDown:
    case Type::KeyUp: record.value = ReadUnsigned(8); break;
    case Type::Character: record.value = ReadUnsigned(ReadBit() ? 16 : 8); break;
    case Type::MouseWheel: record.value = ReadSigned(8); break;
    case Type::RegistryRead:
        record.flag = ReadBit();
        if (record.flag) {
            record.value = m_Stream.ReadLong();
            record.data = ReadData();
        }
        break;
    case Type::SyncData: record.data = ReadData(); break;
    case Type::VideoMode:
        record.flag = ReadUnsigned(8) != 0;
        record.value = ReadUnsigned(8);
        break;
    default: break;
    }
    return record;
}

std::vector<uint8_t> DemoReader::ReadData()
{
    const size_t claimed = uint32_t(m_Stream.ReadLong());
    // The claimed length is cut to the bytes that are left, so a damaged one cannot cause a huge
    // allocation.
    std::vector<uint8_t> data(std::min(claimed, m_Stream.GetBitsLeft() / 8));
    m_Stream.ReadBytes(data);
    return data;
}

} // namespace Fw
