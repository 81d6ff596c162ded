// A 3 by 3 matrix that maps points of the plane. It starts as the identity.
#pragma once

#include "framework/base/Maths.h"

struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // [row][column]

    static Matrix3 Multiply(const Matrix3& a, const Matrix3& b);

    // Each adds a step after those that the matrix already holds.
    void Translate(float tx, float ty);
    void Rotate(float radians); // counter-clockwise on the screen
    void Scale(float sx, float sy);

    constexpr hxVec2 Map(float x, float y) const
    {
        return {m[0][0] * x + m[0][1] * y + m[0][2], m[1][0] * x + m[1][1] * y + m[1][2]};
    }

    constexpr bool operator==(const Matrix3&) const = default;
};
