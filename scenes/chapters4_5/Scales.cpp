/*
 * Turns the bottles on two pans into a weight difference, the difference into a beam angle, and an
 * angle into screen positions. GetBalance feeds RestingAngle, while the placing functions work
 * from whatever angle or hook they are given. Place and FromSaved both keep a bottle from standing
 * on two pans at once.
 */
#include "scenes/chapters4_5/Scales.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float kSignOffset = 40;

// How far a bottle stands to the left of its pan's hook, by its number.
constexpr float kBottleOffsets[] = {0, 0, -10, 30, 80, 0, 0};

int Weight(const std::vector<int>& pan)
{
    return std::accumulate(pan.begin(), pan.end(), 0);
}

} // namespace

bool Scales::IsBottle(int number)
{
    return std::ranges::find(kBottles, number) != std::end(kBottles);
}

Scales Scales::FromSaved(const std::vector<int>& left, const std::vector<int>& right)
{
    Scales scales({}, {});
    std::vector<int> seen;
    const auto take = [&seen](const std::vector<int>& saved, std::vector<int>& pan) {
        for (const int bottle : saved) {
            // The list of seen bottles spans both pans and the left is read first, so a bottle
            // saved on both stays on the left.
            if (!IsBottle(bottle) || std::ranges::find(seen, bottle) != seen.end())
                continue;
            seen.push_back(bottle);
            pan.push_back(bottle);
        }
    };
    take(left, scales.m_viLeft);
    take(right, scales.m_viRight);
    return scales;
}

// The bottle's place is taken by the pan's last one: the order on a pan shows nowhere.
void Scales::Remove(std::vector<int>& pan, int bottle)
{
    const auto found = std::ranges::find(pan, bottle);
    if (found == pan.end())
        return;
    *found = pan.back();
    pan.pop_back();
}

void Scales::Place(int bottle, Pan pan)
{
    Remove(m_viLeft, bottle);
    Remove(m_viRight, bottle);
    (pan == Pan::Left ? m_viLeft : m_viRight).push_back(bottle);
}

int Scales::GetBalance() const
{
    // At the start this is 0 + 2 - 1 = 1; with 1, 4 and 3 against 6 it is 6 + 2 - 8 = 0.
    return Weight(m_viRight) + kSignWeight - Weight(m_viLeft);
}

float Scales::RestingAngle() const
{
    // The cast precedes the division, so small differences count: a balance of 1 gives about -0.29
    // units.
    return -float(GetBalance()) / kFullTilt * 4;
}

Scales::Hooks Scales::HooksAt(float angleUnits)
{
    const float radians = kDegreesPerUnit * angleUnits * hxPi / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto turn = [c, s](hxVec2 atRest) {
        const hxVec2 d = atRest - kPivot;
        // The right hook lies 691 - 518 = 173 to the right of the pivot, so a small positive angle
        // lowers its y and lifts it on the screen.
        return kPivot + hxVec2{d.x * c + d.y * s, d.y * c - d.x * s};
    };
    return {turn(kLeftHookAtRest), turn(kRightHookAtRest)};
}

float Scales::BottleLeft(int bottle, hxVec2 hook)
{
    const bool known = bottle >= 0 && bottle < int(std::size(kBottleOffsets));
    // Bottle 4 on a hook at x = 319 gets 319 - 80 = 239.
    return hook.x - (known ? kBottleOffsets[bottle] : 0);
}

hxVec2 Scales::SignPlace(hxVec2 rightHook)
{
    return {rightHook.x - kSignOffset, rightHook.y + kPanDepth};
}
