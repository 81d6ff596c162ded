// The engine's event bus and its records. The external editor reads and writes the same records, so their codes,
// field order and packing are fixed. A record lives on its sender's stack: keep no pointer into it. Fields may be
// unaligned: copy them, never bind a reference to one.
//     hxBroadcast(hxMoveMessage{{hxMessageCode::Move}, dx, dy});
#pragma once

#include "engine/hxPropertyType.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

// Codes without a record named here have no fields.
enum class hxMessageCode : int32_t {
    CreateWidget = 1, // hxCreateWidgetMessage
    ListWidgetClasses = 2,
    WidgetClass = 3,          // hxNameMessage
    MarqueeSelect = 4,        // hxMarqueeMessage
    Move = 5,                 // hxMoveMessage
    EditorMouseDown = 6,      // hxMouseMessage
    EditorMouseUp = 7,        // hxMouseMessage
    EditorDrag = 8,           // hxDragMessage
    Selected = 9,             // hxNameMessage
    Deselected = 10,          // hxNameMessage
    Select = 11,              // hxSelectMessage
    PropertyDescription = 12, // hxPropertyDescriptionMessage
    DescribeProperties = 13,
    SetProperty = 14,     // hxSetPropertyMessage
    PropertyChanged = 15, // hxPropertyChangedMessage
    SetRecording = 16,    // hxFlagMessage
    SetFrame = 17,        // hxSetFrameMessage
    UpdateTick = 18,
    ReportWidgets = 19,
    WidgetReport = 20,  // hxWidgetReportMessage
    WidgetCreated = 21, // hxNameMessage: the layout file
    SaveAnimation = 22, // hxPathMessage
    LoadAnimation = 23, // hxPathMessage
    SaveLayout = 24,    // hxPathMessage
    LoadLayout = 25,    // hxPathMessage
    WidgetDeleted = 26,
    RenameWidget = 27, // hxRenameMessage
    DeleteWidget = 28,
    WidgetRenamed = 29,
    DeleteKeys = 30, // hxTrackRangeMessage: from, to
    AnimationChanged = 31,
    ClearLayout = 32,
    NewAnimation = 33,
    SetPathDisplay = 34,   // hxPathDisplayMessage
    InsertTime = 35,       // hxTrackRangeMessage: from, delta
    DeleteTime = 36,       // hxTrackRangeMessage: from, count
    SetInterpolation = 37, // hxTrackRangeMessage: controller type
    SetStepKey = 38,       // hxTrackMessage
    ClearStepKey = 39,     // hxTrackMessage
    AnimationRanges = 40,  // hxAnimationRangesMessage
    SetRanges = 41,        // hxSetRangesMessage
    SetHidden = 42,        // hxFlagMessage
    SetFrozen = 43,        // hxFlagMessage
    KeyDown = 44,          // hxKeyDownMessage
    ListKeys = 45,         // hxWidgetKeysMessage
    AnimationKey = 46,     // hxAnimationKeyMessage
    SelectKeys = 47,       // hxSelectKeysMessage
    MoveSelectedKeys = 48, // hxMoveKeysMessage
    ScrollLayers = 49,     // hxScrollMessage
    DragCorner = 50,       // hxPointMessage
};

enum class hxSelectMode : int32_t { Off, On, Toggle };

#pragma pack(push, 1)

// A zero-terminated text inside a record.
struct hxInlineText {
    static constexpr size_t kSize = 260;

    hxInlineText(const char* text = "") { std::string_view(text).copy(bytes, kSize - 1); }
    std::string_view View() const { return {bytes, size_t(std::find(bytes, bytes + kSize, '\0') - bytes)}; }

    char bytes[kSize] = {};
};

struct hxMessage {
    hxMessageCode code;

    template <class Record>
    const Record& As() const
    {
        return static_cast<const Record&>(*this);
    }
};

struct hxNameMessage : hxMessage {
    const char* name;
};
struct hxPathMessage : hxMessage {
    hxInlineText path;
};
struct hxFlagMessage : hxMessage {
    uint8_t flag;
};
struct hxPointMessage : hxMessage {
    int32_t x, y;
};
struct hxCreateWidgetMessage : hxMessage {
    const char* className;
    const char* name;
};
struct hxRenameMessage : hxMessage {
    hxInlineText oldName, newName;
};
struct hxMarqueeMessage : hxMessage {
    int32_t x, y, width, height;
};
struct hxMoveMessage : hxMessage {
    int32_t dx, dy;
};
struct hxSelectMessage : hxMessage {
    hxSelectMode mode;
};
struct hxMouseMessage : hxMessage {
    int32_t screenX, screenY;
    int32_t button, clickCount;
    uint8_t control;
    int32_t layoutX, layoutY;
};
struct hxDragMessage : hxMessage {
    int32_t dx, dy;
    int32_t screenX, screenY;
};
struct hxKeyDownMessage : hxMessage {
    int32_t key;
    uint8_t control, alt;
};
struct hxScrollMessage : hxMessage {
    float fraction; // of the scroll range
};
struct hxWidgetReportMessage : hxMessage {
    const char* name;
    const char* parentName; // null at the top level
    uint8_t selected, hidden, frozen;
    uint8_t zOrder; // its low byte
};
struct hxPropertyDescriptionMessage : hxMessage {
    const char* property;
    hxPropertyType type;
    const char* value;
};
struct hxSetPropertyMessage : hxMessage {
    const char* property;
    const char* value;
    int32_t flags;
};
struct hxPropertyChangedMessage : hxMessage {
    hxPropertyType type;
    const char* widget;
    const char* property;
    const char* oldValue;
    const char* newValue;
    int32_t flags;
};

// The animation editor's records.

struct hxSetFrameMessage : hxMessage {
    int32_t frame, subFrame;
    uint8_t apply;
};
struct hxPathDisplayMessage : hxMessage {
    uint8_t showPaths;
    int32_t start, end;
};
struct hxWidgetKeysMessage : hxMessage {
    hxInlineText widget;
};
struct hxTrackMessage : hxMessage {
    hxInlineText widget;
    hxInlineText property; // "*" for every track of the widget
};
struct hxTrackRangeMessage : hxTrackMessage {
    int32_t first, second;
};
struct hxSetRangesMessage : hxMessage {
    int32_t workingStart, workingEnd;
    int32_t totalStart, totalEnd;
};
struct hxAnimationRangesMessage : hxMessage {
    const char* name; // null for the editor's own animation
    int32_t workingStart, workingEnd;
    int32_t totalStart, totalEnd;
};
struct hxAnimationKeyMessage : hxMessage {
    int32_t frame, flags;
};
struct hxSelectKeysMessage : hxMessage {
    hxInlineText widget;
    int32_t from, to;
    uint8_t toggle;
};
struct hxMoveKeysMessage : hxMessage {
    int32_t delta;
};

#pragma pack(pop)

// Which widgets a message goes to. The editor's hook and the animation manager see every message.
namespace hxSendTo {
inline constexpr int kSelected = 1;
inline constexpr int kAllWidgets = 2;
inline constexpr int kNamed = 4;
inline constexpr int kEveryone = -1;
} // namespace hxSendTo

// Delivers to the layout manager, the editor's hook, the animation manager and the widgets in name order, until one
// of the last three answers with something other than 0, and returns that answer. Main thread only.
int hxSendMessage(const hxMessage* message, int flags, const char* name);

inline int hxBroadcast(const hxMessage& message)
{
    return hxSendMessage(&message, hxSendTo::kEveryone, nullptr);
}
inline int hxBroadcast(hxMessageCode code)
{
    return hxBroadcast(hxMessage{code});
}

// The form of hxSendMessage and of the editor's hook.
using hxMessageHandler = int (*)(const hxMessage* message, int flags, const char* name);
