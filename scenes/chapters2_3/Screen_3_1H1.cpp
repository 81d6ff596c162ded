// A corner of the old man's shelter, searched by a word list for the cheese that the raven takes. Lightning flashes
// while the player searches.
#include "scenes/common/Lightning.h"
#include "scenes/common/SearchScene.h"

namespace {

class TScreen_3_1H1 final : public TSearchScene {
public:
    TScreen_3_1H1()
        : TSearchScene({.state = Screen_3_1H1, .key = 3011, .layout = "screen\\Screen3_1_H1\\layout.xml", .parent = Screen_1_11})
    {
    }

private:
    void OnEnter() override
    {
        AddHiddenObject(LOC_GET_HOITEM("Ameica"), "amerika");
        AddHiddenObject(LOC_GET_HOITEM("Bat"), "bat");
        AddHiddenObject(LOC_GET_HOITEM("Card"), "card");
        AddHiddenObject(LOC_GET_HOITEM("Cross"), "cross");
        AddHiddenObject(LOC_GET_HOITEM("Hanger"), "hanger");
        AddHiddenObject(LOC_GET_HOITEM("Horse"), "horse");
        AddHiddenObject(LOC_GET_HOITEM("Note"), "note");
        AddHiddenObject(LOC_GET_HOITEM("Star"), "star");
        AddHiddenObject(LOC_GET_HOITEM("Strawberry"), "strawberry");
        AddHiddenObject(LOC_GET_HOITEM("Oiler"), "oiler");
        AddHiddenObject(LOC_GET_HOITEM("Matches"), "matches");
        AddHiddenObject(LOC_GET_HOITEM("Cheese"), "cheese");
        EnterWordList("Target_Back");
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_cheese3_1h1", .displayName = LOC_GET_PICITEM("inventory_cheese3_1h1", "Cheese")};
    }

    // The flash of the smoker's search serves here too.
    TLightning m_Lightning{*this,
                           {"screen\\Screen3_2_h1\\lightning.xml"},
                           {.shortest = 10, .longest = 30, .first = {}, .thunder = false}};
};

} // namespace

SCENE_FACTORY(Screen_3_1H1)
