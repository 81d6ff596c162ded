// A wait on the game clock that, once over, stays over. Its length is given with each question, because it depends on
// a difficulty that may be chosen or loaded after the wait began.
#pragma once

#include "framework/base/GameClock.h"

#include <algorithm>
#include <optional>

class Recharge {
public:
    void Start(float secondsPassed = 0) { m_StartTime = hxGetTime() - (secondsPassed > 0 ? secondsPassed : 0); }
    void Finish() { m_StartTime.reset(); }
    bool IsFinished() const { return !m_StartTime; }

    // From 0 up to `length`.
    float GetElapsed(float length) const
    {
        return m_StartTime ? std::clamp(hxGetTime() - *m_StartTime, 0.0f, length) : length;
    }

    // True at the one call that finds the wait newly over.
    bool Update(float length)
    {
        if (IsFinished() || GetElapsed(length) < length)
            return false;
        Finish();
        return true;
    }

private:
    std::optional<float> m_StartTime = 0.0f;
};
