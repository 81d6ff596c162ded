// The balance in the chemist's cellar. Bottles of different weights go on its two pans; when both sides weigh the same,
// the sign of Cancer on the right pan can be taken.
#include "framework/base/hxDampedValue.h"
#include "scenes/chapters4_5/Scales.h"
#include "scenes/common/CarriedPieces.h"
#include "scenes/common/MiniGame.h"
#include "scenes/common/SpringStep.h"

#include <algorithm>

namespace {

constexpr float kReturnDelay = 2;
// A damaged game may claim any number of bottles; the scale has four.
constexpr int kMostSavedBottles = 16;

enum Progress {
    Playing,
    Balanced, // the sign can be taken
    Leaving,  // it has been taken
};

class TScreen_4_13G1 final : public TMiniGame {
public:
    TScreen_4_13G1()
        : TMiniGame({.state = Screen_4_13G1,
                     .key = 4131,
                     .layout = "screen\\screen4_13g1\\layout.xml",
                     .parent = Screen_4_13,
                     .skipAction = "S413G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"bottle3", CursorKind::Hand},
            {"bottle4", CursorKind::Hand},
            {"bottle6", CursorKind::Hand},
            {"scalesL", CursorKind::Action},
            {"scalesR", CursorKind::Action},
        });
        StartAmbience(kIndoors);
        Restore();
        // Kept from the testers' builds, though the scale has no use for it.
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_r", "Right Eye"), "inventory_eye_r");
        m_Beam.SetTarget(m_Scales.RestingAngle());
        m_Beam.SetValue(m_Beam.GetTarget());
        if (m_iCurState == Playing)
            StartPuzzle(LOC_GET_STRING("I need to balance the weight to get puzzle fragment..."));
        if (m_iCurState == Leaving) {
            PlayTaskDoneSound();
            ReturnAfter(kReturnDelay);
        }
        FadeIn();
    }

    // The beam and the pans swing at every update; so that the first picture is right, a refresh places them too.
    void UpdateVisuals() override { HangPans(); }

    void OnUpdate() override
    {
        m_Beam.SetTarget(m_Scales.RestingAngle());
        HangPans();
    }

    void HangPans() const
    {
        Widget("scales").SetRotation(Scales::kDegreesPerUnit * m_Beam.GetValue());
        const Scales::Hooks hooks = Scales::HooksAt(m_Beam.GetValue());
        HangPan("scalesL", "b_up_l", hooks.left, m_Scales.Left());
        HangPan("scalesR", "b_up_r", hooks.right, m_Scales.Right());
        const TWidgetRef sign = Widget("znak");
        const hxVec2 signFoot = Scales::SignPlace(hooks.right);
        sign.MoveTo({signFoot.x, signFoot.y - sign.GetFloat("Height")});
    }

    // A pan hangs by its pointer point, and its load stands on the line below the hook.
    void HangPan(std::string_view pan, std::string_view front, hxVec2 hook, const std::vector<int>& load) const
    {
        const TWidgetRef panWidget = Widget(pan);
        const hxVec2 corner{hook.x - panWidget.GetFloat("PointerX"), hook.y - panWidget.GetFloat("PointerY")};
        panWidget.MoveTo(corner);
        Widget(front).MoveTo(corner);
        const std::optional<int> held = m_Bottles.Held();
        for (const int bottle : load) {
            if (bottle == held)
                continue; // the cursor carries it
            const TWidgetRef widget = Widget("bottle", bottle);
            widget.MoveTo({Scales::BottleLeft(bottle, hook), hook.y + Scales::kPanDepth - widget.GetFloat("Height")});
        }
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (const std::optional<int> bottle = m_Bottles.NumberOf(NameOf(target)))
            return m_Bottles.PickUp(*bottle);
        if (Is(target, "scalesL"))
            return PutOn(Scales::Pan::Left);
        if (Is(target, "scalesR"))
            return PutOn(Scales::Pan::Right);
    }

    // The balance is weighed only when a bottle is put down: one carried off a pan still counts there meanwhile.
    void PutOn(Scales::Pan pan)
    {
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("The weight can be set here..."));
        const std::optional<int> bottle = m_Bottles.Held();
        if (!bottle)
            return;
        m_Scales.Place(*bottle, pan);
        TCarriedPieces::Drop();
        Refresh();
        if (m_Scales.IsBalanced())
            OnBalanced();
    }

    void OnBalanced()
    {
        m_iCurState = Balanced;
        for (const std::string_view target : {"bottle3", "bottle4", "bottle6", "scalesL", "scalesR"})
            RemoveTargetObject(target);
        PlayTaskDoneSound();
        EndPuzzle();
        AddPickableObject("znak", "inventory_z_cancer", LOC_GET_PICITEM("inventory_z_cancer", "Cancer"));
        Refresh();
    }

    // The bottles jump to their places, and the beam swings to level over the next updates.
    void Skip() override
    {
        if (m_Bottles.Held())
            LetGo();
        m_Scales = Scales::Balanced();
        OnBalanced();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "znak")
            return;
        m_iCurState = Leaving;
        ReturnAfter(kReturnDelay);
    }

    // Hints

    bool MakeHint() override { return HintPickableObject() || FreeHint("target_back"); }

    bool HasWork(VisitedScenes& /*visited*/) override { return m_iCurState != Leaving; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        std::vector<int> left = m_Scales.Left();
        std::vector<int> right = m_Scales.Right();
        ListPan(saved, "m_viLeft", left);
        ListPan(saved, "m_viRight", right);
        if (saved.IsReading())
            m_Scales = Scales::FromSaved(left, right);
    }

    static void ListPan(TSavedState& saved, const std::string& name, std::vector<int>& bottles)
    {
        int count = int(bottles.size());
        saved.Field(name + "_cnt", count);
        if (saved.IsReading())
            bottles.assign(std::clamp(count, 0, kMostSavedBottles), 0);
        saved.Fields(name, bottles);
    }

    const TCarriedPieces m_Bottles{"bottle", 3, 6};
    Scales m_Scales = Scales::AtStart();
    hxDampedValue m_Beam; // in angle units, not saved
    TSpringStep m_Springs{*this, [this](float seconds) { m_Beam.Update(seconds); }};
};

} // namespace

SCENE_FACTORY(Screen_4_13G1)
