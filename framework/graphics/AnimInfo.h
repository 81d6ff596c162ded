// How the cels of an animated image are played.
#pragma once

#include <vector>

enum class AnimType { None, Once, PingPong, Loop };

struct AnimInfo {
    AnimType type = AnimType::None;
    int frameDelay = 1;
    int frameCount = 1;              // frames in one cycle
    std::vector<int> perFrameDelays; // empty: every frame lasts frameDelay
    std::vector<int> frameMap;       // the cel of each frame; empty: frame i shows cel i
    int totalTime = 0;               // of one cycle

    // Completes the record once the type, the delays and the map are set. A begin or end delay above 0 becomes the
    // duration of the first or last frame.
    void Compute(int celCount, int beginDelay, int endDelay);

    bool operator==(const AnimInfo&) const = default;
};
