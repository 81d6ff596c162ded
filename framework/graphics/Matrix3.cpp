/*
 * Builds up a mapping of the plane by multiplying each new step onto the left of the matrix, so
 * that it acts on points the earlier steps have already mapped.
 */
#include "framework/graphics/Matrix3.h"

#include <cmath>

Matrix3 Matrix3::Multiply(const Matrix3& a, const Matrix3& b)
{
    Matrix3 product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product.m[row][column] =
                a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] + a.m[row][2] * b.m[2][column];
        }
    }
    return product;
}

void Matrix3::Translate(float tx, float ty)
{
    *this = Multiply({{{1, 0, tx}, {0, 1, ty}, {0, 0, 1}}}, *this);
}

void Matrix3::Rotate(float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    *this = Multiply({{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}}, *this);
}

// Scales earlier translations too: after Translate(5, 0), Scale(2, 2) maps (1, 0) to (12, 0).
void Matrix3::Scale(float sx, float sy)
{
    *this = Multiply({{{sx, 0, 0}, {0, sy, 0}, {0, 0, 1}}}, *this);
}
