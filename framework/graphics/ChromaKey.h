// Which colour of a video becomes transparent. The caller sets the first three fields; Prepare derives the rest.
#pragma once

#include "framework/base/Color.h"

struct ChromaKey {
    Color color;         // its alpha is not used
    float tolerance = 0; // 0 to 1: the width of the cone of hues that count as the key
    float softness = 0;  // how steeply alpha falls inside that cone

    float coneAngle = 0; // in degrees
    int keyLuma = 0;
    int cbDirection = 0; // the key's chroma, as a vector of length 128
    int crDirection = 0;
    int lumaReduction = 0;
    int tangentThreshold = 0; // these three are in 256ths
    int cotangentThreshold = 0;
    int alphaGain = 0;

    void Prepare();
};
