// The search of the old sack by the wolf's tree, which yields a skull. Two objects need work first: the hedgehog hides
// under a hat that must be put down elsewhere, and the seven is drawn by two strokes of chalk on the slate.
#include "scenes/common/SearchScene.h"

namespace {

constexpr TAnimationRef kHatLands{"screen\\Screen1_06h1\\hat.xml"};
// Nothing plays it, yet saved games hold its state.
constexpr TAnimationRef kOiler{"screen\\Screen1_06h1\\oiler.xml"};

constexpr int kStrokesForSeven = 2;

class TScreen_1_6H1 final : public TSearchScene {
public:
    TScreen_1_6H1()
        : TSearchScene({.state = Screen_1_6H1, .key = 1061, .layout = "screen\\Screen1_06H1\\layout.xml", .parent = Screen_1_6})
    {
    }

private:
    void OnEnter() override
    {
        const bool marked = MarksDependencies();
        AddHiddenObject(LOC_GET_HOITEM("Pepper"), "pepper");
        AddHiddenObject(LOC_GET_HOITEM("Hieroglyph"), "hieroglyph");
        AddHiddenObject(LOC_GET_HOITEM("Mushroom"), "mushroom");
        AddHiddenObject(LOC_GET_HOITEM("Snake"), "snake");
        AddHiddenObject(LOC_GET_HOITEM("Frog"), "frog");
        AddHiddenObject(LOC_GET_HOITEM("Bear"), "bear");
        AddHiddenObject(LOC_GET_HOITEM("Skull"), "skull_black");
        AddHiddenObject(LOC_GET_HOITEM("Moon"), "moon");
        AddHiddenObject(LOC_GET_HOITEM("Tea"), "tea");
        AddHiddenObject(LOC_GET_HOITEM("Bone"), "bone");
        // Saved games and the text sheet spell it so.
        AddHiddenObject(LOC_GET_HOITEM("Hedgehod"), "hedgehod", {.accessible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Seven"), "7", {.visible = false, .hasDependency = marked});
        FillObjectsList();

        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"hat", CursorKind::Hand},
            {"chalk", CursorKind::Hand},
            {"Target_7", CursorKind::Action},
        });
        Restore();

        StartAmbience(kIndoors);
        FadeIn();
    }

    // The slate shows a five, then a stroke beside it, and at last the seven alone.
    void UpdateVisuals() override
    {
        // A damaged save leaves the slate as the layout draws it.
        if (m_iNumberShown >= 0 && m_iNumberShown <= kStrokesForSeven)
            ShowWhen({{"1", m_iNumberShown == 1}, {"2", false}, {"5", m_iNumberShown < kStrokesForSeven}});
        ShowWhen({{"Target_7", m_iNumberShown != kStrokesForSeven}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "chalk"))
            return TakeUp("chalk");
        if (Is(target, "Target_7"))
            return TryStroke();
        if (Is(target, "hat") && IsEmptyHanded())
            return TakeUp("hat", Carry::Forever);
    }

    void TryStroke()
    {
        if (!Holds("chalk"))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems something is missing here..."));
        ++m_iNumberShown;
        if (m_iNumberShown == 1) {
            // The chalk stays in hand for the second stroke.
            GetGameCursor().CancelReturnTimer();
        } else if (m_iNumberShown == kStrokesForSeven) {
            UnlockHiddenObject("7");
            // It flies back, and is done with.
            RemoveTargetObject("chalk");
        }
        Refresh();
    }

    // Any press puts a carried hat down, with its corner where the player pressed.
    bool OnPress(TPoint point) override
    {
        if (!Holds("hat"))
            return false;
        LetGo();
        Widget("hat").SetInt("Left", point.x).SetInt("Top", point.y);
        kHatLands.Play();
        UnlockHiddenObject("hedgehod");
        // The press must not go on to the hat, which now lies under it, and lift it again.
        return true;
    }

    void OnTaken(std::string_view widget) override
    {
        m_bHedgehodTaken |= widget == "hedgehod";
        m_b7Taken |= widget == "7";
        Refresh();
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_skull1_06h1", .displayName = LOC_GET_PICITEM("inventory_skull1_06h1", "Skull")};
    }

    // Only the way out in the picture leads back.
    bool CanGoBack() const override { return false; }

    // Hints

    bool MakeHint() override
    {
        if (TSearchScene::MakeHint())
            return true;
        if (!m_bHedgehodTaken)
            return SpendHint("hat");
        if (!m_b7Taken) {
            HintDestination("5");
            return SpendHint("chalk");
        }
        Remark(LOC_GET_STRING("Everything is done here..."));
        return false;
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_iNumberShown", m_iNumberShown);
        saved.Field("m_bHedgehodTaken", m_bHedgehodTaken);
        saved.Field("m_b7Taken", m_b7Taken);
        saved.Animations(kHatLands, kOiler);
    }

    int m_iNumberShown = 0; // strokes of chalk on the slate
    bool m_bHedgehodTaken = false;
    bool m_b7Taken = false;
};

} // namespace

SCENE_FACTORY(Screen_1_6H1)
