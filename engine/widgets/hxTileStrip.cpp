/*
 * Turns the running position of an animation into the frames to draw, their place in the image and
 * their alphas. ParseList must run after `listText` changes, since GetFrame reads only the parsed
 * list. The whole part of `position` picks the current and the next frame, and its fraction goes
 * through GetBlend into the alphas.
 */
#include "engine/widgets/hxTileStrip.h"

#include "engine/hxUtilities.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"

#include <cmath>

namespace {

constexpr int kLongestRange = 200;

// Runs on from the list's last value, up or down, to `end`.
void AppendRange(std::vector<int>& list, int end)
{
    // The start value counts towards the limit, so at most 199 are added.
    for (int length = 1; length < kLongestRange && list.back() != end; ++length)
        list.push_back(list.back() + (list.back() < end ? 1 : -1));
}

} // namespace

void hxTileStrip::ParseList()
{
    list.clear();
    bool endsRange = false;
    for (std::string_view rest = listText; !rest.empty();) {
        if (endsRange)
            AppendRange(list, Fw::ParseInt(rest));
        else
            list.push_back(Fw::ParseInt(rest));

        const size_t separator = rest.find_first_of(",-");
        if (separator == std::string_view::npos)
            break;
        endsRange = rest[separator] == '-';
        rest.remove_prefix(separator + 1);
    }
}

int hxTileStrip::GetFrameCount() const
{
    // Widened first, because the lowest int has no positive counterpart. At least 1, since the
    // other methods divide by it.
    return std::max(Fw::SaturateToInt(std::abs(int64_t(count))), 1);
}

int hxTileStrip::GetFrame(int stepsAhead) const
{
    // With 4 frames and no list, position 3.25 gives frame 3 now and frame 0 next.
    const size_t step = size_t(std::max(Fw::TruncToInt(position), 0)) + stepsAhead;
    if (list.empty())
        return int(step % GetFrameCount());
    return std::clamp(list[step % list.size()], 0, GetFrameCount() - 1);
}

TRect hxTileStrip::GetFrameRect(int frame, int imageWidth, int imageHeight) const
{
    // Multiplying before dividing spreads the remainder: 4 frames of an image 103 wide start at 0,
    // 25, 51 and 77.
    return {int(int64_t(imageWidth) * frame / GetFrameCount()), 0, imageWidth / GetFrameCount(), imageHeight};
}

TPoint hxTileStrip::ShareOut(TPoint imageSize) const
{
    (count > 0 ? imageSize.x : imageSize.y) /= GetFrameCount();
    return imageSize;
}

float hxTileStrip::GetBlend() const
{
    const float fraction = position - std::trunc(position);
    if (blendMode == 3 || blendMode == 4)
        return hxEaseQuintic(fraction, 0, 1, 1);
    if (blendMode == 5 || blendMode == 6)
        return hxEaseSineInOut(fraction, 0, 1, 1);
    if (blendMode == 7 || blendMode == 8)
        return hxEaseSmootherStep(fraction, 0, 1, 1);
    return fraction;
}

int hxTileStrip::GetCurrentAlpha(int alpha) const
{
    const bool crossFades = blendMode % 2 == 1 && blendMode <= 7;
    // In mode 1, a fraction of 0.25 and an alpha of 200 give 150 here and 50 for the next frame.
    return crossFades ? Fw::ClampToByte(Fw::TruncToInt((1 - GetBlend()) * float(alpha))) : alpha;
}

int hxTileStrip::GetNextAlpha(int alpha) const
{
    return blendMode != 0 ? Fw::ClampToByte(Fw::TruncToInt(GetBlend() * float(alpha))) : 0;
}
