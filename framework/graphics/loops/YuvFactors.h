// The numbers of the video conversion, for its plain and its vector form.
#pragma once

namespace Fw::Yuv {

inline constexpr int kNoChroma = 128;

// Full-range YCbCr, in 256ths. Blue's factor is cut off, not rounded; the keys in the layouts are tuned to that.
inline constexpr int kRedPerV = 359;
inline constexpr int kGreenPerU = -88;
inline constexpr int kGreenPerV = -183;
inline constexpr int kBluePerU = 453;

inline constexpr int kOneThird = 85;

} // namespace Fw::Yuv
