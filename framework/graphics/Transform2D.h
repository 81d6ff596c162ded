// Places an image by translations, a rotation and a scale, applied to a point in the order of the calls. As long as
// the steps allow it they are kept apart, so that a plain, stretched or rotated blit can draw them; any other
// combination switches to a matrix until the next Reset.
#pragma once

#include "framework/base/Maths.h"
#include "framework/graphics/Matrix3.h"

class Transform2D {
public:
    void Reset() { *this = {}; }

    void Translate(float tx, float ty);
    void Rotate(float degrees); // counter-clockwise on the screen
    void Scale(float sx, float sy);

    Matrix3 GetMatrix() const;

    // Outside matrix mode a point is moved by the pre-translation, then either rotated or scaled, then moved by the
    // post-translation.
    bool IsMatrixMode() const { return m_bMatrixMode; }
    bool HasRotation() const { return m_bHasRotation; }
    bool HasScale() const { return m_bHasScale; }
    hxVec2 GetPreTranslation() const { return m_PreTranslation; }
    hxVec2 GetPostTranslation() const { return m_PostTranslation; }
    hxVec2 GetScale() const { return m_Scale; }
    float GetRotation() const { return m_fRotation; } // in radians

private:
    Matrix3& EnterMatrixMode();

    Matrix3 m_Matrix; // only in matrix mode
    bool m_bMatrixMode = false;
    bool m_bHasRotation = false;
    bool m_bHasScale = false;
    hxVec2 m_PreTranslation;
    hxVec2 m_PostTranslation;
    hxVec2 m_Scale{1, 1};
    float m_fRotation = 0;
};
