// The search in the puzzle room: twelve things on the cluttered shelves, and among them the fragment that the broken
// picture lacks.
#include "scenes/common/SearchScene.h"

namespace {

// Registers the words to search for on entry, leaves the search itself to TSearchScene, and names
// the item that the search yields. That item goes on to the picture puzzle of Screen_2_14G2, where
// it fills piece p1-2.
class TScreen_2_14H1 final : public TSearchScene {
public:
    TScreen_2_14H1()
        : TSearchScene({.state = Screen_2_14H1, .key = 2141, .layout = "Screen\\Screen2_14_H1\\layout.xml", .parent = Screen_2_14})
    {
    }

private:
    void OnEnter() override
    {
        AddHiddenObject(LOC_GET_HOITEM("Candle"), "candle");
        AddHiddenObject(LOC_GET_HOITEM("Eye"), "eye");
        AddHiddenObject(LOC_GET_HOITEM("W"), "w");
        AddHiddenObject(LOC_GET_HOITEM("Origami"), "origami");
        AddHiddenObject(LOC_GET_HOITEM("Shell"), "shell");
        // The word and the identifier are separate strings and need not agree.
        AddHiddenObject(LOC_GET_HOITEM("Horse"), "horce");
        AddHiddenObject(LOC_GET_HOITEM("Strawberry"), "strawberry");
        AddHiddenObject(LOC_GET_HOITEM("Button"), "button");
        AddHiddenObject(LOC_GET_HOITEM("Star"), "star");
        AddHiddenObject(LOC_GET_HOITEM("Nail"), "nail");
        AddHiddenObject(LOC_GET_HOITEM("Dice"), "dice");
        AddHiddenObject(LOC_GET_HOITEM("Puzzle"), "puzzle");
        EnterWordList("Target_Back");
    }

    // The item name has to equal the one in kFragments of Screen_2_14G2, whose SetFragment uses
    // the item up by that name.
    Reward GetReward() const override
    {
        return {.item = "inventory_puzzle2_14_h1",
                .displayName = LOC_GET_PICITEM("inventory_puzzle2_14_h1", "Puzzle Fragment")};
    }
};

} // namespace

SCENE_FACTORY(Screen_2_14H1)
