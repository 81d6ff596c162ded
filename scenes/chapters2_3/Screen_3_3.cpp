// The graveyard behind the gates, where a raven keeps an amulet in its bill and trades it for something tasty. Paths
// lead on to the locked door and to the broken tombstones.
#include "scenes/common/Scene.h"

namespace {

// Drives the trade from two saved flags, the cheese given and then the amulet taken. A click on
// the raven opens the close-up, and a click inside it spends the cheese and puts up the amulet as
// a pickable object. OnPicked then ends the close-up and takes away the way into it. Hints and
// HasWork read the same flags through CanTrade and IsAmuletWaiting, so both agree on what is left
// to do here.
constexpr std::string_view kCheese = "inventory_cheese3_1h1";

constexpr TAnimationRef kLightning1{"screen\\Screen3_3\\lighting1.xml"};
constexpr TAnimationRef kLightning2{"screen\\Screen3_3\\lighting2.xml"};
constexpr TAnimationRef kRavenIdle{"screen\\Screen3_3\\zoom\\voron_idle.xml"};
constexpr TAnimationRef kRavenTakes{"screen\\Screen3_3\\zoom\\voron_take.xml"};

class TScreen_3_3 final : public TScene {
public:
    TScreen_3_3()
        : TScene({.state = Screen_3_3, .key = 303, .layout = "screen\\Screen3_3\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen3_4", CursorKind::GoForwardLeft},
            {"target_screen3_5", CursorKind::GoForwardRight},
            {"target_raven", CursorKind::Zoom},
            {"z1_target_voron", CursorKind::Action},
        });
        StartAmbience(kOutdoors);
        kLightning1.Loop();
        kLightning2.Loop();
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_cheese3_1h1", "Cheese"), kCheese);
        // Also after the trade: the raven only sits there then.
        kRavenIdle.Loop();
        FadeIn();
    }

    // The sparkle goes by the amulet and not by the cheese: after the trade the amulet still waits
    // in the close-up, and the player has to find the way back to it.
    void UpdateVisuals() override { SparkleWhen({{"particle_zoom", !m_bAmulTaken}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_4);
        if (Is(target, "target_screen3_4"))
            return GoTo(Screen_3_4, target);
        if (Is(target, "target_screen3_5"))
            return GoTo(Screen_3_5, target);
        if (Is(target, "target_raven"))
            return m_Raven.Open();
        if (Is(target, "z1_target_voron"))
            return TryRaven();
    }

    void TryRaven()
    {
        // UseUp is both the test and the payment. When it fails nothing below runs, so the flag,
        // the animations and the amulet change together or not at all.
        if (!UseUp(kCheese))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The raven has something in his bill. He definetly will be agree to change it for something tasty."));
        m_bCheeseUsed = true;
        kRavenIdle.Stop();
        kRavenTakes.Play();
        AddPickableObject("z1_amul", "inventory_amulet2", LOC_GET_PICITEM("inventory_amulet2", "Amulet"), {.particle = "z1_particle_amul"});
        // With its target gone the raven takes no more clicks, so the trade cannot run twice.
        RemoveTargetObject("z1_target_voron");
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "z1_amul")
            return;
        m_bAmulTaken = true;
        m_Raven.Finish();
        RemoveTargetObject("target_raven");
    }

    bool CanTrade() const { return !m_bCheeseUsed && Has(kCheese); }
    // The flags pass through false/false, true/false and true/true. Only the middle pair means
    // that the amulet is out and not yet taken.
    bool IsAmuletWaiting() const { return m_bCheeseUsed && !m_bAmulTaken; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // While the close-up is open a hint points into it, or beside it when nothing is left
        // there. The targets of the scene behind are considered only when it is shut.
        if (m_Raven.IsOpen()) {
            if (CanTrade())
                return SpendHint("z1_target_voron", LOC_GET_STRING("I can use cheese here..."));
            if (IsAmuletWaiting())
                return false; // it is still coming into view
            return FreeHint(kBesideCloseUp);
        }

        if (CanTrade() || IsAmuletWaiting())
            return FreeHint("target_raven");
        // The neighbours come after the scene's own work and in a fixed order: with work in both,
        // the hint leads to Screen_3_4.
        if (HasWorkIn(Screen_3_4))
            return FreeHint("target_screen3_4");
        if (HasWorkIn(Screen_3_5))
            return FreeHint("target_screen3_5");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The neighbours are asked only when nothing is left here, and each is handed the caller's
        // visited scenes. Screen_1_4 counts as well, though MakeHint never points the way back to
        // it.
        return CanTrade() || IsAmuletWaiting() || HasWorkIn(Screen_3_4, visited) || HasWorkIn(Screen_3_5, visited) || HasWorkIn(Screen_1_4, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The saved name differs from the member it stands for: m_bZoom1 carries the open flag of
        // m_Raven.
        saved.Field("m_bZoom1", m_Raven.m_bOpen);
        saved.Field("m_bCheeseUsed", m_bCheeseUsed);
        saved.Field("m_bAmulTaken", m_bAmulTaken);
        saved.Animations(kRavenIdle, kRavenTakes);
    }

    bool m_bCheeseUsed = false; // given to the raven
    bool m_bAmulTaken = false;

    // The widget listed under pickables is the one that TryRaven adds and OnPicked tests, so a new
    // name has to be changed in all three places.
    TCloseUp m_Raven{*this,
                     {.layout = "screen\\Screen3_3\\zoom\\layout.xml",
                      .closeAction = "S33_ZOOM1_CLOSE",
                      .origin = {324, 123},
                      .pickables = {"z1_amul"},
                      .task = "task_loc2_15_p2"}};
};

} // namespace

SCENE_FACTORY(Screen_3_3)
