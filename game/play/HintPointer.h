// A stream of sparks that flies from the hint button to a point and dwells there for a moment.
#pragma once

#include "framework/base/TPoint.h"

#include <optional>
#include <string>

class HintPointer {
public:
    explicit HintPointer(int number);

    void PointAt(TPoint target);
    // For when the sparks have been deleted with their layout.
    void Forget() { m_Target.reset(); }
    void Update();
    // Nothing once the sparks have gone.
    std::optional<TPoint> GetTarget() const { return m_Target; }

private:
    std::string m_strWidget;
    std::optional<TPoint> m_Target;
    float m_fStartTime = 0;
};
