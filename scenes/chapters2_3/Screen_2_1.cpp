// The hall of the mansion, where chapter 2 begins. A rag cleans the mirror, in which Jayson appears; five skulls, the
// candles and a flame on the ritual place open the way through the glass. Back from the mirror world, a trailer tells
// what came back.
#include "game/GameApp.h"
#include "game/play/Inventory.h"
#include "scenes/common/ItemSocket.h"
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

// Runs a hub room whose story advances through saved flags. Clicks arrive in OnTargetClick, which
// opens a close-up, changes room or tries the held item; the handler sets a flag and calls
// Refresh, and UpdateVisuals derives the picture from the flags. Two chains end in callbacks: the
// rag animation closes the mirror close-up and brings up the figure, and the lighter closes the
// altar close-up and plays the passage to Screen_4_1. OnEnter and OnRestored pick up either chain
// if the player left halfway. The hint methods read the same flags.
constexpr std::string_view kRag = "inventory_rag1_2_01z1";
constexpr std::string_view kCandles = "inventory_candles";
constexpr std::string_view kLighter = "inventory_lighter";
// The position in this list ties a skull to its widgets and to its saved flag, so the two lists
// below must keep the same order. For example inventory_skull2_09 has index 2 and shows as
// zoom2_skull3 in the close-up and s_scull2_09 in the hall.
constexpr std::string_view kSkulls[] = {"inventory_skull2_06", "inventory_skull2_03_z2", "inventory_skull2_09",
                                        "inventory_skull1_03z", "inventory_skull3_4"};
// Where each skull shows once it lies on the altar: in the close-up, and in the hall.
constexpr std::string_view kSkullsInCloseUp[] = {"zoom2_skull1", "zoom2_skull2", "zoom2_skull3", "zoom2_skull4",
                                                 "zoom2_skull5"};
constexpr std::string_view kSkullsInHall[] = {"s_scull2_06", "s_scull2_03_z2", "s_scull2_09", "s_scull1_03z",
                                              "s_scull3_4"};

constexpr TAnimationRef kEye{"screen\\Screen2_01\\eye.xml"};
constexpr TAnimationRef kEye1{"screen\\Screen2_01\\eye1.xml"};
constexpr TAnimationRef kBlood{"screen\\Screen2_01\\blood.xml"};
constexpr TAnimationRef kPlaceCandles{"screen\\Screen2_01\\zoom_2\\use_candles.xml"};
constexpr TAnimationRef kCandleFire{"screen\\Screen2_01\\zoom_2\\candle_fire.xml"};
constexpr TAnimationRef kJaysonInMirror{"screen\\Screen2_01\\mirror_2_02.xml"};

// The fountain's puzzle runs at 1 and is solved at 2.
constexpr int kFountainSolved = 2;

// m_iCurState tells only whether the opening cut scene is over (0 before, 1 after); all later
// progress is in the flags at the end of the class.
class TScreen_2_1 final : public TScene {
public:
    TScreen_2_1()
        : TScene({.state = Screen_2_1, .key = 201, .layout = "screen\\Screen2_01\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // The targets inside both close-ups are registered here as well. The figure in the mirror,
        // prizr_v_zerk, is left out because OnMirrorZoomClosed adds it once the glass is clean.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen2_02", CursorKind::GoForwardRight},
            {"target_screen2_04", CursorKind::GoForward},
            {"target_minigame", CursorKind::Zoom},
            {"zoom2_back", CursorKind::Action},
            {"zoom1_target_rag", CursorKind::Action},
            {"target_zoom_1", CursorKind::Zoom},
            {"target_zoom_2", CursorKind::Zoom},
        });
        AddPickableObject("zoom2_eye_l", "inventory_eye_l", LOC_GET_PICITEM("inventory_eye_l", "Left Eye"));
        // These loops are not among the animations in ListSaved, so each entry starts them anew,
        // as it does kBlood below.
        kEye.Loop();
        kEye1.Loop();
        // Has to come before the checks below, which depend on restored values such as
        // m_bLighterSet.
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_rag1_2_01z1", "Rag"), kRag);
        if (m_iCurState == 0)
            GetInventory().HideHud();
        if (ProgressOf(Screen_2_1G1) >= kFountainSolved)
            kBlood.Loop();
        // The candles burn but Screen_4_1 has no progress yet: the player left during the passage
        // or came back too early, so the passage plays again and leads there.
        if (m_bLighterSet && !IsMirrorWorldDone())
            m_ThroughMirror.Play();
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull2_06", "Skull"), kSkulls[0]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull2_03_z2", "Skull"), kSkulls[1]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull2_09", "Skull"), kSkulls[2]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull1_03z", "Skull"), kSkulls[3]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull3_4", "Skull"), kSkulls[4]);
        GiveTesterItem(LOC_GET_PICITEM("inventory_candles", "Candles"), kCandles);
        GiveTesterItem(LOC_GET_PICITEM("inventory_lighter", "Lighter"), kLighter);
        FadeIn();
    }

    void OnRestored() override
    {
        if (m_iCurState >= 1)
            Widget("rolend").SetImage("");
        // Left after the glass was clean but before its close-up had gone: the close-up stays shut and Jayson appears.
        if (m_bRagUsed && !m_Rag.IsPlaying() && !HasTargetObject("prizr_v_zerk")) {
            // The flag is cleared directly and the closing callback called by hand, because no
            // close-up is left to wait for. If the rag is still wiping, this branch is skipped and
            // OnRagAnimationEnd does the work.
            m_Mirror.m_bOpen = false;
            RemoveTargetObject("target_zoom_1");
            OnMirrorZoomClosed();
        }
    }

    void OnActivate() override
    {
        if (IsMirrorWorldDone() && !m_bTrailerPlayed) {
            // Set before the start and saved, so the trailer plays once. The return also keeps the
            // opening scene below from being considered in the same activation.
            m_bTrailerPlayed = true;
            return m_Trailer.Start();
        }
        // The state stays 0 until OnCutSceneEnd, so a hall activated again before that begins the
        // cut scene from the start.
        if (m_iCurState == 0) {
            PlayMusic(Track::CutScene_2_1);
            GetInventory().HideHud();
            AddTask("task_loc2_14_p1");
            m_CutScene.Play();
            Refresh();
        }
    }

    // The bar comes back too, or the hall would have neither menu nor hints.
    void OnCutSceneEnd()
    {
        PlayMusic(Track::Search);
        GetInventory().ShowHud();
        // Ends the opening for good: OnActivate no longer starts it, and UpdateVisuals hides the
        // rolend widgets, which show only below 1.
        m_iCurState = 1;
        Refresh();
    }

    void UpdateVisuals() override
    {
        // Progress 0 or 1 keeps the way into the puzzle and its sparkle; from 2 on both go.
        const bool isFountainSolved = ProgressOf(Screen_2_1G1) >= kFountainSolved;
        SparkleWhen({
            {"Particle_Compass_rose", false},
            {"Particle_game_1", !isFountainSolved},
            {"Particle_mirror", !m_bRagUsed},
        });
        ShowWhen({
            {"target_minigame", !isFountainSolved},
            {"rolend", m_iCurState < 1},
            {"rolend_text1", m_iCurState < 1},
            {"left_eye", !m_bEyeLTaken},
            {"dirty_mirror", !m_bRagUsed},
            {"target_zoom_1", !m_bRagUsed},
        });
        // Stands before the early return below, so the close-up keeps its skulls even after the
        // mirror world, when the hall's own copies are no longer touched.
        for (size_t skull = 0; skull < m_Skulls.GetSize(); ++skull)
            PaintWhen({{kSkullsInCloseUp[skull], m_Skulls.IsPlaced(skull)}});
        // Beyond the mirror world the hall is as the picture has it.
        if (IsMirrorWorldDone())
            return ShowWhen({{"Perehod1", false}});
        for (size_t skull = 0; skull < m_Skulls.GetSize(); ++skull)
            ShowWhen({{kSkullsInHall[skull], m_Skulls.IsPlaced(skull)}});
        ShowWhen({{"s_candles", m_bCandlesSet}, {"s_fire", m_bLighterSet}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_minigame"))
            return GoTo(Screen_2_1G1, target);
        if (Is(target, "target_back"))
            return GoTo(Screen_1_8);
        if (Is(target, "target_screen2_02"))
            return GoTo(Screen_2_2, target);
        if (Is(target, "target_screen2_04"))
            return GoTo(Screen_2_4, target);
        if (Is(target, "target_zoom_1"))
            return m_Mirror.Open();
        if (Is(target, "target_zoom_2"))
            return m_Ritual.Open();
        if (Is(target, "zoom1_target_rag"))
            return TryRag();
        // After the mirror world the click matches nothing further down and passes without a
        // remark.
        if (Is(target, "prizr_v_zerk") && !IsMirrorWorldDone())
            return Remark(LOC_GET_STRING("Jason! Is that you? Where are you? Come back!"));
        // In spite of its name this is no way out: it is the altar itself, where held items are
        // used.
        if (Is(target, "zoom2_back"))
            return TryRitual();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "zoom2_eye_l") {
            // The eye is picked in the close-up, but the hall shows it through a separate widget,
            // left_eye, which this flag hides.
            m_bEyeLTaken = true;
            Refresh();
        }
    }

    void TryRag()
    {
        if (!UseUp(kRag))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Can see nothing. This mirror is too dirty..."));
        // Set when the wiping starts, not when it ends. That is why OnRestored also asks whether
        // m_Rag is playing before it finishes the scene.
        m_bRagUsed = true;
        m_Rag.Play();
        RemoveTargetObject("zoom1_target_rag");
        Refresh();
    }

    void OnRagAnimationEnd()
    {
        // The rest of the story waits in the callback, so the remark and the figure come after the
        // close-up has gone.
        m_Mirror.Finish([this] { OnMirrorZoomClosed(); });
        RemoveTargetObject("target_zoom_1");
    }

    void OnMirrorZoomClosed()
    {
        AddTask("task_loc2_1_p2");
        kJaysonInMirror.Play();
        Remark(LOC_GET_STRING("Oh my God, Jason! How did you get there?"));
        // This target also marks the step as done: OnRestored looks for it, and without it would
        // repeat the task, the animation and the remark.
        AddTargetObject("prizr_v_zerk", CursorKind::Arrow);
    }

    void TryRitual()
    {
        // The order of the tests is empty hand, skull, candles, lighter. Another held item falls
        // through all of them and nothing happens.
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("It must be a place for some ritual I suppose. It seems to me something is missing here."));
        if (m_Skulls.PlaceHeld())
            return Refresh();
        if (Holds(kCandles))
            return TryCandles();
        if (Holds(kLighter))
            return TryLighter();
    }

    void TryCandles()
    {
        // With four of the five skulls placed the candles stay in the inventory and only the
        // remark is heard.
        if (!m_Skulls.IsFull())
            return Remark(LOC_GET_STRING("Not all skulls were put on here."));
        m_bCandlesSet = true;
        RemoveItem(kCandles);
        kPlaceCandles.Play();
        Refresh();
    }

    void TryLighter()
    {
        if (!m_bCandlesSet)
            return Remark(LOC_GET_STRING("There is nothing I can fire in this place jet."));
        if (!m_bRagUsed)
            return Remark(LOC_GET_STRING("How will I get in mirror world through dirty mirror?"));
        // By now every earlier step is done: the checks above need candles and a clean mirror, and
        // TryCandles needed all the skulls. Code that sees this flag may rely on that.
        m_bLighterSet = true;
        RemoveItem(kLighter);
        kCandleFire.Loop();
        // The passage starts once the close-up has shut, and its own end callback changes the
        // state to Screen_4_1.
        m_Ritual.Finish([this] { m_ThroughMirror.Play(); });
        RemoveTargetObject("target_zoom_2");
        Refresh();
    }

    // Entering Screen_4_1 is not enough; its progress must have left 0. Until then the hall treats
    // the player as not yet back.
    static bool IsMirrorWorldDone() { return ProgressOf(Screen_4_1) != 0; }

    // Hints

    bool CanCleanMirror() const { return !m_bRagUsed && Has(kRag); }
    // Once the fire burns the altar is out of reach, and the eye with it.
    bool CanTakeEye() const { return !m_bEyeLTaken && !m_bLighterSet; }
    // The same conditions as in TryCandles, plus owning the candles, so the hint does not name a
    // step that would be refused.
    bool CanPlaceCandles() const { return m_Skulls.IsFull() && !m_bCandlesSet && Has(kCandles); }
    bool CanLightCandles() const { return m_bCandlesSet && !m_bLighterSet && Has(kLighter); }
    bool HasWorkAtAltar() const { return m_Skulls.CanPlace() || CanPlaceCandles() || CanLightCandles(); }

    bool MakeHint() override
    {
        // Goes from near to far: things to pick up, then the open close-up, then work in the hall,
        // then the neighbouring rooms. Steps in a close-up use SpendHint; those that merely lead
        // on use FreeHint.
        if (HintPickableObject())
            return true;
        if (m_Mirror.IsOpen()) {
            if (CanCleanMirror())
                return SpendHint("zoom1_target_rag", LOC_GET_STRING("The mirror is dirty. It seems I have to use rag..."));
            // Without the rag nothing can be done in here, so the hint points outside the
            // close-up.
            return FreeHint(kBesideCloseUp);
        }
        if (m_Ritual.IsOpen())
            return HintAtAltar();

        if (CanCleanMirror())
            return FreeHint("target_zoom_1");
        if (CanTakeEye() || HasWorkAtAltar())
            return FreeHint("target_zoom_2");
        if (HasWorkIn(Screen_2_2))
            return FreeHint("target_screen2_02");
        if (HasWorkIn(Screen_2_4))
            return FreeHint("target_screen2_04");
        if (HasWorkIn(Screen_2_1G1))
            return FreeHint("target_minigame");
        // Also reached when the only work left lies back in Screen_1_8, which HasWork counts but
        // no hint here points to.
        return HintNothingToDo();
    }

    bool HintAtAltar() const
    {
        // MakeHint has already tried the eye through HintPickableObject. While it still lies there
        // no altar step is suggested, even if a skull could be placed.
        if (CanTakeEye())
            return false;
        if (m_Skulls.CanPlace())
            return SpendHint("zoom2_back", LOC_GET_STRING("The skull is missing here..."));
        if (CanPlaceCandles())
            return SpendHint("zoom2_back", LOC_GET_STRING("The candles are missing here..."));
        if (CanLightCandles())
            return SpendHint("zoom2_back", LOC_GET_STRING("The lighter should be used here..."));
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The visited set is passed on because rooms ask one another, and the question could
        // otherwise come back to this hall without end.
        return CanCleanMirror() || CanTakeEye() || HasWorkAtAltar() || HasWorkIn(Screen_2_2, visited)
               || HasWorkIn(Screen_2_4, visited) || HasWorkIn(Screen_2_1G1, visited) || HasWorkIn(Screen_1_8, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The same list serves reading and writing. The quoted names are the keys in the saved
        // game, so they must stay even where a member is called something else.
        saved.Field("m_bZoom1", m_Mirror.m_bOpen);
        saved.Field("m_bZoom2", m_Ritual.m_bOpen);
        saved.Field("m_bEyeLTaken", m_bEyeLTaken);
        saved.Field("m_bRagUsed", m_bRagUsed);
        saved.Field("m_bLighterSet", m_bLighterSet);
        saved.Field("m_bCandlesSet", m_bCandlesSet);
        saved.Field("m_bTrailerPlayed", m_bTrailerPlayed);
        // Flags are stored by index, so reordering kSkulls would give the saved flags to the wrong
        // skulls.
        for (size_t skull = 0; skull < m_Skulls.GetSize(); ++skull)
            saved.Field(Numbered("m_bSkullSet", int(skull)), m_Skulls.PlacedFlag(skull));
        saved.Animations(m_Rag, kPlaceCandles, kCandleFire, kJaysonInMirror, m_ThroughMirror);
    }

    bool m_bRagUsed = false; // the mirror is clean
    bool m_bEyeLTaken = false;
    bool m_bCandlesSet = false;
    bool m_bLighterSet = false; // the candles burn
    bool m_bTrailerPlayed = false;
    TItemSocket m_Skulls{{kSkulls[0], kSkulls[1], kSkulls[2], kSkulls[3], kSkulls[4]}};

    TSceneAnimation m_CutScene{"screen\\Screen2_01\\verovi.xml", [this] { OnCutSceneEnd(); }};
    TSceneAnimation m_Rag{"screen\\Screen2_01\\zoom_1\\rag.xml", [this] { OnRagAnimationEnd(); }};
    TSceneAnimation m_ThroughMirror{"screen\\Screen2_01\\through_mirror.xml", [] { GetApp().SetState(Screen_4_1); }};
    TSceneTrailer m_Trailer{*this, 2010, "screen\\Trailer_2_01", [] { AddTask("task_loc5_1"); }};

    // While the rag wipes, staysOpen holds the close-up, since OnRagAnimationEnd is what closes
    // it. The lambda reads m_Rag, which is declared earlier and so outlives this member.
    TCloseUp m_Mirror{*this,
                      {.layout = "screen\\Screen2_01\\zoom_1\\layout.xml",
                       .closeAction = "S21_ZOOM1_CLOSE",
                       .origin = {848, 428},
                       .clipped = true,
                       .task = "task_loc2_1_p1",
                       .staysOpen = [this] { return m_Rag.IsPlaying(); }}};
    TCloseUp m_Ritual{*this,
                      {.layout = "screen\\Screen2_01\\zoom_2\\layout.xml",
                       .closeAction = "S21_ZOOM2_CLOSE",
                       .origin = {667, 641},
                       .clipped = true,
                       .pickables = {"zoom2_eye_l"},
                       .task = "task_loc2_2_p1"}};
};

} // namespace

SCENE_FACTORY(Screen_2_1)
