// The skull shafts of the library: the five skulls go from the left shaft to the right one, never a bigger on a smaller,
// and give a leaf and the key of the library's box.
#include "framework/base/hxDampedValue.h"
#include "scenes/chapters2_3/SkullShafts.h"
#include "scenes/common/CarriedPieces.h"
#include "scenes/common/MiniGame.h"
#include "scenes/common/SpringStep.h"

#include <array>

namespace {

constexpr int kShaftCentres[] = {198, 508, 843};
constexpr int kBaseLine = 548;
// How far each skull sinks into the one below it, skull 1 first.
constexpr int kOverlaps[] = {10, 10, 20, 5, 30};
// A placed skull falls from here onto its stack.
constexpr float kDropHeight = 40;
constexpr float kStiffness = 10;
constexpr float kReturnDelay = 2;

constexpr TAnimationRef kOpen{"screen\\Screen2_07g2\\open.xml"};

class TScreen_2_7G2 final : public TMiniGame {
public:
    TScreen_2_7G2()
        : TMiniGame({.state = Screen_2_7G2,
                     .key = 2072,
                     .layout = "screen\\Screen2_07g2\\layout.xml",
                     .parent = Screen_2_7,
                     .skipAction = "S27G2_SKIP"})
    {
        for (hxDampedValue& spring : m_SkullY) {
            spring.SetStiffness(kStiffness);
            spring.SetValue(kDropHeight);
            spring.SetTarget(kDropHeight);
        }
    }

private:
    void OnEnter() override
    {
        for (int shaft = 1; shaft <= SkullShafts::kShaftCount; ++shaft)
            AddTargetObject(Numbered("Target_wire", shaft), CursorKind::Action);
        StartAmbience(kIndoors);
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"list", CursorKind::Arrow}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), "inventory_honeycomb1_07z1");
        Restore();

        if (m_iCurState == 0) {
            StartPuzzle(LOC_GET_STRING("The skulls should be moved from left to right shaft. The big skull couldn't be set on smaller one."));
            SettleSkulls();
        }
        FadeIn();
        RefreshSkullTargets();
    }

    // Each skull jumps sideways at once and slides up or down on its spring.
    void UpdateVisuals() override
    {
        for (int skull = 1; skull <= SkullShafts::kSkullCount; ++skull) {
            hxDampedValue& spring = m_SkullY[skull - 1];
            const TPoint place = PlaceOf(skull);
            spring.SetTarget(float(place.y));
            Widget(m_Skulls.Name(skull)).SetInt("Left", place.x).SetFloat("Top", spring.GetValue());
        }
    }

    // The top left corner of the skull's widget on its stack.
    TPoint PlaceOf(int skull) const
    {
        for (int shaft = 0; shaft < SkullShafts::kShaftCount; ++shaft) {
            int y = kBaseLine;
            for (const int below : m_Shafts.GetStacks()[shaft]) {
                const TWidgetRef widget = Widget(m_Skulls.Name(below));
                y -= widget.GetInt("Height") - kOverlaps[below - 1];
                if (below == skull)
                    return {kShaftCentres[shaft] - widget.GetInt("Width") / 2, y};
            }
        }
        return {0, 0};
    }

    void SettleSkulls()
    {
        Refresh();
        for (hxDampedValue& spring : m_SkullY)
            spring.SetValue(spring.GetTarget());
        Refresh();
    }

    // Only the top skulls can be taken.
    void RefreshSkullTargets()
    {
        if (m_iCurState != 0)
            return;
        RemoveSkullTargets();
        for (int shaft = 0; shaft < SkullShafts::kShaftCount; ++shaft) {
            if (const std::optional<int> top = m_Shafts.TopOf(shaft))
                AddTargetObject(m_Skulls.Name(*top), CursorKind::Hand);
        }
    }

    void RemoveSkullTargets()
    {
        for (int skull = 1; skull <= SkullShafts::kSkullCount; ++skull)
            RemoveTargetObject(m_Skulls.Name(skull));
    }

    // The shafts lie over the skulls, and let the clicks through to them while nothing is held.
    void OnUpdate() override
    {
        if (m_Skulls.Held())
            SetShaftsClickable(true);
        else if (IsEmptyHanded())
            SetShaftsClickable(false);
        UpdateVisuals();
    }

    static void SetShaftsClickable(bool clickable)
    {
        for (int shaft = 1; shaft <= SkullShafts::kShaftCount; ++shaft)
            Widget("Target_wire", shaft).SetClickable(clickable);
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (const std::optional<int> skull = m_Skulls.NumberOf(NameOf(target)))
            return m_Skulls.PickUp(*skull);
        if (Is(target, "list"))
            return Remark(LOC_GET_STRING("Hm, there is some code. I'd better write it down just in case..."));
        if (const std::optional<int> shaft = NumberAfter(NameOf(target), "Target_wire"))
            return DropOn(*shaft - 1);
    }

    // A skull that cannot be placed flies back to its shaft by itself.
    void DropOn(int shaft)
    {
        if (IsEmptyHanded())
            return Remark("");
        // Only the skulls of this puzzle: an item of the inventory may be named like one.
        const std::optional<int> skull = m_Skulls.Held();
        if (!skull)
            return;
        if (!m_Shafts.CanPlace(*skull, shaft))
            return Remark(LOC_GET_STRING("There's no way to place big skull on the smaller one..."));
        if (!m_Shafts.Move(*skull, shaft))
            return;
        RefreshSkullTargets();
        m_SkullY[*skull - 1].SetValue(kDropHeight);
        TCarriedPieces::Drop();
        Refresh();
        if (m_Shafts.IsSolved())
            OnPuzzleSolved();
    }

    void OnPuzzleSolved()
    {
        RemoveSkullTargets();
        AddPickableObject("leaf1", "inventory_leaf1", LOC_GET_PICITEM("inventory_leaf1", "Leaf"));
        AddPickableObject("key", "inventory_key2_07g2", LOC_GET_PICITEM("inventory_key2_07g2", "Key"));
        AddTask("task_loc2_3_p1");
        kOpen.Play();
        m_iCurState = 1;
        EndPuzzle();
    }

    void Skip() override
    {
        m_Shafts = SkullShafts::Solved();
        SettleSkulls();
        OnPuzzleSolved();
    }

    void OnPicked(std::string_view widget) override
    {
        const bool hadOther = widget == "leaf1" ? m_bKeyTaken : m_bLeafTaken;
        m_bLeafTaken |= widget == "leaf1";
        m_bKeyTaken |= widget == "key";
        if (hadOther) {
            m_iCurState = 2;
            ReturnAfter(kReturnDelay);
        }
        Refresh();
    }

    // Hints

    // Whatever else is left, the way back spends the charge.
    bool MakeHint() override { return HintPickableObject() || SpendHint("Target_Back"); }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return m_iCurState == 0 || (m_iCurState == 1 && (!m_bLeafTaken || !m_bKeyTaken));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bLeafTaken", m_bLeafTaken);
        saved.Field("m_bKeyTaken", m_bKeyTaken);
        ListStacks(saved);
        for (int skull = 0; skull < SkullShafts::kSkullCount; ++skull) {
            int target = int(m_SkullY[skull].GetTarget());
            saved.Field(Numbered("m_SkullY", skull), target);
            if (saved.IsReading()) {
                m_SkullY[skull].SetTarget(float(target));
                m_SkullY[skull].SetValue(float(target));
            }
        }
        saved.Animation("open", kOpen);
    }

    // A saved board that is no arrangement of the five skulls gives way to the start, or to the end once solved.
    void ListStacks(TSavedState& saved)
    {
        SkullShafts::Stacks stacks = m_Shafts.GetStacks();
        for (int shaft = 0; shaft < SkullShafts::kShaftCount; ++shaft) {
            const std::string prefix = Numbered("m_viStack", shaft);
            int size = int(stacks[shaft].size());
            saved.Field(prefix + "_size", size);
            if (saved.IsReading())
                stacks[shaft].assign(std::clamp(size, 0, SkullShafts::kSkullCount + 1), 0);
            for (int place = 0; place < int(stacks[shaft].size()); ++place)
                saved.Field(Numbered(prefix, place), stacks[shaft][place]);
        }
        if (saved.IsReading()) {
            m_Shafts = SkullShafts::FromStacks(stacks).value_or(m_iCurState == 0 ? SkullShafts::AtStart()
                                                                                 : SkullShafts::Solved());
        }
    }

    const TCarriedPieces m_Skulls{"skull", 1, SkullShafts::kSkullCount};
    SkullShafts m_Shafts = SkullShafts::AtStart();
    std::array<hxDampedValue, SkullShafts::kSkullCount> m_SkullY; // the "Top" of each skull
    bool m_bLeafTaken = false;
    bool m_bKeyTaken = false;

    TSpringStep m_Springs{*this, [this](float seconds) {
                              for (hxDampedValue& spring : m_SkullY)
                                  spring.Update(seconds);
                          }};
};

} // namespace

SCENE_FACTORY(Screen_2_7G2)
