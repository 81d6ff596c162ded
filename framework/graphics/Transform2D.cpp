/*
 * Keeps translations, a rotation or a scale as separate values, and folds them into one matrix
 * through EnterMatrixMode when a call does not fit. From then on until a Reset, further calls
 * change that matrix alone.
 */
#include "framework/graphics/Transform2D.h"

void Transform2D::Translate(float tx, float ty)
{
    if (m_bMatrixMode)
        return m_Matrix.Translate(tx, ty);
    hxVec2& translation = m_bHasRotation || m_bHasScale ? m_PostTranslation : m_PreTranslation;
    translation = translation + hxVec2{tx, ty};
}

void Transform2D::Rotate(float degrees)
{
    constexpr float kRadiansPerDegree = 0.017453292f;
    const float radians = degrees * kRadiansPerDegree;
    if (m_bMatrixMode || m_bHasScale)
        return EnterMatrixMode().Rotate(radians);
    m_fRotation += radians;
    m_bHasRotation = true;
}

void Transform2D::Scale(float sx, float sy)
{
    // The only flip that a blit can draw is a plain mirror from left to right.
    const bool canStretch = sy >= 0 && (sx >= 0 || m_Scale.x * sx == -1);
    // With the scale still at 1, an sx of -1 is kept as a mirror, while an sx of -2 or an sy below
    // 0 goes to the matrix.
    if (m_bMatrixMode || m_bHasRotation || m_PreTranslation != hxVec2{} || !canStretch)
        return EnterMatrixMode().Scale(sx, sy);
    m_Scale = {m_Scale.x * sx, m_Scale.y * sy};
    m_bHasScale = true;
}

Matrix3 Transform2D::GetMatrix() const
{
    if (m_bMatrixMode)
        return m_Matrix;
    // Scale and pre-translation can share these rows because they are not both in use here: Scale
    // switches to the matrix after a pre-translation, and a translation after a scale goes to the
    // post-translation.
    Matrix3 matrix{{{m_Scale.x, 0, m_PreTranslation.x}, {0, m_Scale.y, m_PreTranslation.y}, {0, 0, 1}}};
    if (m_bHasRotation)
        matrix.Rotate(m_fRotation);
    if (m_PostTranslation != hxVec2{})
        matrix.Translate(m_PostTranslation.x, m_PostTranslation.y);
    return matrix;
}

Matrix3& Transform2D::EnterMatrixMode()
{
    // GetMatrix has to run before the flag is set, since afterwards it would just return the old
    // m_Matrix.
    m_Matrix = GetMatrix();
    m_bMatrixMode = true;
    return m_Matrix;
}
