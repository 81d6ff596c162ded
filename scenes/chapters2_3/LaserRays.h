// The laser of the ray puzzle: a closed path from a fixed source through four movable pointers and back, and the eight
// points that it lights by passing within 20 pixels of them. No ray is blocked or bent by a point.
#pragma once

#include "framework/base/Maths.h"

#include <array>

class LaserRays {
public:
    static constexpr int kPointerCount = 4; // numbered from 1; 0 is the source
    static constexpr int kPointCount = 8;
    static constexpr hxVec2 kSource{506, 510};
    static constexpr std::array<hxVec2, kPointCount> kPoints{{
        {278, 172},
        {159, 323},
        {351, 365},
        {616, 393},
        {478, 181},
        {621, 142},
        {724, 252},
        {391, 250},
    }};
    static constexpr std::array<hxVec2, kPointerCount + 1> kStart{{kSource, {131, 494}, {304, 494}, {632, 494}, {804, 494}}};
    static constexpr std::array<hxVec2, kPointerCount + 1> kSolution{{kSource, {456, 84}, {294, 496}, {829, 113}, {108, 209}}};

    LaserRays() { Arrange(kStart); }

    // Pointers other than 1 to 4 are not moved.
    void Place(int pointer, hxVec2 at);
    void Arrange(const std::array<hxVec2, kPointerCount + 1>& places);
    hxVec2 Pointer(int pointer) const { return m_Pointers.at(pointer); }

    bool IsLit(int point) const { return m_Lit.at(point); }
    bool AreAllLit() const;

private:
    void Light();

    std::array<hxVec2, kPointerCount + 1> m_Pointers{};
    std::array<bool, kPointCount> m_Lit{};
};
