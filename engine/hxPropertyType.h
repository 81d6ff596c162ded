// The types of widget properties and the flags of a write. Animation files and the editor know both by number.
#pragma once

#include <cstdint>

enum class hxPropertyType : int32_t { String, Int, Color, Float };

// Layouts and game code pass 0. A label translates its "Text" only then.
namespace hxPropertyFlag {
inline constexpr int kForceReport = 1; // tell the editor even if the value stays; marks an animation's writes
inline constexpr int kOnKey = 2;       // by an animation that stands on a key
inline constexpr int kSelected = 4;    // in a report: the widget is selected
inline constexpr int kByAuthor = 8;    // typed into the editor: a new image resizes the widget, files load afresh
inline constexpr int kStepKey = 0x10;  // by an animation whose last key is a step
} // namespace hxPropertyFlag
