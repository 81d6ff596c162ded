// A press or release reaches the widget manager, and goes into recordings, as one signed number that holds both the
// button and the count. This is its meaning.
#pragma once

namespace Fw {

enum class MouseButton { Left, Right, Middle };

namespace ClickCode {
inline constexpr int kLeft = 1;
inline constexpr int kLeftDouble = 2;
inline constexpr int kMiddle = 3;
inline constexpr int kRight = -1;
inline constexpr int kRightDouble = -2;
} // namespace ClickCode

struct MouseClick {
    MouseButton button = MouseButton::Left;
    int count = 1;

    static constexpr MouseClick Decode(int clickCode)
    {
        if (clickCode == ClickCode::kMiddle)
            return {MouseButton::Middle, 1};
        if (clickCode < 0)
            return {MouseButton::Right, -clickCode};
        return {MouseButton::Left, clickCode};
    }

    // In a set of held buttons: 1 left, 2 right, 4 middle.
    constexpr int ButtonBit() const { return 1 << int(button); }
};

} // namespace Fw
