/*
 * Packs records into the bit stream that DemoReader unpacks: an update delta, a header in short or
 * long form, then the payload. Times and short moves are stored as differences, so m_iLastUpdate
 * and m_LastMouse must match what the reader will have worked out at the same point. Updates must
 * be passed in rising order, though several records may share one.
 */
#include "framework/app/demo/DemoWriter.h"

#include <algorithm>
#include <cstdlib>

namespace Fw {
namespace {

using Type = DemoRecord::Type;

constexpr int kMaxDelta = (1 << DemoBits::kDelta) - 1;
// Six signed bits reach from -32 to 31. The limit is 31 both ways, so one test of the absolute
// value is enough.
constexpr int kMaxMove = (1 << (DemoBits::kMove - 1)) - 1;
constexpr int kMaxPosition = (1 << DemoBits::kPosition) - 1;

} // namespace

void DemoWriter::Write(int update, const DemoRecord& record)
{
    // Moves go their own way because they may turn out to need no record. A delta written before
    // that is known would stand without a header and shift all that follows.
    if (record.type == Type::MousePosition)
        return WritePosition(update, record.position);

    WriteDemoTimingBlock(update);
    if (record.type == Type::MouseButton)
        WriteShortHeader(true);
    else
        WriteLongHeader(record.type);
    WritePayload(record);
}

void DemoWriter::WriteDemoTimingBlock(int update)
{
    // A gap too wide for four bits is bridged by Idle records: 40 updates become Idle after 15,
    // Idle after 15, and a last delta of 10. That delta is left open, so the caller must write a
    // header next.
    for (; update - m_iLastUpdate > kMaxDelta; m_iLastUpdate += kMaxDelta) {
        m_Stream.WriteNumBits(kMaxDelta, DemoBits::kDelta);
        WriteLongHeader(Type::Idle);
    }
    m_Stream.WriteNumBits(update - m_iLastUpdate, DemoBits::kDelta);
    m_iLastUpdate = update;
}

void DemoWriter::WriteLongHeader(Type type)
{
    m_Stream.WriteNumBits(0, 1);
    m_Stream.WriteNumBits(int(type), DemoBits::kLongType);
}

void DemoWriter::WriteShortHeader(bool isButton)
{
    m_Stream.WriteNumBits(1, 1);
    m_Stream.WriteNumBits(isButton, 1);
}

void DemoWriter::WritePosition(int update, TPoint position)
{
    // Clamping comes before the comparison, so the remembered position is the one the reader gets.
    // A mouse that moves from x = 0 to x = -5 leaves no record.
    position = {std::clamp(position.x, 0, kMaxPosition), std::clamp(position.y, 0, kMaxPosition)};
    if (position == m_LastMouse)
        return;

    WriteDemoTimingBlock(update);
    const TPoint move = position - m_LastMouse;
    // A short move takes 18 bits with its delta, a long one 34. From x = 100, a step to 131 is
    // short and one to 132 is long.
    if (std::abs(move.x) <= kMaxMove && std::abs(move.y) <= kMaxMove) {
        WriteShortHeader(false);
        m_Stream.WriteNumBits(move.x, DemoBits::kMove);
        m_Stream.WriteNumBits(move.y, DemoBits::kMove);
    } else {
        WriteLongHeader(Type::MousePosition);
        m_Stream.WriteNumBits(position.x, DemoBits::kPosition);
        m_Stream.WriteNumBits(position.y, DemoBits::kPosition);
    }
    m_LastMouse = position;
}

void DemoWriter::WritePayload(const DemoRecord& record)
{
    // Order and widths mirror ReadShortRecord and ReadLongRecord, so a change to either side needs
    // the same change on the other.
    switch (record.type) {
    case Type::MouseButton:
        m_Stream.WriteNumBits(record.flag, 1);
        m_Stream.WriteNumBits(record.value, DemoBits::kClickCode);
        break;
    case Type::Activation:
    case Type::RegistryWrite: m_Stream.WriteNumBits(record.flag, 1); break;
    case Type::Minimised: m_Stream.WriteByte(record.flag); break;
    case Type::KeyDown:
    case Type::KeyUp:
    // A wheel value of -1 is stored as 255, and the reader's signed read turns it back into -1.
    case Type::MouseWheel: m_Stream.WriteByte(uint8_t(record.value)); break;
    case Type::Character:
        m_Stream.WriteNumBits(0, 1); // not wide
        m_Stream.WriteByte(uint8_t(record.value));
        break;
    case Type::RegistryRead:
        m_Stream.WriteNumBits(record.flag, 1);
        // A failed read stores the flag alone, and the reader likewise expects nothing after it.
        if (record.flag) {
            m_Stream.WriteLong(record.value);
            WriteData(record.data);
        }
        break;
    case Type::SyncData: WriteData(record.data); break;
    case Type::VideoMode:
        m_Stream.WriteByte(record.flag);
        m_Stream.WriteByte(uint8_t(record.value));
        break;
    default: break;
    }
}

void DemoWriter::WriteData(std::span<const uint8_t> data)
{
    m_Stream.WriteLong(int32_t(data.size()));
    m_Stream.WriteBytes(data);
}

} // namespace Fw
