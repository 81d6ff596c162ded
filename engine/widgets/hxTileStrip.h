// An image cut into frames that lie side by side, and the position of the animation that runs through them.
#pragma once

#include "framework/base/TRect.h"

#include <string>
#include <vector>

struct hxTileStrip {
    int count = 1;         // negative when the frames lie on their side
    float position = 0;    // counts frames; its fraction blends into the next
    int blendMode = 0;     // 0 for none; 1, 3, 5 and 7 cross-fade; the others lay the next frame over a solid one
    std::string listText;  // such as "0-3,3,2-0"
    std::vector<int> list; // the order of the frames, or empty for all in turn

    void ParseList();

    int GetFrameCount() const;
    int GetCurrentFrame() const { return GetFrame(0); }
    int GetNextFrame() const { return GetFrame(1); }
    TRect GetFrameRect(int frame, int imageWidth, int imageHeight) const;
    // The size that the editor proposes for one frame: a negative count divides the height instead of the width.
    TPoint ShareOut(TPoint imageSize) const;

    // The alphas to draw the two frames with, for a picture of this alpha.
    int GetCurrentAlpha(int alpha) const;
    int GetNextAlpha(int alpha) const;

private:
    int GetFrame(int stepsAhead) const;
    float GetBlend() const;
};
