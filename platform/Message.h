// The messages that windows receive.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>

namespace Os {

// Never 0 and never used twice, so a stored message cannot be taken for one of a later window.
using WindowId = uint32_t;

// What a window can be told, and what Message::value then holds. Not every desktop sends every kind.
// The numbers are fixed because the game is handed those of the mouse messages.
enum class MessageId : uint32_t {
    Create = 0x001,
    Destroy = 0x002,
    Move = 0x003,
    Size = 0x005,     // a SizeChange
    Activate = 0x006, // 1 or 0: this window
    Enable = 0x00A,   // 1 or 0
    Paint = 0x00F,
    Close = 0x010,
    QueryOpen = 0x013, // may the minimised window be restored? Handling::Done refuses
    EraseBackground = 0x014,
    SystemColorChange = 0x015,
    EndSession = 0x016,
    ActivateApp = 0x01C, // 1 or 0: the whole application
    SetCursor = 0x020,
    DisplayChange = 0x07E,
    HitTest = 0x084,
    FrameActivate = 0x086, // 1 or 0
    FramePress = 0x0A1,    // the title bar was dragged
    KeyDown = 0x100,       // a Key, also for repeats
    KeyUp = 0x101,
    Char = 0x102,          // a Unicode code point
    SystemKeyDown = 0x104, // as the three above, while Alt is held and for F10
    SystemKeyUp = 0x105,
    SystemChar = 0x106,
    SystemCommand = 0x112, // a SystemCommand
    Timer = 0x113,
    MouseMove = 0x200,
    LeftDown = 0x201,
    LeftUp = 0x202,
    LeftDoubleClick = 0x203, // in place of the second press
    RightDown = 0x204,
    RightUp = 0x205,
    RightDoubleClick = 0x206,
    MiddleDown = 0x207,
    MiddleUp = 0x208,
    MiddleDoubleClick = 0x209,
    MouseWheel = 0x20A, // kWheelNotch for each notch away from the user
    Notify = 0xC000,    // another copy of the program was started; 0
};

enum class SizeChange { Restored = 0, Minimised = 1, Maximised = 2 };

enum class SystemCommand {
    Minimise = 0xF020,
    NextWindow = 0xF040,
    PreviousWindow = 0xF050,
    Close = 0xF060,
    ScreenSave = 0xF140,
    MonitorPower = 0xF170,
};

constexpr int kWheelNotch = 120;

struct Message {
    MessageId id = MessageId::Timer;
    int value = 0;
    Point position = {}; // of the pointer in the client area, for mouse messages
    WindowId window = 0; // filled in on delivery

    template <class Enum>
    Enum ValueAs() const
    {
        return static_cast<Enum>(value);
    }

    bool operator==(const Message&) const = default;
};

} // namespace Os
