// A cluttered ledge above the broken steps, searched by a word list. The window at its end gives the rope that lets
// the player down.
#include "scenes/common/SearchScene.h"

namespace {

class TScreen_5_4H1 final : public TSearchScene {
public:
    TScreen_5_4H1()
        : TSearchScene({.state = Screen_5_4H1, .key = 5041, .layout = "Screen\\Screen5_4H1\\layout.xml", .parent = Screen_5_4})
    {
    }

private:
    void OnEnter() override
    {
        AddHiddenObject(LOC_GET_HOITEM("Bow"), "i_bow");
        AddHiddenObject(LOC_GET_HOITEM("Button"), "i_button");
        AddHiddenObject(LOC_GET_HOITEM("Deer"), "i_deer");
        AddHiddenObject(LOC_GET_HOITEM("Dragon"), "i_dragon");
        AddHiddenObject(LOC_GET_HOITEM("Glasses"), "i_glasses");
        AddHiddenObject(LOC_GET_HOITEM("Heart"), "i_heart");
        AddHiddenObject(LOC_GET_HOITEM("Money Box"), "i_money_box");
        AddHiddenObject(LOC_GET_HOITEM("Scissors"), "i_scissors");
        AddHiddenObject(LOC_GET_HOITEM("Shoe"), "i_shoe");
        AddHiddenObject(LOC_GET_HOITEM("Threads"), "i_threads");
        AddHiddenObject(LOC_GET_HOITEM("Umbrella"), "i_umbrella");
        // Its limit is all of the eleven, and the rope comes after it, so that it is never left out.
        PickRandomObjects(11);
        // Only a list object: the rope itself comes from the window.
        AddHiddenObject(LOC_GET_HOITEM("Rope"), "i_rope");
        EnterWordList("Target_Back");
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_rope5_4h1", .displayName = LOC_GET_PICITEM("inventory_rope5_4h1", "Rope")};
    }

    // With nothing left to find, no arrow; and never one at the way back.
    bool MakeHint() override { return HintHiddenObject() || HintUsableObject(); }
};

} // namespace

SCENE_FACTORY(Screen_5_4H1)
