/*
 * Works out which points the laser lights, anew after each change of the pointers, so that the lit
 * flags match their places.
 */
#include "scenes/chapters2_3/LaserRays.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kReach = 20;

// From pointer to pointer, back to the source.
constexpr std::pair<int, int> kRays[] = {{0, 1}, {1, 2}, {2, 4}, {4, 3}, {3, 0}};

} // namespace

void LaserRays::Place(int pointer, hxVec2 at)
{
    if (pointer < 1 || pointer > kPointerCount)
        return;
    m_Pointers[pointer] = at;
    Light();
}

void LaserRays::Arrange(const std::array<hxVec2, kPointerCount + 1>& places)
{
    m_Pointers = places;
    // The source is fixed, so whatever place was passed for it is overwritten.
    m_Pointers[0] = kSource;
    Light();
}

bool LaserRays::AreAllLit() const
{
    return std::ranges::all_of(m_Lit, [](bool lit) { return lit; });
}

void LaserRays::Light()
{
    for (int point = 0; point < kPointCount; ++point) {
        // One ray near enough is sufficient; a distance of exactly 20 does not light the point.
        m_Lit[point] = std::ranges::any_of(kRays, [&](const std::pair<int, int>& ray) {
            return hxDistanceToSegment(kPoints[point], m_Pointers[ray.first], m_Pointers[ray.second]) < kReach;
        });
    }
}
