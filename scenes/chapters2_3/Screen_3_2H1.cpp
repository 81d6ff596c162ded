// The lumber of the barn, searched by a word list for the smoker that calms the bees. It has nothing to offer before
// chapter 2 has begun. Lightning flashes while the player searches.
#include "scenes/common/Lightning.h"
#include "scenes/common/SearchScene.h"

namespace {

class TScreen_3_2H1 final : public TSearchScene {
public:
    TScreen_3_2H1()
        : TSearchScene({.state = Screen_3_2H1, .key = 3021, .layout = "screen\\Screen3_2_H1\\layout.xml", .parent = Screen_1_5})
    {
    }

private:
    void OnEnter() override
    {
        AddHiddenObject(LOC_GET_HOITEM("Bone"), "i_bone");
        AddHiddenObject(LOC_GET_HOITEM("Butterfly"), "i_butterfly");
        AddHiddenObject(LOC_GET_HOITEM("Coins"), "i_coins");
        AddHiddenObject(LOC_GET_HOITEM("Dark Chalk"), "i_dark_chalk");
        AddHiddenObject(LOC_GET_HOITEM("Dice"), "i_dice");
        AddHiddenObject(LOC_GET_HOITEM("Diskette"), "i_diskette");
        AddHiddenObject(LOC_GET_HOITEM("Doll"), "i_doll");
        AddHiddenObject(LOC_GET_HOITEM("Grasshopper"), "i_grasshopper");
        AddHiddenObject(LOC_GET_HOITEM("Key"), "i_key");
        AddHiddenObject(LOC_GET_HOITEM("Snail"), "i_snail");
        AddHiddenObject(LOC_GET_HOITEM("Whistle"), "i_whistle");
        AddHiddenObject(LOC_GET_HOITEM("Smoker"), "i_smoke");
        EnterWordList("Target_Back");
    }

    Reward GetReward() const override
    {
        // The window has a text of its own.
        return {.item = "inventory_smoke2_01",
                .displayName = LOC_GET_PICITEM("inventory_smoke2_01", "Smoker"),
                                               .caption = LOC_GET_PICITEM("inventory_smoke2_01", "Smoke")};
    }

    bool HasWork(VisitedScenes& visited) override { return HasChapter2Begun() && TSearchScene::HasWork(visited); }

    TLightning m_Lightning{*this,
                           {"screen\\Screen3_2_h1\\lightning.xml"},
                           {.shortest = 10, .longest = 30, .first = {}, .thunder = false}};
};

} // namespace

SCENE_FACTORY(Screen_3_2H1)
