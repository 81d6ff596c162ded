// The junk of the cellar, which yields the pruner. The mirror must first get back its two splinters, and the mousetrap
// its mouse, lured by the cheese.
#include "scenes/common/ItemSocket.h"
#include "scenes/common/SearchScene.h"

namespace {

// Runs a search in which two of the listed things stay invisible until other things found on the
// spot have been used. A splinter goes into the m_Fragments socket, which unlocks the mirror when
// full; the cheese starts the mouse animation, whose callback unlocks the trap. UpdateVisuals
// draws the stages in between from the socket and m_bCheeseUsed.
constexpr float kReturnDelay = 2;

class TScreen_2_6H1 final : public TSearchScene {
public:
    TScreen_2_6H1()
        : TSearchScene(
            {.state = Screen_2_6H1, .key = 2601, .layout = "screen\\Screen2_06_H1\\layout.xml", .parent = Screen_2_6})
    {
    }

private:
    void OnEnter() override
    {
        AddTargetObject("Target_Back", CursorKind::GoBack);
        const bool marked = MarksDependencies();
        AddHiddenObject(LOC_GET_HOITEM("Pruner"), "pruner");
        AddHiddenObject(LOC_GET_HOITEM("Plummet"), "plummet");
        AddHiddenObject(LOC_GET_HOITEM("Doll"), "doll");
        AddHiddenObject(LOC_GET_HOITEM("Police"), "police");
        AddHiddenObject(LOC_GET_HOITEM("Carrot"), "carrot");
        AddHiddenObject(LOC_GET_HOITEM("Pencel"), "pencel");
        AddHiddenObject(LOC_GET_HOITEM("Lock"), "lock");
        AddHiddenObject(LOC_GET_HOITEM("Bolt"), "bolt");
        AddHiddenObject(LOC_GET_HOITEM("Chain"), "chain");
        AddHiddenObject(LOC_GET_HOITEM("Nail Drawer"), "nail-drawer");
        AddHiddenObject(LOC_GET_HOITEM("Mirror"), "mirror1", {.visible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Mouse Trap"), "mishelovka2", {.visible = false, .hasDependency = marked});
        AddUsableObject("fragment2-2", "target_mirror2");
        AddUsableObject("fragment1-1", "target_mirror1");
        AddUsableObject("cheese1572", "target_mishelovka");
        FillObjectsList();
        Restore();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // A lone splinter has a picture of its own. With only fragment1-1 placed, fragment1 shows
        // beside the broken mirror; with both placed, both pictures and the broken mirror go,
        // which leaves mirror1.
        const bool one = m_Fragments.IsPlaced("fragment1-1");
        const bool two = m_Fragments.IsPlaced("fragment2-2");
        ShowWhen({
            {"fragment1", one && !two},
            {"fragment2", two && !one},
            {"mirror", !m_Fragments.IsFull()},
            {"mishelovka", !m_bCheeseUsed},
            {"mishelovka103", !m_bCheeseUsed},
            {"target_mishelovka", !m_bCheeseUsed},
        });
    }

    // Only the gap that fits the splinter in hand can be clicked.
    void OnUpdate() override
    {
        // With neither splinter in hand nothing is changed, so both gaps stay as they were last
        // set.
        if (Holds("fragment2-2"))
            ShowWhen({{"target_mirror1", false}, {"target_mirror2", true}});
        else if (Holds("fragment1-1"))
            ShowWhen({{"target_mirror1", true}, {"target_mirror2", false}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "target_mirror2"))
            return Remark(LOC_GET_STRING("Broken mirror... Bad sign. I’ll try to insert missing splinters."));
        if (Is(target, "target_mishelovka"))
            return Remark(LOC_GET_STRING("A mousetrap! Perfect thing to catch some rodent. Some lure will help for shure..."));
    }

    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        // The cheese does not set m_bCheeseUsed here. That waits for OnMouseCaught, so the
        // unsprung trap stays in view while the mouse runs. The only other usables are the two
        // splinters, so the other branch needs no test.
        if (usable.widget == "cheese1572") {
            Remark("");
            m_Mouse.Play();
        } else {
            m_Fragments.Place(usable.widget);
            Refresh();
        }
        TSearchScene::OnUsableObjectUsed(usable);
    }

    void OnMouseCaught()
    {
        // Must come before Refresh, since UpdateVisuals hides the unsprung trap by this flag while
        // the unlocked mishelovka2 takes its place.
        m_bCheeseUsed = true;
        UnlockHiddenObject("mishelovka2");
        Refresh();
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_sekator2_06_h1",
                .displayName = LOC_GET_PICITEM("inventory_sekator2_06_h1", "Pruner"),
                                               .caption = LOC_GET_PICITEM("inventory_sekator2_06_h1", "Sekator")};
    }

    void OnRewardTaken() override { ReturnAfter(kReturnDelay); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The numbers follow the order of names in m_Fragments: 0 is fragment1-1 and 1 is
        // fragment2-2. Reordering that list would swap the meaning of the saved flags.
        saved.Field("m_bFragment1Set", m_Fragments.PlacedFlag(0));
        saved.Field("m_bFragment2Set", m_Fragments.PlacedFlag(1));
        saved.Field("m_bCheeseUsed", m_bCheeseUsed);
        saved.Animation("mouse", m_Mouse);
    }

    // The callback waits for both names, so the splinters can go in either way round.
    TItemSocket m_Fragments{{"fragment1-1", "fragment2-2"}, [this] { UnlockHiddenObject("mirror1"); }};
    bool m_bCheeseUsed = false; // and the mouse is in the trap
    TSceneAnimation m_Mouse{"screen\\Screen2_06_H1\\mouse.xml", [this] { OnMouseCaught(); }};
};

} // namespace

SCENE_FACTORY(Screen_2_6H1)
