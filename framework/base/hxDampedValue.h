// A value on a critically damped spring: it moves smoothly to its target and never past it.
#pragma once

class hxDampedValue {
public:
    void SetStiffness(float stiffness);
    void SetValue(float value) { m_fValue = value; }
    void SetTarget(float target) { m_fTarget = target; }
    float GetValue() const { return m_fValue; }
    float GetTarget() const { return m_fTarget; }

    // Advances by at most a tenth of a second.
    void Update(float seconds);

private:
    void Settle();

    float m_fStiffness = 1;
    float m_fDamping = 2;
    float m_fValue = 0;
    float m_fTarget = 0;
    float m_fVelocity = 0;
};
