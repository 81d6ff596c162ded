/*
 * Settles the frame count, frame order and duration of one animation cycle; the count has to be
 * final before the delays are sized and summed.
 */
#include "framework/graphics/AnimInfo.h"

#include "framework/base/Numbers.h"

#include <algorithm>

void AnimInfo::Compute(int celCount, int beginDelay, int endDelay)
{
    frameCount = std::max(celCount, 1);
    frameDelay = std::max(frameDelay, 1);

    if (type == AnimType::PingPong && frameCount >= 2) {
        frameMap.clear();
        for (int cel = 0; cel < frameCount; ++cel)
            frameMap.push_back(cel);
        // The way back leaves out both ends: 4 cels play 0 1 2 3 2 1.
        for (int cel = frameCount - 2; cel > 0; --cel)
            frameMap.push_back(cel);
    }
    if (!frameMap.empty())
        frameCount = int(frameMap.size());

    if (perFrameDelays.empty() && beginDelay <= 0 && endDelay <= 0) {
        totalTime = Fw::SaturateToInt(int64_t(frameCount) * frameDelay);
        return;
    }

    // New entries are 0, which the loop below replaces with frameDelay.
    perFrameDelays.resize(frameCount);
    if (beginDelay > 0)
        perFrameDelays.front() = beginDelay;
    // With a single frame, endDelay wins.
    if (endDelay > 0)
        perFrameDelays.back() = endDelay;
    int64_t total = 0;
    for (int& delay : perFrameDelays) {
        if (delay < 1)
            delay = frameDelay;
        total += delay;
    }
    totalTime = Fw::SaturateToInt(total);
}
