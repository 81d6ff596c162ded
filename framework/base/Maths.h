// Small vector and angle functions that the engine and the game share.
#pragma once

inline constexpr float hxPi = 3.1415927f;
inline constexpr float hxTwoPi = 6.2831855f;

struct hxVec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const hxVec2&) const = default;
};

struct hxVec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const hxVec3&) const = default;
};

constexpr hxVec2 hxVec2Set(float x, float y)
{
    return {x, y};
}
constexpr hxVec2 hxVec2Copy(hxVec2 a)
{
    return a;
}
constexpr hxVec2 hxVec2Add(hxVec2 a, hxVec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr hxVec2 hxVec2Sub(hxVec2 a, hxVec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr hxVec2 hxVec2Scale(hxVec2 a, float s)
{
    return {a.x * s, a.y * s};
}
constexpr hxVec2 hxVec2MulAdd(hxVec2 a, float s, hxVec2 b)
{
    return hxVec2Add(hxVec2Scale(a, s), b);
}
constexpr float hxVec2Dot(hxVec2 a, hxVec2 b)
{
    return a.x * b.x + a.y * b.y;
}
float hxVec2Length(hxVec2 v);

constexpr hxVec2 operator+(hxVec2 a, hxVec2 b)
{
    return hxVec2Add(a, b);
}
constexpr hxVec2 operator-(hxVec2 a, hxVec2 b)
{
    return hxVec2Sub(a, b);
}
constexpr hxVec2 operator*(hxVec2 a, float s)
{
    return hxVec2Scale(a, s);
}

// A vector that is too short to have a direction comes back unchanged.
[[nodiscard]] hxVec2 hxVec2Normalize(hxVec2 v);
[[nodiscard]] hxVec3 hxVec3Normalize(hxVec3 v);

// The angle, 0 to 2 pi, with this cosine; only the sign of the sine counts.
float hxAngleFromCos(float cosine, float sine);
float hxVec2Angle(hxVec2 v);
// The same direction as an angle above -pi and up to pi.
float hxWrapAngle(float angle);

hxVec3 hxBezier3(hxVec3 p0, hxVec3 p1, hxVec3 p2, hxVec3 p3, float t);
float hxDistanceToSegment(hxVec2 point, hxVec2 a, hxVec2 b);
