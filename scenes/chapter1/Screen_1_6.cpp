// The far bank, where a wolf guards the way on. A burning torch drives it off, which frees a bag, a honeycomb and, later,
// the search of a sack. A sign by the bridge is the missing piece of the lamp.
#include "scenes/common/Scene.h"

namespace {

// Keeps the wolf's presence in m_bWolfRemoved, and most of the scene hangs on that flag. Clicks on
// the trunk go through TryWolf, and a burning torch leads on to DriveWolfAway, which sets the
// flag, offers the bag and refreshes the picture. Until then the hollow and the sack answer with
// FearWolf, while the sign can be reached from the start. The two close-ups hold their own
// pickables, and OnPicked records what was taken and finishes them. Whether the sack is on offer
// is read from the state of other scenes.
constexpr std::string_view kTorch = "inventory_torch1_05_z1";
constexpr std::string_view kFiredTorch = "inventory_torch_fire1_11";

constexpr TAnimationRef kWolfAway{"screen\\Screen1_06\\wolf_away.xml"};
constexpr TAnimationRef kWolfLoop{"screen\\screen1_06\\wolf_loop.xml"};

class TScreen_1_6 final : public TScene {
public:
    TScreen_1_6()
        : TScene({.state = Screen_1_6, .key = 106, .layout = "screen\\Screen1_06\\layout.xml", .completionSetsProgress = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen1_07", CursorKind::GoForward},
            {"target_screen1_07b", CursorKind::GoForward},
            {"target_zoom_01", CursorKind::Zoom},
            {"target_zoom_02", CursorKind::Zoom},
            {"target_Sack", CursorKind::Zoom},
            {"wolf_trunk", CursorKind::Action},
        });
        AddPickableObject("zoom2_znak", "inventory_puzzle1_06", LOC_GET_PICITEM("inventory_puzzle1_06", "Lamp Fragment"));
        AddPickableObject("zoom_honeycomb2", "inventory_honeycomb1_07z1", LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), {.particle = "zoom_particle_simbol"});
        GiveTesterItem(LOC_GET_PICITEM("inventory_torch_fire1_11", "Fire Torch"), kFiredTorch);
        StartAmbience(kOutdoors);
        kWolfLoop.Loop();
        Restore();

        // The search is recorded in its own scene, so this one finds out on entry that the sack is
        // done with and drops its target.
        if (IsSackSearched())
            RemoveTargetObject("target_Sack");
        AddTask("task_loc1_wolf_p1");
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // The sack is on offer between two events elsewhere: after the symbol is taken in
        // Screen_1_12 and until Screen_1_6H1 reaches progress 1.
        const bool offersSack = HasSackAppeared() && !IsSackSearched();
        SparkleWhen({
            {"Particle_zoom_1", !m_bZoom1Done},
            {"Particle_zoom_screen_3_2_2", offersSack},
            {"Particle_znak", !m_bSignTaken},
        });
        ShowWhen({
            {"target_screen1_07", m_bWolfRemoved},
            {"target_screen1_07b", m_bWolfRemoved},
            {"target_Sack", offersSack},
            {"znak", !m_bSignTaken},
            {"b_up3", FlagOf(Screen_1_7G1, "m_bDone")},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "wolf_trunk"))
            return TryWolf();
        if (Is(target, "target_back"))
            return GoTo(Screen_1_3);
        // Both targets lead to the same place, and the first one's name is passed on whichever was
        // clicked.
        if (Is(target, "target_screen1_07") || Is(target, "target_screen1_07b"))
            return GoTo(Screen_1_7, "target_screen1_07");
        // The wolf guards the hollow and the sack but not the sign, so the sign's close-up opens
        // without this test.
        if (Is(target, "target_zoom_01"))
            return m_bWolfRemoved ? m_Hollow.Open() : FearWolf();
        if (Is(target, "target_zoom_02"))
            return m_Sign.Open();
        if (Is(target, "target_Sack"))
            return m_bWolfRemoved ? GoTo(Screen_1_6H1, target) : FearWolf();
    }

    // The flags set here drive UpdateVisuals, the hints and HasWork. The two objects from
    // close-ups also remove the zoom target, so an emptied close-up is not opened again; the bag
    // lies in the scene and needs only its flag.
    void OnPicked(std::string_view widget) override
    {
        if (widget == "zoom_honeycomb2") {
            m_bZoom1Done = true;
            RemoveTargetObject("target_zoom_01");
            PlayTaskDoneSound();
            m_Hollow.Finish();
        } else if (widget == "zoom2_znak") {
            m_bSignTaken = true;
            RemoveTargetObject("target_zoom_02");
            m_Sign.Finish();
        } else if (widget == "bag") {
            m_bBagTaken = true;
        }
    }

    // The remark and the growl come only with an empty hand. Any other item held over the wolf,
    // the unlit torch included, gets no answer from here.
    void TryWolf()
    {
        if (UseUp(kFiredTorch))
            return DriveWolfAway();
        if (IsEmptyHanded()) {
            FearWolf();
            PlaySound(Sound::WolfGrowl);
        }
    }

    void DriveWolfAway()
    {
        PlaySound(Sound::WolfFire);
        AddPickableObject("bag", "inventory_bag1_06", LOC_GET_PICITEM("inventory_bag1_06", "Bag"), {.particle = "Particle_sack"});
        kWolfAway.Play();
        // Must be set before Refresh, because UpdateVisuals reads it to show the two ways to
        // Screen_1_7.
        m_bWolfRemoved = true;
        Refresh();
        AddTask("task_loc1_wolf_p2");
    }

    static void FearWolf() { Remark(LOC_GET_STRING("The wolf is dangerous...")); }
    static bool HasSackAppeared() { return FlagOf(Screen_1_12, "m_bSymbolTaken"); }
    static bool IsSackSearched() { return ProgressOf(Screen_1_6H1) == 1; }

    // Hints

    bool MakeHint() override
    {
        // The order follows the story: objects ready to pick, an open close-up, the sign, the
        // wolf, then what the wolf was guarding, and last the scene beyond. While the wolf is
        // there HintWolf has the final word, so the steps below it can take its absence for
        // granted.
        if (HintPickableObject())
            return true;
        if (m_Hollow.IsOpen() || m_Sign.IsOpen())
            return FreeHint(kBesideCloseUp);

        if (!m_bSignTaken)
            return FreeHint("target_zoom_02");
        if (!m_bWolfRemoved)
            return HintWolf();
        if (!m_bZoom1Done)
            return FreeHint("target_zoom_01");
        if (HasSackAppeared() && HasWorkIn(Screen_1_6H1))
            return FreeHint("target_Sack");
        if (HasWorkIn(Screen_1_7))
            return FreeHint("target_screen1_07");
        return HintNothingToDo();
    }

    static bool HintWolf()
    {
        if (Has(kFiredTorch))
            return SpendHint("wolf_trunk", LOC_GET_STRING("I can use fired torch to afraid the wolf..."));
        // The unlit torch earns an extra remark, but the result is still that of HintNothingToDo,
        // since lighting it is not done at this spot.
        if (Has(kTorch))
            Remark(LOC_GET_STRING("I can use fired torch to afraid the wolf, but the torch I have is not fired..."));
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // With the wolf present, the trunk counts as work only if the burning torch is at hand.
        // With it gone, either the honeycomb or the bag is enough: honeycomb taken and bag left
        // still gives true.
        const bool hasWorkAtTrunk = m_bWolfRemoved ? !m_bZoom1Done || !m_bBagTaken : Has(kFiredTorch);
        // Screen_1_7 asks about this scene in turn, so visited must be handed on to keep the two
        // from asking each other endlessly.
        return !m_bSignTaken || hasWorkAtTrunk || (HasSackAppeared() && HasWorkIn(Screen_1_6H1, visited)) || HasWorkIn(Screen_1_7, visited) || HasWorkIn(Screen_1_3, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The quoted names belong to the saved games and differ from the members here: "m_bZoom1"
        // tells whether m_Hollow is open, while "m_bZoom1Done" tells whether its honeycomb is
        // taken. Changing a name would lose the value in existing saves.
        saved.Field("m_bZoom1", m_Hollow.m_bOpen);
        saved.Field("m_bZoom2", m_Sign.m_bOpen);
        saved.Field("m_bZoom1Done", m_bZoom1Done);
        saved.Field("m_bWolfRemoved", m_bWolfRemoved);
        saved.Field("m_bSignTaken", m_bSignTaken);
        saved.Field("m_bBagTaken", m_bBagTaken);
        saved.Animations(kWolfAway, kWolfLoop);
    }

    bool m_bWolfRemoved = false;
    bool m_bSignTaken = false;
    bool m_bBagTaken = false;
    bool m_bZoom1Done = false; // the honeycomb is taken

    TCloseUp m_Hollow{*this,
                      {.layout = "screen\\Screen1_06\\zoom_1\\layout.xml",
                       .closeAction = "S16_ZOOM1_CLOSE",
                       .origin = {368, 222},
                       .pickables = {"zoom_honeycomb2"}}};
    TCloseUp m_Sign{*this,
                    {.layout = "screen\\Screen1_06\\zoom_2\\layout.xml",
                     .closeAction = "S16_ZOOM2_CLOSE",
                     .origin = {9, 502},
                     .frame = ZoomFrameKind::Small,
                     .layer = 10,
                     .pickables = {"zoom2_znak"}}};
};

} // namespace

SCENE_FACTORY(Screen_1_6)
