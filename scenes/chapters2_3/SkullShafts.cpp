#include "scenes/chapters2_3/SkullShafts.h"

#include <algorithm>

SkullShafts SkullShafts::AtStart()
{
    return SkullShafts({Stack{5, 4, 3, 2, 1}, Stack{}, Stack{}});
}

SkullShafts SkullShafts::Solved()
{
    return SkullShafts({Stack{}, Stack{}, Stack{5, 4, 3, 2, 1}});
}

std::optional<SkullShafts> SkullShafts::FromStacks(const Stacks& stacks)
{
    std::array<int, kSkullCount + 1> count{};
    for (const Stack& stack : stacks) {
        for (const int skull : stack) {
            if (skull < 1 || skull > kSkullCount || ++count[skull] > 1)
                return std::nullopt;
        }
        if (!std::ranges::is_sorted(stack, std::greater<>()))
            return std::nullopt;
    }
    if (std::ranges::count(count, 1) != kSkullCount)
        return std::nullopt;
    return SkullShafts(stacks);
}

std::optional<int> SkullShafts::ShaftOf(int skull) const
{
    for (int shaft = 0; shaft < kShaftCount; ++shaft) {
        if (std::ranges::count(m_Stacks[shaft], skull) > 0)
            return shaft;
    }
    return std::nullopt;
}

std::optional<int> SkullShafts::TopOf(int shaft) const
{
    if (shaft < 0 || shaft >= kShaftCount || m_Stacks[shaft].empty())
        return std::nullopt;
    return m_Stacks[shaft].back();
}

bool SkullShafts::IsOnTop(int skull) const
{
    const std::optional<int> shaft = ShaftOf(skull);
    return shaft && TopOf(*shaft) == skull;
}

bool SkullShafts::CanPlace(int skull, int shaft) const
{
    if (shaft < 0 || shaft >= kShaftCount)
        return false;
    const std::optional<int> top = TopOf(shaft);
    return !top || *top >= skull;
}

bool SkullShafts::Move(int skull, int shaft)
{
    if (!IsOnTop(skull) || !CanPlace(skull, shaft))
        return false;
    m_Stacks[*ShaftOf(skull)].pop_back();
    m_Stacks[shaft].push_back(skull);
    return true;
}

bool SkullShafts::IsSolved() const
{
    return int(m_Stacks.back().size()) == kSkullCount;
}
