#include "framework/graphics/ChromaKey.h"

#include "framework/base/Numbers.h"

#include <algorithm>
#include <cmath>

// The keys in the layouts are tuned to exactly these numbers, odd as some of them look.
void ChromaKey::Prepare()
{
    using Fw::TruncToInt;
    constexpr double kRadiansPerDegree = 0.017452778;
    constexpr double kGainPerSoftness = 588.8;
    constexpr int kSteepestGain = 256 * 256;
    constexpr float kDirectionLength = 128;

    keyLuma = Fw::ClampToByte(TruncToInt(0.299 * color.red + 0.587 * color.green + 0.114 * color.blue));
    lumaReduction = keyLuma;

    const float cr = (float(color.red) - float(keyLuma)) * 0.713f;
    const float cb = (float(color.blue) - float(keyLuma)) * 0.565f;
    float unit = std::sqrt((cr * cr + cb * cb) / (kDirectionLength * kDirectionLength));
    if (unit < 0.1f) // a grey key has no direction
        unit = 1;
    cbDirection = std::clamp(TruncToInt(cb / unit), -128, 127);
    crDirection = std::clamp(TruncToInt(cr / unit), -128, 127);

    coneAngle = std::clamp(tolerance * 84 + 1, 1.0f, 85.0f);
    const double tangent = std::tan(coneAngle * kRadiansPerDegree);
    tangentThreshold = TruncToInt(tangent * 256);
    cotangentThreshold = TruncToInt(256 / tangent);
    // A negative gain would raise alpha above 255, and the steepest already goes from opaque to clear in one step.
    alphaGain = std::clamp(TruncToInt(softness * kGainPerSoftness), 0, kSteepestGain);
}
