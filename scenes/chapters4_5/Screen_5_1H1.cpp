// A heap of oddments in the cave, searched by a word list. The window at its end gives the stone symbol that the
// stone door wants.
#include "scenes/common/SearchScene.h"

namespace {

class TScreen_5_1H1 final : public TSearchScene {
public:
    TScreen_5_1H1()
        : TSearchScene({.state = Screen_5_1H1, .key = 5012, .layout = "screen\\Screen5_1h1\\layout.xml", .parent = Screen_5_1})
    {
    }

    // The bar's way back still leads out once all is found.
    bool CanGoBack() const override { return true; }

private:
    void OnEnter() override
    {
        AddHiddenObject(LOC_GET_HOITEM("Amulet"), "i_amulet");
        AddHiddenObject(LOC_GET_HOITEM("Broken Mirror"), "i_broken_mirror");
        AddHiddenObject(LOC_GET_HOITEM("Card"), "i_card");
        AddHiddenObject(LOC_GET_HOITEM("Clock"), "i_clock");
        AddHiddenObject(LOC_GET_HOITEM("Cross"), "i_cross");
        AddHiddenObject(LOC_GET_HOITEM("Five"), "i_five");
        AddHiddenObject(LOC_GET_HOITEM("Garlic"), "i_garlic");
        AddHiddenObject(LOC_GET_HOITEM("Hummer"), "i_hummer");
        AddHiddenObject(LOC_GET_HOITEM("Pills"), "i_pills");
        AddHiddenObject(LOC_GET_HOITEM("Pipe"), "i_pipe");
        AddHiddenObject(LOC_GET_HOITEM("Shadow"), "i_shadow");
        // Only a list object: the symbol itself comes from the window.
        AddHiddenObject(LOC_GET_HOITEM("Stone Symbol"), "i_stone_symbol");
        // Its limit is the whole list, so every object stays.
        PickRandomObjects(12);
        EnterWordList("target_back");
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_stone_symbol", .displayName = LOC_GET_PICITEM("inventory_stone_symbol", "Symbol")};
    }

    bool MakeHint() override { return HintHiddenObject() || FreeHint("target_back"); }
};

} // namespace

SCENE_FACTORY(Screen_5_1H1)
