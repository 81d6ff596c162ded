// The search at the well, which yields a key. Three objects need work first: the wing lies under blood that a rag
// wipes away, the handcuffs are locked with a key that lies nearby, and the footprint is made by setting a shoe in the
// mud.
#include "scenes/common/SearchScene.h"

namespace {

constexpr TAnimationRef kBloodWiped{"screen\\screen1_10h1\\blood.xml"};
constexpr TAnimationRef kShoeSet{"screen\\screen1_10h1\\trace.xml"};

class TScreen_1_10H1 final : public TSearchScene {
public:
    TScreen_1_10H1()
        : TSearchScene({.state = Screen_1_10H1, .key = 1101, .layout = "screen\\Screen1_10H1\\layout.xml", .parent = Screen_1_10})
    {
    }

private:
    void OnEnter() override
    {
        const bool marked = MarksDependencies();
        // On the hardest difficulty the open handcuffs lie in plain sight, and the key is not needed to find them.
        const bool handcuffsInSight = GetDifficulty() == Difficulty::Professional;
        AddHiddenObject(LOC_GET_HOITEM("Ball"), "ball");
        AddHiddenObject(LOC_GET_HOITEM("Garlic"), "garlic");
        AddHiddenObject(LOC_GET_HOITEM("Gun"), "gun");
        AddHiddenObject(LOC_GET_HOITEM("Pumpkin"), "pumkin");
        AddHiddenObject(LOC_GET_HOITEM("Tulip"), "tulip");
        AddHiddenObject(LOC_GET_HOITEM("Hose"), "hose");
        AddHiddenObject(LOC_GET_HOITEM("Pipe"), "brier");
        AddHiddenObject(LOC_GET_HOITEM("Hour Glass"), "hourglass");
        AddHiddenObject(LOC_GET_HOITEM("Key"), "key2");
        AddHiddenObject(LOC_GET_HOITEM("Wing"), "wing", {.accessible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Handcuffs"), "handcuffs1", {.visible = handcuffsInSight, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Footprint"), "trace", {.accessible = false, .visible = false, .hasDependency = marked});
        AddUsableObject("rag", "blood");
        AddUsableObject("key", "target_handcuffs");
        AddUsableObject("shoe", "Target_Shoe");
        FillObjectsList();

        StartAmbience(kIndoors);
        AddTargets({{"Target_Back", CursorKind::GoBack}});
        Restore();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        ShowWhen({
            {"handcuffs", !m_bHandcuffsOpened},
            {"target_handcuffs", !m_bHandcuffsOpened},
            {"key", !m_bHandcuffsOpened},
            {"Target_Shoe", !m_bShoeSet},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "target_handcuffs"))
            return Remark(LOC_GET_STRING("It's locked..."));
        if (Is(target, "Target_Shoe"))
            return Remark(LOC_GET_STRING("There's something could be used here..."));
    }

    // Only the scene's own pairs come here, unless a damaged saved game has paired them otherwise.
    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        const auto is = [&usable](std::string_view widget, std::string_view target) {
            return usable.widget == widget && usable.target == target;
        };
        if (is("rag", "blood"))
            return WipeBlood();
        if (is("key", "target_handcuffs"))
            return OpenHandcuffs();
        if (is("shoe", "Target_Shoe"))
            return SetShoe();
        TSearchScene::OnUsableObjectUsed(usable);
    }

    void WipeBlood()
    {
        RemoveUsableObject("rag");
        UnlockHiddenObject("wing");
        kBloodWiped.Play();
        Refresh();
    }

    void OpenHandcuffs()
    {
        RemoveUsableObject("key");
        m_bHandcuffsOpened = true;
        UnlockHiddenObject("handcuffs1");
        Refresh();
    }

    void SetShoe()
    {
        RemoveUsableObject("shoe");
        m_bShoeSet = true;
        kShoeSet.Play();
        UnlockHiddenObject("trace");
        Refresh();
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_key1_10_h1", .displayName = LOC_GET_PICITEM("inventory_key1_10_h1", "Key")};
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bHandcuffsOpened", m_bHandcuffsOpened);
        saved.Field("m_bShoeSet", m_bShoeSet);
        saved.Animations(kBloodWiped, kShoeSet);
    }

    bool m_bHandcuffsOpened = false; // with the key
    bool m_bShoeSet = false;         // in the mud, which leaves the footprint
};

} // namespace

SCENE_FACTORY(Screen_1_10H1)
