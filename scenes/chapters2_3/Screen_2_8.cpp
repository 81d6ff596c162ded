// The basement under the hall. The vacuum pump lacks its belt, a ladder leans by the wall, a leaf lies in the pump's
// close-up, and Jayson shows himself behind the mirror once the mirror upstairs is clean.
#include "scenes/common/Scene.h"

namespace {

// Shared by the tester gift, TryBelt and CanPutBeltOn, so the item the player is given is the one
// the pump accepts.
constexpr std::string_view kBelt = "inventory_belt2_07z3";

// The two idle loops start anew at every entry, so ListSaved leaves them out. The pump, belt and
// Jayson animations record something that has happened, and are saved.
constexpr TAnimationRef kIdle{"screen\\screen2_08\\loop_after_start.xml"};
constexpr TAnimationRef kIdleInPump{"screen\\screen2_08\\zoom_1\\z1_loop_after_start.xml"};
constexpr TAnimationRef kPumpStarts{"screen\\Screen2_08\\zoom_1\\start_nasos.xml"};
constexpr TAnimationRef kBeltRuns{"screen\\Screen2_08\\loop_remen.xml"};
constexpr TAnimationRef kJayson{"screen\\screen2_08\\jason_in_basement.xml"};

// The pump is finished by two deeds in either order: taking the leaf from its close-up and putting
// the belt on. Each deed sets its own flag, and what is shown, hinted and saved follows from the
// flags.
class TScreen_2_8 final : public TScene {
public:
    TScreen_2_8()
        : TScene({.state = Screen_2_8, .key = 208, .layout = "screen\\Screen2_08\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_zoom_1", CursorKind::Zoom},
            {"Target_vac", CursorKind::Arrow},
            {"z1_target_msg", CursorKind::Arrow},
            {"Target_Screen2_08_h1", CursorKind::Zoom},
            {"z1_Target_use_remen", CursorKind::Action},
        });
        AddPickableObject("layer_lestnitsa", "inventory_lestnitsa2_08", LOC_GET_PICITEM("inventory_lestnitsa2_08", "Ladder"), {.particle = "particle_leatnica"});
        AddPickableObject("z1_leaf3", "inventory_leaf3", LOC_GET_PICITEM("inventory_leaf3", "Leaf"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_belt2_07z3", "Belt"), kBelt);
        StartAmbience(kOutdoors);
        Restore();

        kIdle.Loop();
        kIdleInPump.Loop();
        FadeIn();
    }

    // Jayson shows himself once, while chapter 4 has not yet begun.
    void OnActivate() override
    {
        // The rag's flag belongs to Screen_2_1 and is read from there. m_bJaysonPlayed is set
        // below and saved, so a later activation stops here.
        if (!FlagOf(Screen_2_1, "m_bRagUsed") || m_bJaysonPlayed || ProgressOf(Screen_4_1) != 0)
            return;
        kJayson.Play();
        Remark(LOC_GET_STRING("Stand by for a while, please. I'll get you out of there soon!"));
        // Registered here and not in OnEnter, so the mirror does not answer clicks before he has
        // appeared.
        AddTargetObject("Target_mirror", CursorKind::Arrow);
        m_bJaysonPlayed = true;
    }

    // Works everything out afresh from the flags and the search's progress and keeps nothing of
    // its own, so a changed flag needs a Refresh() after it, not before.
    void UpdateVisuals() override
    {
        // At progress 0 the entrance to the search is shown and sparkles; from 1 on both are gone.
        const bool isSearchOpen = ProgressOf(Screen_2_8H1) < 1;
        SparkleWhen({{"Particle_ho", isSearchOpen}, {"particle_zoom", !IsPumpDone()}});
        // The close-up's target and the remark's target exclude each other: one is shown until the
        // pump is done, the other from then on.
        ShowWhen({
            {"Target_Screen2_08_h1", isSearchOpen},
            {"Target_zoom_1", !IsPumpDone()},
            {"Target_vac", IsPumpDone()},
        });
        Widget("z1_target_msg").SetClickable(!m_bBeltUsed);
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_2_2);
        if (Is(target, "Target_zoom_1"))
            return m_Pump.Open();
        if (Is(target, "Target_Screen2_08_h1"))
            return GoTo(Screen_2_8H1, target);
        if (Is(target, "z1_Target_use_remen"))
            return TryBelt();
        if (Is(target, "Target_vac"))
            return Remark(LOC_GET_STRING("The vacuum pump takes water from the well..."));
        if (Is(target, "z1_target_msg"))
            return Remark(LOC_GET_STRING("If I repare the vacuum pump - it can help to water the guarden..."));
        if (Is(target, "Target_mirror"))
            return Remark(LOC_GET_STRING("I saw my brother behind the mirror?"));
    }

    void TryBelt()
    {
        // UseUp both tests for the belt and consumes it, so nothing below runs without it. The
        // remark is meant for an empty hand, not for a wrong item.
        if (!UseUp(kBelt))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Aha! It’s a pump. All I need to do to make it work is to put a belt on these barrels."));
        m_bBeltUsed = true;
        Refresh();
        kPumpStarts.Loop();
        kBeltRuns.Loop();
        // Does nothing while the leaf still lies in the close-up; in that case OnPicked finishes
        // the pump later.
        FinishPumpIfDone();
    }

    // The ladder has no part in the pump, so it only sets its flag and refreshes. The leaf may be
    // the last deed: with the belt already on, taking it finishes the pump, and without the belt
    // the close-up stays in use.
    void OnPicked(std::string_view widget) override
    {
        if (widget == "layer_lestnitsa")
            m_bStairsTaken = true;
        if (widget != "z1_leaf3")
            return Refresh();
        m_bLeafTaken = true;
        Refresh();
        FinishPumpIfDone();
    }

    // Called after each of the two deeds, so whichever comes second closes the matter.
    void FinishPumpIfDone()
    {
        if (!IsPumpDone())
            return;
        RemoveTargetObject("Target_zoom_1");
        m_Pump.Finish();
    }

    bool IsPumpDone() const { return m_bLeafTaken && m_bBeltUsed; }
    // Asks for the belt in the player's possession, so that hints do not send anyone to the pump
    // with nothing to put on it.
    bool CanPutBeltOn() const { return !m_bBeltUsed && Has(kBelt); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // While the close-up is open, hints keep to what is inside it, and lead out of it when
        // nothing there can be done.
        if (m_Pump.IsOpen()) {
            if (!m_bLeafTaken)
                return true; // it is on its way to the bar
            if (CanPutBeltOn())
                return SpendHint("z1_Target_use_remen", LOC_GET_STRING("The belt is missing to start generator..."));
            return FreeHint(kBesideCloseUp);
        }
        if (!m_bStairsTaken)
            return true; // likewise
        // With the leaf taken and the belt not yet found, both parts are false, and the hint goes
        // on to the search instead of the pump.
        if (!m_bLeafTaken || CanPutBeltOn())
            return FreeHint("Target_zoom_1");
        if (HasWorkIn(Screen_2_8H1))
            return FreeHint("Target_Screen2_08_h1");
        return HintNothingToDo();
    }

    // A pump that only lacks an unfound belt does not count as work here. The room behind
    // Target_Back is asked too, and both neighbours get the same visited.
    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bStairsTaken || !m_bLeafTaken || CanPutBeltOn() || HasWorkIn(Screen_2_8H1, visited)
               || HasWorkIn(Screen_2_2, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The names in quotes are the keys of the saved games, so renaming a member must leave its
        // key as it is.
        saved.Field("m_bZoom1", m_Pump.m_bOpen);
        saved.Field("m_bStairsTaken", m_bStairsTaken);
        saved.Field("m_bLeafTaken", m_bLeafTaken);
        saved.Field("m_bBeltUsed", m_bBeltUsed);
        saved.Field("m_bJaysonPlayed", m_bJaysonPlayed);
        saved.Animations(kPumpStarts, kBeltRuns, kJayson);
    }

    bool m_bBeltUsed = false;
    bool m_bStairsTaken = false; // the ladder
    bool m_bLeafTaken = false;
    bool m_bJaysonPlayed = false; // saved games spell his name so

    // The two callbacks must stay a pair. MakeHint tries pickable objects first, so without onOpen
    // it could point at the ladder behind the frame, and without onClose the ladder would get no
    // hint afterwards.
    TCloseUp m_Pump{*this,
                    {.layout = "screen\\Screen2_08\\zoom_1\\layout.xml",
                     .closeAction = "S28_ZOOM1_CLOSE",
                     .origin = {425, 570},
                     .pickables = {"z1_leaf3"},
                     // The ladder is in plain view behind the frame, but out of reach.
                     .onOpen = [this] { DisablePickableHint("layer_lestnitsa"); },
                     .onClose = [this] { EnablePickableHint("layer_lestnitsa"); }}};
};

} // namespace

SCENE_FACTORY(Screen_2_8)
