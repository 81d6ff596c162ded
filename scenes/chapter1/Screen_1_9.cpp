// The mansion's side wall, where all waits for the tools of chapter 2: a hammer hangs behind the ivy, and a mended
// ladder leads up to the window.
#include "scenes/common/Lightning.h"
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kPruner = "inventory_sekator2_06_h1";
constexpr std::string_view kLadder = "inventory_lestnitsa2_08";
constexpr std::string_view kStep = "inventory_step_2_03h1";
// TryIvy turns this tool down with a remark of its own; unlike the three above, it is not used up
// here.
constexpr std::string_view kCultivator = "inventory_kultivator1_13";

constexpr TAnimationRef kWindow{"screen\\screen1_09\\window.xml"};
constexpr TAnimationRef kTree{"screen\\screen1_09\\three.xml"};
// This one and kStepSet are set off by a story step and go into ListSaved, while the two loops
// above are started by OnEnter.
constexpr TAnimationRef kPruning{"screen\\Screen1_09\\zoom\\sekator.xml"};
constexpr TAnimationRef kStepSet{"screen\\screen1_09\\use_step.xml"};

// Four flags carry the story in a chain: ivy cut, hammer taken, ladder set, ladder fixed.
// OnTargetClick sends a click to a Try method; when the right item is used up there, the method
// sets its flag and calls Refresh. Cutting the ivy makes the hammer pickable, and its pick-up
// comes back through OnPicked. UpdateVisuals, the hints and HasWork read the same flags, so a new
// step has to be added to each of them.
class TScreen_1_9 final : public TScene {
public:
    TScreen_1_9()
        : TScene({.state = Screen_1_9, .key = 109, .layout = "screen\\Screen1_09\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // Target_step and zoom_back are not listed, since TryLadder and TryIvy add them when the
        // story gets that far.
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_Window", CursorKind::Action},
            {"Target_lestnica", CursorKind::Action},
            {"Target_Ivy", CursorKind::Zoom},
            {"zoom_target_ivy", CursorKind::Action},
        });
        StartAmbience({.loop = Sound::Wind}); // the thunder comes with the lightning
        kWindow.Loop();
        kTree.Loop();
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_sekator2_06_h1", "Secator"), kPruner);
        GiveTesterItem(LOC_GET_PICITEM("inventory_lestnitsa2_08", "Ladder"), kLadder);
        GiveTesterItem(LOC_GET_PICITEM("inventory_step_2_03h1", "Step"), kStep);
        FadeIn();
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"Particle_zoom_1", !m_bHammerTaken}});
        // Hiding Target_lestnica until the hammer is taken keeps the ladder from being set early,
        // as TryLadder does not test m_bHammerTaken itself. The cutting target belongs to the
        // close-up, so it also needs the close-up to be open.
        ShowWhen({
            {"Target_Ivy", !m_bHammerTaken},
            {"Target_lestnica", m_bHammerTaken},
            {"zoom_target_ivy", !m_bSecatorUsed && m_Ivy.IsOpen()},
            {"layer_lestnitsa", m_bLadderSet},
            {"layer_lestnitsa_sh", m_bLadderSet},
            {"ivy", !m_bSecatorUsed},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_1_8);
        if (Is(target, "Target_Ivy"))
            return m_Ivy.Open();
        if (Is(target, "zoom_target_ivy"))
            return TryIvy();
        if (Is(target, "zoom_back"))
            return Remark(LOC_GET_STRING("The skulls, candles... It looks like the description of a ritual. And I've seen somewhere Rose of the Winds."));
        if (Is(target, "Target_lestnica"))
            return TryLadder();
        if (Is(target, "Target_step"))
            return TryStep();
        if (Is(target, "Target_Window"))
            return TryWindow();
    }

    void TryIvy()
    {
        // Tested before the pruner, so that the cultivator gets this answer and not the general
        // remark below.
        if (Holds(kCultivator))
            return Remark(LOC_GET_STRING("It's better to use pruner to cut ivy..."));
        if (!UseUp(kPruner))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems something is hidden behind ivy..."));
        AddTask("task_loc2_2_p2");
        // UpdateVisuals hides the ivy and its cutting target by this flag, so it is set before
        // Refresh.
        m_bSecatorUsed = true;
        kPruning.Play();
        // The widget's name must match the one in the pickables of m_Ivy.
        AddPickableObject("zoom_hammer", "inventory_hammer1_09z1", LOC_GET_PICITEM("inventory_hammer1_09z1", "Hammer"), {.particle = "particle_hammer"});
        AddTargetObject("zoom_back", CursorKind::Arrow);
        Refresh();
    }

    // The hammer is the one pickable object that this scene adds, so its name needs no test.
    void OnPicked(std::string_view /*hammer*/) override
    {
        m_bHammerTaken = true;
        m_Ivy.Finish();
        RemoveTargetObject("Target_Ivy");
        Refresh();
    }

    void TryLadder()
    {
        if (!UseUp(kLadder))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I need to ladder to reach window..."));
        // The step's target takes over from the ladder's, so that the ladder is not set a second
        // time.
        AddTargetObject("Target_step", CursorKind::Action);
        RemoveTargetObject("Target_lestnica");
        m_bLadderSet = true;
        Refresh();
    }

    void TryStep()
    {
        if (!UseUp(kStep))
            return RemarkIfEmptyHanded(LOC_GET_STRING("One step is missing. It's difficult to to rise without it..."));
        kStepSet.Play();
        m_bLadderFixed = true;
        // From now on TryWindow leads to Screen_2_10, and the cursor says so.
        ChangeTarget("Target_Window", CursorKind::GoForwardLeft);
        RemoveTargetObject("Target_step");
        Refresh();
    }

    void TryWindow()
    {
        // The order matters: with no ladder both flags are false, and the player should hear that
        // the window is out of reach, not that a ladder is broken.
        if (!m_bLadderSet)
            return Remark(LOC_GET_STRING("I can't reach it..."));
        if (!m_bLadderFixed)
            return Remark(LOC_GET_STRING("The ladder is broken..."));
        GoTo(Screen_2_10);
    }

    // Each of these four joins the flags of one step with the item it needs; taking the hammer
    // needs none. As the flags are set in order, at most one of the four is true: with the ivy cut
    // and the hammer taken, that can only be CanSetLadder, and only if the player has the ladder.
    bool CanCutIvy() const { return !m_bSecatorUsed && Has(kPruner); }
    bool CanTakeHammer() const { return m_bSecatorUsed && !m_bHammerTaken; }
    bool CanSetLadder() const { return m_bHammerTaken && !m_bLadderSet && Has(kLadder); }
    bool CanMendLadder() const { return m_bLadderSet && !m_bLadderFixed && Has(kStep); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // An open close-up answers alone, even with false, so no hint points at a target outside
        // it.
        if (m_Ivy.IsOpen())
            return HintAtIvy();

        // Both steps are done inside the close-up, so the hint leads to the target that opens it.
        if (CanCutIvy() || CanTakeHammer())
            return FreeHint("Target_Ivy");
        if (CanSetLadder())
            return SpendHint("Target_lestnica", LOC_GET_STRING("The ladder can be used to reach the window..."));
        if (CanMendLadder())
            return SpendHint("Target_step", LOC_GET_STRING("The step can be set here..."));
        if (m_bLadderFixed && HasWorkIn(Screen_2_10))
            return FreeHint("Target_Window");
        return HintNothingToDo();
    }

    bool HintAtIvy() const
    {
        if (CanCutIvy())
            return SpendHint("zoom_target_ivy", LOC_GET_STRING("I have got secator to cut ivy..."));
        if (CanTakeHammer())
            return false; // it is still coming into view
        // Neither step can be done here now, so the hint points out of the close-up.
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The scene's own steps come first, and the neighbours are asked only if none is open. The
        // window counts once the ladder is fixed, since TryWindow lets no one through before.
        return CanCutIvy() || CanTakeHammer() || CanSetLadder() || CanMendLadder() || (m_bLadderFixed && HasWorkIn(Screen_2_10, visited)) || HasWorkIn(Screen_1_8, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The saved name differs from the member's: it stands for whether the ivy close-up is
        // open.
        saved.Field("m_bZoom1", m_Ivy.m_bOpen);
        saved.Field("m_bLadderSet", m_bLadderSet);
        saved.Field("m_bSecatorUsed", m_bSecatorUsed);
        saved.Field("m_bHammerTaken", m_bHammerTaken);
        saved.Field("m_bLadderFixed", m_bLadderFixed);
        saved.Animations(kPruning, kStepSet);
    }

    bool m_bSecatorUsed = false; // the ivy is cut
    bool m_bHammerTaken = false;
    bool m_bLadderSet = false;
    bool m_bLadderFixed = false;

    TLightning m_Lightning{*this, {"screen\\screen1_09\\lighting2.xml", "screen\\screen1_09\\lighting.xml"}};

    TCloseUp m_Ivy{*this,
                   {.layout = "screen\\Screen1_09\\zoom\\layout.xml",
                    .closeAction = "S19_ZOOM1_CLOSE",
                    .origin = {270, 397},
                    .pickables = {"zoom_hammer"}}};
};

} // namespace

SCENE_FACTORY(Screen_1_9)
