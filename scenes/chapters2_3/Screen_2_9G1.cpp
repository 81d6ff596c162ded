// The candle workbench: the lighter lights a fire, the beeswax melts in the honeycombs, and the wick, the wax bowl and
// the knife each go to their place once the last step has ended. The candles are for the ritual upstairs.
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kLighter = "inventory_lighter";
constexpr std::string_view kBeeswax = "inventory_beeswax";

constexpr TAnimationRef kFireCatches{"screen\\Screen2_09g1\\use_done1.xml"};
constexpr TAnimationRef kFire{"screen\\Screen2_09g1\\use_fire.xml"};
constexpr TAnimationRef kWaxMelts{"screen\\Screen2_09g1\\use_honeycombs.xml"};
constexpr TAnimationRef kCandleCut{"screen\\Screen2_09g1\\use_knife.xml"};
constexpr float kReturnDelay = 2;

// The work is a chain: lighter, beeswax, wick, wax bowl, knife, candles. The first two are
// inventory items tried on targets, the next three are objects of the scene handled in
// OnUsableObjectUsed, and taking the candles ends the scene's work.
class TScreen_2_9G1 final : public TScene {
public:
    TScreen_2_9G1()
        : TScene({.state = Screen_2_9G1,
                  .key = 2091,
                  .layout = "screen\\Screen2_09g1\\layout.xml",
                  .parent = Screen_2_9,
                  .forgetsPendingReturn = true})
    {
    }

    // The player may leave in the middle of the work; the steps done so far are kept by ListSaved.
    bool CanGoBack() const override { return true; }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"Target_lighter", CursorKind::Action},
            {"Target_honeycombs", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_lighter", "Lighter"), kLighter);
        GiveTesterItem(LOC_GET_PICITEM("inventory_beeswax", "Bees Wax"), kBeeswax);
        Restore();
        AddTask("task_loc2_9_p1");
        FadeIn();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (Is(target, "Target_lighter"))
            return TryLighter();
        if (Is(target, "Target_honeycombs"))
            return TryBeeswax();
    }

    // The lighter goes back to the bar, and is needed again later.
    void TryLighter()
    {
        // Another item in hand gets no remark and changes nothing.
        if (!Holds(kLighter))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It can be lit..."));
        LetGo();
        m_bLighterUsed = true;
        // The fire is lit once; with its target gone, the lighter cannot be tried here again.
        RemoveTargetObject("Target_lighter");
        kFireCatches.Play();
        kFire.Loop();
        Refresh();
    }

    void TryBeeswax()
    {
        // The checks go from the empty hand to the wrong item to the missing fire, and the beeswax
        // is used up only after all three. Tried too early, it brings a remark and is not lost.
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("It's a good idea to use bees wax..."));
        if (!Holds(kBeeswax))
            return;
        if (!m_bLighterUsed)
            return Remark(LOC_GET_STRING("I need to use lighter first..."));
        UseUp(kBeeswax);
        m_bBeesWaxUsed = true;
        RemoveTargetObject("Target_honeycombs");
        kWaxMelts.Play();
        // The wick is offered at once, while the wax is still melting, because kWaxMelts carries
        // no callback for its end as m_WickSet and m_WaxPoured do.
        Offer("u_wick", "Target_wick_in_form");
    }

    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        // Compares beginnings, so a name with something appended still counts: "knife" would also
        // match "knife_1".
        const auto isUsed = [&usable](std::string_view widget, std::string_view target) {
            return usable.widget.starts_with(widget) && usable.target.starts_with(target);
        };
        if (isUsed("u_wick", "Target_wick_in_form")) {
            m_bWickApplied = true;
            // The end of this animation offers the wax bowl, and the end of the pouring offers the
            // knife, so the next step hangs on the animation and not on this handler.
            m_WickSet.Play();
        } else if (isUsed("bowl_wax", "Target_wax_in_form")) {
            m_bWaxApplied = true;
            m_WaxPoured.Play();
        } else if (isUsed("knife", "u_candle")) {
            m_bKnifeApplied = true;
            kCandleCut.Play();
            // The candles can be picked as soon as the knife is used; picking them is what
            // completes the scene.
            AddPickableObject("candles", "inventory_candles", LOC_GET_PICITEM("inventory_candles", "Candles"));
        }
        // Runs for every pair, also one that matched no branch above, so the branches must not
        // return early.
        TScene::OnUsableObjectUsed(usable);
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (!widget.starts_with("candles"))
            return;
        AddTask("task_loc2_9_p2");
        m_bCandlesTaken = true;
        // Screen_2_9 takes a progress of 1 as the candles being made and hides its entrance to the
        // workbench. HasWork also turns false by it.
        m_iCurState = 1;
        ReturnAfter(kReturnDelay);
    }

    // Hints: each uses the charge.

    bool MakeHint() override
    {
        // The wick, the bowl and the knife are covered here once they are offered. The lighter and
        // the beeswax come from the inventory, so they need the cases of their own below.
        if (HintPickableObject() || HintUsableObject())
            return true;
        if (CanLightFire())
            return SpendHint("Target_lighter", LOC_GET_STRING("I need to use lighter here..."));
        if (CanMeltWax())
            return SpendHint("Target_honeycombs", LOC_GET_STRING("I need to use beeswax here..."));
        return SpendHint("target_back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        // With the fire lit but no beeswax at hand, all three parts are false, and the workbench
        // does not call the player back. Once the wax is in, there is work until the candles are
        // taken.
        return CanLightFire() || CanMeltWax() || (m_bBeesWaxUsed && m_iCurState == 0);
    }

    // Shared by TryBeeswax and the end callbacks of the two scene animations, so each new object
    // is followed by a refresh.
    void Offer(std::string_view usable, std::string_view target)
    {
        AddUsableObject(usable, target);
        Refresh();
    }

    bool CanLightFire() const { return !m_bLighterUsed && Has(kLighter); }
    // Needs the fire, as TryBeeswax does, so a hint does not send the player to a target that
    // would only answer with a remark.
    bool CanMeltWax() const { return m_bLighterUsed && !m_bBeesWaxUsed && Has(kBeeswax); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bLighterUsed", m_bLighterUsed);
        saved.Field("m_bBeesWaxUsed", m_bBeesWaxUsed);
        saved.Field("m_bWickApplied", m_bWickApplied);
        saved.Field("m_bWaxApplied", m_bWaxApplied);
        saved.Field("m_bKnifeApplied", m_bKnifeApplied);
        saved.Field("m_bCandlesTaken", m_bCandlesTaken);
        saved.Animations(kFireCatches, kFire, kWaxMelts, m_WickSet, m_WaxPoured, kCandleCut);
    }

    bool m_bLighterUsed = false; // the fire burns
    bool m_bBeesWaxUsed = false;
    // This flag and the next two are set when their step begins, before its animation has played,
    // so they do not tell that the step has ended.
    bool m_bWickApplied = false;
    bool m_bWaxApplied = false;
    bool m_bKnifeApplied = false;
    bool m_bCandlesTaken = false;

    // Each step is offered only when the one before has ended, also in a game that was saved in its midst.
    TSceneAnimation m_WickSet{"screen\\Screen2_09g1\\use_wick.xml", [this] { Offer("bowl_wax", "Target_wax_in_form"); }};
    // The names offered here must begin with the pair that OnUsableObjectUsed tests for; otherwise
    // using the knife would bring no candles.
    TSceneAnimation m_WaxPoured{"screen\\Screen2_09g1\\use_wax.xml", [this] { Offer("knife", "u_candle"); }};
};

} // namespace

SCENE_FACTORY(Screen_2_9G1)
