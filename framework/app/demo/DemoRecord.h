// One entry of a recording: an input that reached the widgets, or an answer that the environment gave.
#pragma once

#include "framework/base/TPoint.h"

#include <cstdint>
#include <vector>

namespace Fw {

struct DemoRecord {
    // Recordings hold these numbers. The comments name the fields that each type uses.
    enum class Type {
        MousePosition = 0, // position
        Activation = 1,    // flag
        Minimised = 2,     // flag
        KeyDown = 3,       // value
        KeyUp = 4,         // value
        Character = 5,     // value
        Close = 6,
        MouseEnter = 7,
        MouseLeave = 8,
        LoadingComplete = 9,
        RegistryRead = 11,  // flag: success; value: the type of the data; data
        RegistryWrite = 12, // flag: success
        SyncData = 18,      // data
        MouseWheel = 21,    // value: notches
        VideoMode = 23,     // flag: windowed; value: refresh rate
        Idle = 31,
        MouseButton = 32, // flag: down; value: click code. It has only a short form, and so no number in a file.
    };

    Type type = Type::Idle;
    bool flag = false;
    int value = 0;
    TPoint position;
    std::vector<uint8_t> data;

    bool operator==(const DemoRecord&) const = default;
};

// The widths of the fields in the stream. A record is an update delta, a form bit (1: short), a type and a payload.
namespace DemoBits {
inline constexpr int kDelta = 4;
inline constexpr int kLongType = 5;
inline constexpr int kMove = 6;
inline constexpr int kPosition = 12;
inline constexpr int kClickCode = 3;
inline constexpr int kSmallestRecord = kDelta + 1 + kLongType;
} // namespace DemoBits

} // namespace Fw
