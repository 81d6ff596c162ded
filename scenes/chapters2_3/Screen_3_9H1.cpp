// A niche of the crypt, searched by a word list for the lighter.
#include "scenes/common/SearchScene.h"

namespace {

class TScreen_3_9H1 final : public TSearchScene {
public:
    TScreen_3_9H1()
        : TSearchScene({.state = Screen_3_9H1, .key = 3091, .layout = "Screen\\Screen3_9H1\\layout.xml", .parent = Screen_3_9})
    {
    }

private:
    void OnEnter() override
    {
        // Each entry pairs a word that goes through LOC_GET_HOITEM with a plain string that does
        // not, so a translation changes the first and leaves the second alone.
        AddHiddenObject(LOC_GET_HOITEM("Smile"), "smile");
        AddHiddenObject(LOC_GET_HOITEM("Airplane"), "airplane");
        AddHiddenObject(LOC_GET_HOITEM("Clip"), "clip");
        AddHiddenObject(LOC_GET_HOITEM("Cogwheel"), "cogwheel");
        AddHiddenObject(LOC_GET_HOITEM("Lighter"), "lighter");
        AddHiddenObject(LOC_GET_HOITEM("Hare"), "hare");
        AddHiddenObject(LOC_GET_HOITEM("Match"), "match");
        AddHiddenObject(LOC_GET_HOITEM("Heart"), "heart");
        AddHiddenObject(LOC_GET_HOITEM("Medallion"), "medallion");
        AddHiddenObject(LOC_GET_HOITEM("Moon"), "moon");
        AddHiddenObject(LOC_GET_HOITEM("Scissors"), "scissors");
        AddHiddenObject(LOC_GET_HOITEM("Key"), "key");
        // Comes last, once all twelve objects have been added.
        EnterWordList("target_back");
    }

    Reward GetReward() const override
    {
        // The reward's item name, inventory_lighter, is separate from the "lighter" entry in the
        // word list.
        return {.item = "inventory_lighter", .displayName = LOC_GET_PICITEM("inventory_lighter", "Lighter")};
    }
};

} // namespace

SCENE_FACTORY(Screen_3_9H1)
