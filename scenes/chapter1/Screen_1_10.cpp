// The yard of the lodge in a thunderstorm. The door gives way at a push, an amulet lies on the well, and with a rope
// from chapter 2 the well becomes a way down.
#include "scenes/common/Lightning.h"
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kRope = "inventory_rope_2_10";

constexpr TAnimationRef kRopeDrops{"screen\\Screen1_10\\zoom\\rope.xml"};

// The well changes its role. It is a close-up while the amulet lies there or the rope is missing,
// and the way to Screen_2_12 once both are dealt with. LeadsDown decides between the two.
class TScreen_1_10 final : public TScene {
public:
    TScreen_1_10()
        : TScene({.state = Screen_1_10, .key = 110, .layout = "screen\\Screen1_10\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Zoom", CursorKind::Zoom},
            {"Target_Screen_1_10H1", CursorKind::Zoom},
            {"Target_Door", CursorKind::GoForward},
            {"Target_Back", CursorKind::GoBack},
            {"Target_Rope", CursorKind::Action},
        });
        AddPickableObject("zoom1_symbol", "inventory_amulet1_10", LOC_GET_PICITEM("inventory_amulet1_10", "Amulet"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_rope_2_10", "Rope"), kRope);
        StartAmbience(kOutdoors);
        Restore();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // The search is offered once Screen_1_13 has made progress and for as long as the search
        // itself has made none.
        const bool offersSearch = IsGuardRevived() && ProgressOf(Screen_1_10H1) == 0;
        // With the amulet taken in chapter 1, the well drops out as a target, then returns when
        // chapter 2 begins and stays until Screen_4_1 makes progress.
        const bool offersWayDown = HasChapter2Begun() && ProgressOf(Screen_4_1) < 1;
        SparkleWhen({
            {"Particle_zoom_screen1_10h1", offersSearch},
            {"Particle_zoom_1", !m_bSymbolPicked && !HasChapter2Begun()},
        });
        ShowWhen({
            {"Target_Screen_1_10H1", offersSearch},
            {"Target_Zoom", !m_bSymbolPicked || offersWayDown},
            {"rope", m_bRopeSet},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Door"))
            return TryDoor(target);
        if (Is(target, "Target_Zoom"))
            return LeadsDown() ? GoTo(Screen_2_12, target) : m_Well.Open();
        if (Is(target, "Target_Screen_1_10H1"))
            return GoTo(Screen_1_10H1, target);
        if (Is(target, "Target_Back"))
            return GoTo(Screen_1_8);
        if (Is(target, "Target_Rope"))
            return UseUp(kRope) ? FixRope() : RemarkIfEmptyHanded(LOC_GET_STRING("Rope is missing in the well..."));
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "zoom1_symbol")
            return;
        AddTask("task_loc2_15_p1");
        m_bSymbolPicked = true;
        FinishAtWell();
    }

    // The way in takes two clicks. The first starts the door falling, clicks during the fall are
    // ignored, and m_bDoorBroken is set when the animation ends, so a later click goes through.
    void TryDoor(const hxWidget& door)
    {
        if (m_DoorFalls.IsPlaying())
            return;
        if (m_bDoorBroken)
            return GoTo(Screen_1_13, door);
        m_DoorFalls.Play();
        PlaySound(Sound::DoorFall);
    }

    void OnDoorBroken() { m_bDoorBroken = true; }

    void FixRope()
    {
        RemoveTargetObject("Target_Rope");
        AddTask("task_loc2_12_p2");
        m_bRopeSet = true;
        kRopeDrops.Play();
        FinishAtWell();
    }

    // Shared by the amulet and the rope, which may come in either order. Both callers set their
    // flag first, because LeadsDown reads it here: the first of the two leaves the cursor alone,
    // the second turns it into the way down.
    void FinishAtWell()
    {
        m_Well.Finish();
        if (LeadsDown())
            ChangeTarget("Target_Zoom", CursorKind::GoBack);
        Refresh();
    }

    // The amulet is needed later, so the well stays a close-up for as long as it lies there.
    bool LeadsDown() const { return m_bRopeSet && m_bSymbolPicked; }
    bool CanFixRope() const { return !m_bRopeSet && Has(kRope); }
    // A missing rope counts as work only when the player owns one, so hints do not send anyone to
    // the well empty-handed.
    bool HasWorkAtWell() const { return !m_bSymbolPicked || CanFixRope(); }
    static bool IsGuardRevived() { return ProgressOf(Screen_1_13) > 0; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Well.IsOpen())
            return HintInWell();

        // Work in this yard comes before work in the scenes it leads to. The well's target is
        // named twice, here for the close-up and further down as the way to Screen_2_12.
        if (HasWorkAtWell())
            return FreeHint("Target_Zoom");
        if (!m_bDoorBroken)
            return FreeHint("Target_Door");
        if (IsGuardRevived() && HasWorkIn(Screen_1_10H1))
            return FreeHint("Target_Screen_1_10H1");
        if (HasWorkIn(Screen_1_13))
            return FreeHint("Target_Door");
        if (m_bRopeSet && HasWorkIn(Screen_2_12))
            return FreeHint("Target_Zoom");
        return HintNothingToDo();
    }

    bool HintInWell() const
    {
        // The amulet is a pickable object, and MakeHint has already tried those before coming
        // here, so there is nothing to add.
        if (!m_bSymbolPicked)
            return false;
        if (CanFixRope())
            return SpendHint("zoom1_rope", LOC_GET_STRING("I could use rope with the well..."));
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // Asks the same questions as the hints in MakeHint, with the visited scenes handed on. A
        // new task in the yard belongs in both, or the hints and this answer will disagree.
        return HasWorkAtWell() || !m_bDoorBroken || (IsGuardRevived() && HasWorkIn(Screen_1_10H1, visited)) || HasWorkIn(Screen_1_13, visited) || (m_bRopeSet && HasWorkIn(Screen_2_12, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Well.m_bOpen);
        saved.Field("m_bDoorBroken", m_bDoorBroken);
        saved.Field("m_bSymbolPicked", m_bSymbolPicked);
        saved.Field("m_bRopeSet", m_bRopeSet);
        // The door's flag is set only at the end of its fall, so a game saved during the fall
        // depends on the animation being kept as well.
        saved.Animations(m_DoorFalls, kRopeDrops);
    }

    bool m_bDoorBroken = false;
    bool m_bSymbolPicked = false; // the amulet
    bool m_bRopeSet = false;

    TSceneAnimation m_DoorFalls{"screen\\Screen1_10\\door.xml", [this] { OnDoorBroken(); }};

    TLightning m_Lightning{*this,
                           {"screen\\screen1_10\\lighting1.xml",
                            "screen\\screen1_10\\lighting2.xml",
                            "screen\\screen1_10\\lighting3.xml"}};

    TCloseUp m_Well{*this,
                    {.layout = "screen\\Screen1_10\\zoom\\layout.xml",
                     .closeAction = "S110_ZOOM1_CLOSE",
                     .origin = {236, 551},
                     .pickables = {"zoom1_symbol"}}};
};

} // namespace

SCENE_FACTORY(Screen_1_10)
