// What every word-list search with a reward and nothing else is tested for: the whole list on every visit, the found
// objects kept over a restart and a way out, and a reward that only the window gives, once, before it leads back.
#pragma once

#include "framework/base/GameClock.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "game/stage/AnimationRef.h"
#include "game/stage/WidgetRef.h"
#include "tests/support/ScenePlayer.h"

#include <algorithm>
#include <array>

namespace Testing {

struct WordList {
    GameState scene;
    GameState parent;
    std::string_view back;
    std::array<std::string_view, 12> objects;
    std::string_view reward;
    std::string_view rewardName; // in the bar
    std::string_view caption;    // in the window
};

inline long CountFound()
{
    return std::ranges::count_if(GetHiddenObjectsList().GetItems(),
                                 [](const THiddenObjectsList::Item& item) { return item.foundCount > 0; });
}

inline long CountCarried(std::string_view item)
{
    return std::ranges::count(GetInventory().GetItems(), item, &TInventory::Item::widget);
}

inline void FindSome(ScenePlayer& player, const WordList& list, int count)
{
    for (int i = 0; i < count; ++i)
        player.Click(list.objects[i]);
    player.Settle();
}

// From the first click to the way back, with a restart in the midst.
inline void PlayThrough(ScenePlayer& player, const WordList& list)
{
    EXPECT_EQ(GetHiddenObjectsList().GetItems().size(), 12u);
    EXPECT_TRUE(player.HasWork(list.scene));
    EXPECT_TRUE(player.CanClick(list.back));
    const ScenePlayer::Hint hint = ScenePlayer::AskForHint();
    EXPECT_TRUE(hint.point && hint.spent) << "a hint points at an object, and costs its charge";

    FindSome(player, list, 6);
    player.Restart();
    EXPECT_EQ(GetCurrentState(), list.scene);
    EXPECT_EQ(GetHiddenObjectsList().GetItems().size(), 12u);
    EXPECT_EQ(CountFound(), 6);
    EXPECT_EQ(player.SavedNames(), "") << "the search keeps only what the base saves";

    player.FindHiddenObjects();
    player.WaitUntil("the objects-found window", [] { return GetFoundWindow().IsShown(); });
    EXPECT_EQ(Widget("sof_item_text").GetText(), list.caption);
    EXPECT_FALSE(Has(list.reward)) << "finding it is not taking it";
    EXPECT_EQ(ProgressOf(list.scene), 1);
    EXPECT_FALSE(player.HasWork(list.scene));

    player.TakeReward();
    player.WaitFor(list.parent);
    ASSERT_EQ(CountCarried(list.reward), 1);
    const auto item = std::ranges::find(GetInventory().GetItems(), list.reward, &TInventory::Item::widget);
    EXPECT_EQ(item->displayName, list.rewardName);
}

// By the target or the bar: what was found stays found.
inline void LeaveEarlyBothWays(ScenePlayer& player, const WordList& list)
{
    FindSome(player, list, 2);
    ASSERT_TRUE(GetInventory().CanGoBackNow());
    player.GoBack(list.parent);
    ScenePlayer::JumpTo(list.scene);
    player.Settle();
    EXPECT_EQ(CountFound(), 2);
    player.Go(list.back, list.parent);
    ScenePlayer::JumpTo(list.scene);
    player.Settle();
    EXPECT_EQ(CountFound(), 2);
    EXPECT_TRUE(player.HasWork(list.scene));
}

// A reward that the bar holds already is not given twice, and the window still leads back.
inline void RewardCarriedAlready(ScenePlayer& player, const WordList& list)
{
    ASSERT_EQ(CountCarried(list.reward), 1);
    player.FindHiddenObjects();
    EXPECT_FALSE(GetInventory().CanGoBackNow());
    player.TakeReward();
    player.WaitFor(list.parent);
    EXPECT_EQ(CountCarried(list.reward), 1);
}

// The shelter's search and the barn's share one flash, with no thunder, every ten to thirty seconds of their stay.
inline void FlashesTenToThirtySecondsApartWithoutThunder(ScenePlayer& player)
{
    static constexpr TAnimationRef kLightning{"screen\\Screen3_2_h1\\lightning.xml"};
    float last = 0;
    for (int flash = 0; flash < 3; ++flash) {
        player.Settle();
        player.WaitUntil(
            "a flash", [] { return kLightning.IsPlaying(); }, 31'000);
        if (flash > 0) {
            EXPECT_NEAR(hxGetTime() - last, 20, 10.1);
        }
        last = hxGetTime();
    }
    EXPECT_FALSE(player.Hears(Sound::Thunder));
}

enum class WayOut { Back, BarPanel, MainMenu };

// The last object lands while the screen darkens, on whichever way out: its window closes at the end of the fade and
// gives the reward once, and the game is saved after it.
inline void LeaveAsTheLastObjectLands(ScenePlayer& player, const WordList& list, WayOut way)
{
    FindSome(player, list, 11);
    player.Click(list.objects[11]);
    player.Wait(300);
    ASSERT_EQ(ProgressOf(list.scene), 0);
    switch (way) {
    case WayOut::Back: player.Click(list.back); break;
    case WayOut::BarPanel: player.Click("GAMEMENU_coulisse_clear"); break;
    case WayOut::MainMenu:
        player.Click("GAMEMENU_menu");
        player.Click("FastMenuExit");
        break;
    }
    player.WaitFor(way == WayOut::MainMenu ? GameState::MainMenu : list.parent);
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_EQ(CountCarried(list.reward), 1);
    EXPECT_EQ(ProgressOf(list.scene), 1);

    if (way == WayOut::MainMenu)
        player.StartSavedGame();
    else
        player.Restart();
    EXPECT_EQ(CountCarried(list.reward), 1);
    EXPECT_FALSE(player.HasWork(list.scene));
}

} // namespace Testing
