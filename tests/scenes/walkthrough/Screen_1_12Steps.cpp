#include "tests/scenes/walkthrough/Walkthrough.h"

#include "game/stage/WidgetRef.h"
#include "scenes/common/Visuals.h"

#include <algorithm>
#include <array>

namespace Testing {

constexpr int kStands = 5;
constexpr std::string_view kHeads[] = {"lion", "boar", "elk", "wolf"};
// By stand, as their plaques say; the armour in the middle takes none.
constexpr std::array<std::string_view, kStands> kPlaques = {"lion", "", "elk", "wolf", "boar"};

// What stands on each stand, as far as can be seen.
static std::array<std::string_view, kStands> LookAtStands()
{
    std::array<std::string_view, kStands> stands{};
    for (int stand = 1; stand <= kStands; ++stand) {
        for (const std::string_view head : kHeads) {
            if (Widget(head, stand).IsShown())
                stands[stand - 1] = head;
        }
    }
    return stands;
}

static void CarryHead(Walker& player, int from, int to)
{
    player.Click(Numbered("Target_", from));
    player.Click(Numbered("Target_", to));
}

// There is always one empty stand. The head that belongs on it goes there; when that is the bare armour, any head that
// is out of place goes there instead.
static void SortOnStands(Walker& player)
{
    constexpr int kPatience = 2 * kStands; // each move brings a head home, or frees its stand
    int moves = 0;
    for (std::array stands = LookAtStands(); stands != kPlaques; stands = LookAtStands()) {
        if (++moves > kPatience)
            player.GiveUp("the heads do not move as they should");
        const int empty = int(std::ranges::find(stands, "") - stands.begin());
        int from = 0;
        for (int stand = 0; stand < kStands; ++stand) {
            const bool belongsThere =
                kPlaques[empty].empty() ? stands[stand] != kPlaques[stand] : stands[stand] == kPlaques[empty];
            if (!stands[stand].empty() && belongsThere)
                from = stand;
        }
        CarryHead(player, from + 1, empty + 1);
    }
}

WALKTHROUGH_STEP(SortHeads)
{
    player.SkipOrSolve(SortOnStands);
    player.Settle();
}

WALKTHROUGH_STEP(TakeSymbolAndCoin)
{
    player.Do({"simbol", "Target_Zoom1"});
    player.Apply("inventory_broom1_05", "zoom_target_spider");
    player.Do("zoom_wolf1_1_12");
}

} // namespace Testing
