// The flags that travel down the widget tree and say what a walk may do with each widget.
#pragma once

namespace Fw {

namespace WidgetFlag {
inline constexpr int kUpdate = 1;
inline constexpr int kMarkDirty = 2; // redraw after every update
inline constexpr int kDraw = 4;
inline constexpr int kClip = 8;
inline constexpr int kMouse = 16;
inline constexpr int kFocus = 32;
inline constexpr int kDefault = kUpdate | kDraw | kClip | kMouse | kFocus;
} // namespace WidgetFlag

struct FlagModifier {
    int add = 0;
    int remove = 0;

    constexpr int ApplyTo(int flags) const { return (flags | add) & ~remove; }
    constexpr bool Removes(int flag) const { return (remove & flag) != 0; }
};

// A walk starts under the topmost modal layer, and is over it from the layer's lowest widget on.
struct ModalFlags {
    int overFlags = WidgetFlag::kDefault;
    int underFlags = WidgetFlag::kDefault;
    bool isOver = true;

    constexpr bool Has(int flag) const { return ((isOver ? overFlags : underFlags) & flag) != 0; }
};

} // namespace Fw
