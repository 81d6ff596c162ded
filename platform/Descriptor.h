// Owns a file descriptor. A negative number, as a failed call returns it, is none.
#pragma once

#include <utility>

namespace Os {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number)
        : m_iNumber(number)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_iNumber(std::exchange(other.m_iNumber, -1))
    {
    }
    ~Descriptor() { Close(); }

    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_iNumber, other.m_iNumber);
        return *this;
    }

    explicit operator bool() const { return m_iNumber >= 0; }
    int Get() const { return m_iNumber; }

    // False when there was nothing to close, or a delayed write failed.
    bool Close();

private:
    int m_iNumber = -1;
};

} // namespace Os
