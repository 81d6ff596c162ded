/*
 * Works out the logical width, the client size and the window position from the arguments alone,
 * without touching a window.
 */
#include "framework/app/WindowPlacement.h"

#include "framework/AppSettings.h"
#include "framework/base/Numbers.h"

#include <cmath>

namespace Fw {
namespace {

constexpr int kHeight = 768;
constexpr int kWidth4x3 = 1024;
constexpr int kWidth16x10 = 1280;
constexpr int kWidth16x9 = 1360;
constexpr float kWidthTolerance = 60;

constexpr int kEdgeGap = 4;
constexpr double kGoldenSection = 0.382;

// The far edge wins when the window is too large for both.
int KeepInside(int position, int size, int areaStart, int areaSize)
{
    // In an area of 1024 from 0, a window 800 wide wanted at -50 goes to 4; one 1030 wide goes to
    // -10, with its far edge 4 inside.
    return std::min(std::max(position, areaStart + kEdgeGap), areaStart + areaSize - kEdgeGap - size);
}

} // namespace

int ChooseLogicalWidth(const AppSettings& settings, Os::Size desktop)
{
    const AspectSwitches& switches = settings.aspectSwitches;
    if (settings.width != kWidth4x3 || settings.height != kHeight || switches.force4x3)
        return settings.width;
    if (switches.force16x10)
        return kWidth16x10;
    if (switches.force16x9)
        return kWidth16x9;
    if (desktop.height <= 0)
        return settings.width;

    // A 16:9 desktop gets the 16:10 width too; only the switch gives the full one.
    const float width = float(kHeight) / float(desktop.height) * float(desktop.width);
    // A 1920 x 1080 desktop gives 768 / 1080 * 1920 = 1365, near 1360, so 1280 is chosen; 1280 x
    // 1024 gives 960 and the width stays 1024.
    const bool isWide =
        std::abs(width - kWidth16x10) < kWidthTolerance || std::abs(width - kWidth16x9) < kWidthTolerance;
    return isWide ? kWidth16x10 : settings.width;
}

Os::Size FitClientSize(Os::Size logical, Os::Size frame, Os::Rect workArea)
{
    Os::Size client = logical;
    while (client.height > 1
           && (client.width + frame.width > workArea.width || client.height + frame.height > workArea.height)) {
        --client.height;
        // Taken from the logical size each time, so rounding does not add up. 1024 x 768 with a
        // frame of 8 x 34 in a work area of 1024 x 738 ends at 938 x 704.
        client.width = std::max(logical.width * client.height / logical.height, 1);
    }
    return client;
}

Os::Point PlaceWindow(Os::Size outer, TPoint preferred, Os::Rect workArea)
{
    // x alone tells whether there is a position.
    if (preferred.x == AppSettings::kNoPosition) {
        // Of 200 spare pixels in height, 76 go above the window.
        return {workArea.x + (workArea.width - outer.width) / 2,
                workArea.y + TruncToInt((workArea.height - outer.height) * kGoldenSection)};
    }
    return {KeepInside(preferred.x, outer.width, workArea.x, workArea.width),
            KeepInside(preferred.y, outer.height, workArea.y, workArea.height)};
}

} // namespace Fw
