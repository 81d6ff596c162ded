// The garden behind the hall. A barrel holds the right eye and, under its cover, the clock's weight; a skeleton lies
// with a skull. Once the fountain runs and the pump in the basement works, the flowers bloom and leave a leaf.
#include "scenes/common/Scene.h"

namespace {

// Offers items from two close-ups, a barrel and a skeleton, and from a bloom that depends on
// progress elsewhere. TryHammer spends the hammer and adds the weight as a pickable; OnPicked
// notes each item taken and finishes a close-up once it is empty. OnActivate plays the bloom on
// the first arrival after its conditions hold and adds the leaf. Visibility, hints and HasWork are
// all worked out from the saved flags, so a new item needs its flag considered in each of them.
constexpr std::string_view kHammer = "inventory_hammer1_09z1";

constexpr TAnimationRef kFlowers{"screen\\Screen2_03\\flowers.xml"};
constexpr TAnimationRef kCover{"screen\\Screen2_03\\zoom1\\cover.xml"};

// The progress that Screen_2_1G1 must have reached for the bloom; at 1 IsBloomDue is still false.
constexpr int kFountainSolved = 2;

class TScreen_2_3 final : public TScene {
public:
    TScreen_2_3()
        : TScene({.state = Screen_2_3, .key = 203, .layout = "screen\\Screen2_03\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_zoom_1", CursorKind::Zoom},
            {"target_zoom_2", CursorKind::Zoom},
            {"target_203H1", CursorKind::Zoom},
            {"zoom1_hammer", CursorKind::Action},
            {"zoom2_skeleton", CursorKind::Arrow},
        });
        // Only the eye and the skull can be taken from the start. The weight is added by TryHammer
        // and the leaf by OnActivate.
        AddPickableObject("zoom1_eye_r", "inventory_eye_r", LOC_GET_PICITEM("inventory_eye_r", "Eye"), {.particle = "zoom1_particle_eye"});
        AddPickableObject("zoom2_skull", "inventory_skull2_03_z2", LOC_GET_PICITEM("inventory_skull2_03_z2", "Skull"), {.particle = "zoom2_Particle_skull"});
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        GiveTesterItem(LOC_GET_PICITEM("inventory_hammer1_09z1", "Hammer"), kHammer);
        StartAmbience(kOutdoors);
        Restore();
        FadeIn();
    }

    // The bloom is looked for only on arriving.
    void OnActivate() override
    {
        // IsBloomDue includes the flag set below, which keeps later arrivals from repeating the
        // bloom.
        if (!IsBloomDue())
            return;
        Remark(LOC_GET_STRING("How beautiful. Flowers are blooming again."));
        kFlowers.Play();
        AddPickableObject("leaf4", "inventory_leaf4", LOC_GET_PICITEM("inventory_leaf4", "Leaf"), {.particle = "particle_leaf4"});
        // Must be set before Refresh: while it is false, UpdateVisuals hides the leaf's sparkle.
        m_bFlowerAnimPlayed = true;
        Refresh();
    }

    void UpdateVisuals() override
    {
        // The way to the search is shown only while that scene has something left to do, so it
        // disappears by itself when the search is over.
        const bool hasSearch = HasWorkIn(Screen_2_3H1);
        SparkleWhen({
            {"Particle_zoom_1", !IsBarrelEmpty()},
            {"Particle_zoom_2", !m_bSkullTaken},
            {"particle_zoom_screen_ho", hasSearch},
        });
        // Afterwards the leaf's own sparkle comes and goes with it.
        if (!m_bFlowerAnimPlayed)
            Widget("particle_leaf4").Hide();
        ShowWhen({
            {"target_zoom_1", !IsBarrelEmpty()},
            {"target_zoom_2", !m_bSkullTaken},
            {"target_203H1", hasSearch},
            {"skull", !m_bSkullTaken},
            {"eye_r", !m_bRightEyeTaken},
            {"b_eye_up", !m_bRightEyeTaken},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_2);
        if (Is(target, "target_zoom_1"))
            return m_Barrel.Open();
        if (Is(target, "target_zoom_2"))
            return m_Skeleton.Open();
        if (Is(target, "target_203H1"))
            return GoTo(Screen_2_3H1);
        if (Is(target, "zoom1_hammer"))
            return TryHammer();
        if (Is(target, "zoom2_skeleton"))
            return Remark(LOC_GET_STRING("Oh my God! Why nobody buried him still?"));
    }

    void TryHammer()
    {
        // Without the hammer the cover, the flag and the sound are left alone, and the player can
        // try again.
        if (!UseUp(kHammer))
            return RemarkIfEmptyHanded(LOC_GET_STRING("There is something inside the barrel! It's necessary to break the cover to find out what exactly was hidden here..."));
        PlaySound(Sound::Hammer);
        m_bHammerUsed = true;
        kCover.Play();
        // The weight becomes pickable only now, so m_bSinkerTaken cannot be set, nor the barrel
        // count as empty, while the cover is whole.
        AddPickableObject("zoom1_sinker", "inventory_sinker2_03z1", LOC_GET_PICITEM("inventory_sinker2_03z1", "Sinker"), {.particle = "zoom1_Particle_clock_plummet"});
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "leaf4") {
            m_bLeafTaken = true;
        } else if (widget == "zoom1_sinker") {
            // The flag comes before the call, since IsBarrelEmpty reads it. If the eye goes first,
            // the weight is still missing and the barrel stays open; taking the weight then
            // finishes it.
            m_bSinkerTaken = true;
            FinishBarrelIfEmpty();
        } else if (widget == "zoom1_eye_r") {
            m_bRightEyeTaken = true;
            FinishBarrelIfEmpty();
        } else if (widget == "zoom2_skull") {
            m_bSkullTaken = true;
            RemoveTargetObject("target_zoom_2");
            // The skull is the only thing here, so this close-up is finished without a further
            // test.
            m_Skeleton.Finish();
        }
        Refresh();
    }

    void FinishBarrelIfEmpty()
    {
        if (!IsBarrelEmpty())
            return;
        // The target goes together with the close-up, so an emptied barrel cannot be opened again.
        RemoveTargetObject("target_zoom_1");
        m_Barrel.Finish();
    }

    bool IsBarrelEmpty() const { return m_bSinkerTaken && m_bRightEyeTaken; }
    bool IsBloomDue() const
    {
        // All three must hold: the fountain solved, the belt used in Screen_2_8, and no bloom so
        // far. The flag is looked up by its name, which has to match the one in that scene.
        return ProgressOf(Screen_2_1G1) >= kFountainSolved && FlagOf(Screen_2_8, "m_bBeltUsed") && !m_bFlowerAnimPlayed;
    }

    // Hints

    bool CanTakeLeaf() const { return m_bFlowerAnimPlayed && !m_bLeafTaken; }
    bool CanBreakCover() const { return !m_bHammerUsed && Has(kHammer); }
    bool CanTakeSinker() const { return m_bHammerUsed && !m_bSinkerTaken; }
    // With the eye gone, the cover whole and no hammer in hand this is false, although the weight
    // is still inside: the player can do nothing here yet.
    bool HasWorkAtBarrel() const { return !m_bRightEyeTaken || CanBreakCover() || CanTakeSinker(); }

    // Where no rule applies, the pickable's hint has already pointed at what there is to take.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Barrel.IsOpen())
            return HintAtBarrel();
        // With the skull still there this gives false without calling FreeHint; once it is gone
        // the hint points out of the close-up.
        if (m_Skeleton.IsOpen())
            return m_bSkullTaken && FreeHint(kBesideCloseUp);

        // Stops here so that the player is not sent elsewhere while the leaf waits.
        if (CanTakeLeaf())
            return false;
        if (HasWorkAtBarrel())
            return FreeHint("target_zoom_1");
        if (!m_bSkullTaken)
            return FreeHint("target_zoom_2");
        if (HasWorkIn(Screen_2_3H1))
            return FreeHint("target_203H1");
        return HintNothingToDo();
    }

    bool HintAtBarrel() const
    {
        // The eye comes first: even with the hammer in hand, the cover is not suggested until the
        // eye is taken.
        if (!m_bRightEyeTaken)
            return false;
        if (CanBreakCover())
            return SpendHint("zoom1_hammer", LOC_GET_STRING("The barrel can be opened using hammer..."));
        // Either the hammer has not been found or the barrel is empty, so the hint leads out. What
        // remains after this is a broken cover with the weight still to take, which is the
        // pickable's own hint.
        if (!m_bHammerUsed || m_bSinkerTaken)
            return FreeHint(kBesideCloseUp);
        return false;
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // A bloom that is due counts as work because merely arriving sets it off. The hall is
        // asked with the same visited set, as it asks this scene in turn.
        return IsBloomDue() || CanTakeLeaf() || HasWorkAtBarrel() || !m_bSkullTaken || HasWorkIn(Screen_2_3H1, visited)
               || HasWorkIn(Screen_2_2, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The two saved names are tied to the barrel and the skeleton in this order, like their
        // layouts zoom1 and zoom2.
        saved.Field("m_bZoom1", m_Barrel.m_bOpen);
        saved.Field("m_bZoom2", m_Skeleton.m_bOpen);
        saved.Field("m_bSinkerTaken", m_bSinkerTaken);
        saved.Field("m_bRightEyeTaken", m_bRightEyeTaken);
        saved.Field("m_bSkullTaken", m_bSkullTaken);
        saved.Field("m_bFlowerAnimPlayed", m_bFlowerAnimPlayed);
        saved.Field("m_bHammerUsed", m_bHammerUsed);
        saved.Field("m_bLeafTaken", m_bLeafTaken);
        saved.Animations(kFlowers, kCover);
    }

    bool m_bSinkerTaken = false;
    bool m_bRightEyeTaken = false;
    bool m_bSkullTaken = false;
    bool m_bFlowerAnimPlayed = false; // the flowers have bloomed, once for all
    bool m_bHammerUsed = false;       // the barrel's cover is broken
    bool m_bLeafTaken = false;

    // Both items are listed from the start, although the weight is registered as a pickable only
    // after the cover breaks.
    TCloseUp m_Barrel{*this,
                      {.layout = "screen\\Screen2_03\\zoom1\\layout.xml",
                       .closeAction = "S23_ZOOM1_CLOSE",
                       .origin = {639, 593},
                       .pickables = {"zoom1_sinker", "zoom1_eye_r"}}};
    TCloseUp m_Skeleton{*this,
                        {.layout = "screen\\Screen2_03\\zoom2\\layout.xml",
                         .closeAction = "S23_ZOOM2_CLOSE",
                         .origin = {200, 536},
                         .pickables = {"zoom2_skull"}}};
};

} // namespace

SCENE_FACTORY(Screen_2_3)
