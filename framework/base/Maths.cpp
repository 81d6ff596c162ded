/*
 * Computes lengths, directions, angles and curve points from the arguments alone, without shared
 * state. The branches deal with very short vectors and with rounding.
 */
#include "framework/base/Maths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 0.0001f;

float LengthSquared(hxVec3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

hxVec3 Divided(hxVec3 v, float divisor)
{
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

} // namespace

float hxVec2Length(hxVec2 v)
{
    return std::sqrt(hxVec2Dot(v, v));
}

hxVec2 hxVec2Normalize(hxVec2 v)
{
    const float length = hxVec2Length(v);
    return length > kTiny ? hxVec2{v.x / length, v.y / length} : v;
}

hxVec3 hxVec3Normalize(hxVec3 v)
{
    // The limit applies to the square, so this branch takes vectors up to a length of 0.01.
    if (LengthSquared(v) <= kTiny) {
        // Scale up first, so that the squares do not vanish.
        const float largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
        if (largest <= 1e-10f)
            return v;
        // The largest component is now 1 in size, so the squared length lies between 1 and 3.
        v = Divided(v, largest);
    }
    return Divided(v, std::sqrt(LengthSquared(v)));
}

float hxAngleFromCos(float cosine, float sine)
{
    // Rounding can push a cosine just past 1, where acos gives NaN. Cosine 0 with sine -1 gives
    // pi/2 here and 3 pi/2 below.
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    return sine < 0 ? hxTwoPi - angle : angle;
}

float hxVec2Angle(hxVec2 v)
{
    // A zero vector stays (0, 0), so its angle comes out as acos(0), pi/2.
    const hxVec2 direction = hxVec2Normalize(v);
    return hxAngleFromCos(direction.x, direction.y);
}

float hxWrapAngle(float angle)
{
    constexpr float kTurnsPerRadian = 0.15915494f;
    // Takes off whole turns: for -4 the floor of -0.64 is -1, which gives 2.28. The next two tests
    // catch rounding at the ends.
    angle -= std::floor(angle * kTurnsPerRadian) * hxTwoPi;
    if (angle < 0)
        angle += hxTwoPi;
    if (angle > hxTwoPi)
        angle -= hxTwoPi;
    return angle > hxPi ? angle - hxTwoPi : angle;
}

hxVec3 hxBezier3(hxVec3 p0, hxVec3 p1, hxVec3 p2, hxVec3 p3, float t)
{
    const float s = 1 - t;
    const auto along = [&](float hxVec3::*axis) {
        return s * s * s * p0.*axis + 3 * s * s * t * p1.*axis + 3 * s * t * t * p2.*axis + t * t * t * p3.*axis;
    };
    return {along(&hxVec3::x), along(&hxVec3::y), along(&hxVec3::z)};
}

float hxDistanceToSegment(hxVec2 point, hxVec2 a, hxVec2 b)
{
    const hxVec2 segment = b - a;
    const float lengthSquared = hxVec2Dot(segment, segment);
    if (lengthSquared < 0.001f)
        return hxVec2Length(point - a);
    // Clamping keeps the nearest point on the segment. For (5, 3) and a segment from (0, 0) to (4,
    // 0), t is 20 / 16, cut to 1, so the distance is taken to (4, 0).
    const float t = std::clamp(hxVec2Dot(point - a, segment) / lengthSquared, 0.0f, 1.0f);
    return hxVec2Length(point - hxVec2MulAdd(segment, t, a));
}
