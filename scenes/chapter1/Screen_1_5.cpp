// Inside the barn. Pliers pull a bolt from the beam, which lets the torch down; the mirror shard then cuts the bolt's
// rope. The skeleton gives up its key for the hand it lacks.
#include "scenes/chapter1/MirrorShard.h"
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kPliers = "inventory_pliers1_11";
constexpr std::string_view kHand = "inventory_hand1_07";
constexpr std::string_view kHoneycomb = "inventory_honeycomb1_07z1";

constexpr TAnimationRef kVision{"screen\\screen1_05\\skelet.xml"};
constexpr TAnimationRef kLight{"screen\\screen1_05\\light.xml"};
constexpr TAnimationRef kPumpkin{"screen\\screen1_05\\pumpkin.xml"};
constexpr TAnimationRef kRopeSways{"screen\\screen1_05\\rope.xml"};
constexpr TAnimationRef kRopeDrops{"screen\\screen1_05\\rope2.xml"};
constexpr TAnimationRef kDoor{"screen\\screen1_05\\door.xml"};
constexpr TAnimationRef kHandFits{"screen\\screen1_05\\zoom3\\hand.xml"};

// The hint for the cut rope points here instead of at the widget "rope3".
constexpr TPoint kCutRope{469, 411};

// The progress of 1_5G1
enum WallProgress {
    // The order counts, because the values are compared by size: from WallSolved on the door has
    // opened, and below WallEmptied there may still be work at the wall.
    WallUnsolved,
    WallSolved,
    WallEmptied,
};

// Much of the scene is one chain. Pulling the bolt (m_bArrowTaken) brings the torch within reach,
// taking the torch (m_bZoom1Done) gives access to the rope, and cutting it (m_bRopeCut) lets the
// bolt be picked up. The skeleton and the wall puzzle do not depend on this chain.
class TScreen_1_5 final : public TScene {
public:
    TScreen_1_5()
        : TScene({.state = Screen_1_5, .key = 105, .layout = "screen\\Screen1_05\\layout.xml", .completionSetsProgress = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"Target_Game1", CursorKind::Zoom},
            {"target_zoom1", CursorKind::Action},
            {"target_zoom2", CursorKind::Zoom},
            {"target_zoom3", CursorKind::Zoom},
            {"target_ho", CursorKind::Zoom},
            {"zoom3_target_hand", CursorKind::Action},
            {"zoom2_arrow", CursorKind::Action},
            {"target_cutrope", CursorKind::Action},
            {"simbol", CursorKind::Action},
        });
        AddPickableObject("broom", "inventory_broom1_05", LOC_GET_PICITEM("inventory_broom1_05", "Broom"), {.particle = "Particle_broom"});
        AddPickableObject("zoom_torch", "inventory_torch1_05_z1", LOC_GET_PICITEM("inventory_torch1_05_z1", "Torch"), {.particle = "zoom_Particle_fakel"});
        StartAmbience(kIndoors);
        kRopeSways.Loop();
        kLight.Loop();
        kPumpkin.Loop();
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), kPliers);
        GiveTesterItem(LOC_GET_PICITEM("inventory_hand1_07", "Skeleton Hand"), kHand);
        GiveTesterItem(LOC_GET_PICITEM("inventory_mirror_1_01", "Mirror"), kMirrorShard);
        GiveTesterItem(LOC_GET_PICITEM("inventory_honeycomb1_07z1", "Honey Comb"), kHoneycomb);
        // This must come after Restore(), because m_bDoorPlayed is saved; asked earlier, it would
        // be false and the door would open again.
        CatchUpWithWall();
        // In state 0 the scene opens with the vision of the skeleton in place of the usual fade.
        if (m_iCurState == 0)
            PlayIntro({.music = Track::CutScene_1_5, .animation = kVision}, [] { OnSkeletonAnimationEnd(); });
        else
            FadeIn();
    }

    void OnRestored() override
    {
        // The picture "skelet" belongs to the intro, so it is emptied once the scene has moved
        // past state 0.
        if (m_iCurState >= 1)
            Widget("skelet").SetImage("");
    }

    // The wall is solved in another scene, and its effects are shown here on the next entry. With
    // a progress of 1 the door opens once and the target stays. With 2 the target goes too, and
    // the door still opens if it has not done so before.
    void CatchUpWithWall()
    {
        if (GetWallProgress() >= WallSolved && !m_bDoorPlayed) {
            kDoor.Play();
            m_bDoorPlayed = true;
        }
        if (GetWallProgress() == WallEmptied)
            RemoveTargetObject("Target_Game1");
    }

    static void OnSkeletonAnimationEnd()
    {
        AddTask("task_loc1_gluck2");
        Remark(LOC_GET_STRING("The man turned to the skeleton? It seems I have hallucinations..."));
    }

    void UpdateVisuals() override
    {
        // Asked once for both the sparkle and the target, so that they always agree.
        const bool hasSearchWork = HasWorkIn(Screen_3_2H1);
        SparkleWhen({
            {"Particle_zoom_1", CanTakeTorch()},
            {"Particle_zoom_2", !m_bArrowTaken},
            {"Particle_zoom_3", !m_bZoom3Done},
            {"Particle_game_1", GetWallProgress() != WallEmptied},
            {"zoom_2_Particle_bolt", m_Beam.IsOpen() && !m_bArrowTaken},
            {"Particle_zoom_screen1_5h1", hasSearchWork},
        });
        // The rope can be clicked only from the taking of the torch until it is cut. The bolt's
        // picture "arrow" stays longer, until "rope3" has been picked up.
        ShowWhen({
            {"target_cutrope", IsRopeInReach()},
            {"target_zoom1", !m_bZoom1Done},
            {"arrow", !m_bBoltRopeTaken},
            {"target_ho", hasSearchWork},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_2);
        if (Is(target, "Target_Game1"))
            return GoTo(Screen_1_5G1, target);
        if (Is(target, "target_ho"))
            return GoTo(Screen_3_2H1, target);
        if (Is(target, "target_zoom2"))
            return m_Beam.Open();
        if (Is(target, "zoom2_arrow"))
            return TryBolt();
        // The close-up is not opened directly as for the other two, because the torch is out of
        // reach while the bolt is in the beam.
        if (Is(target, "target_zoom1"))
            return ReachForTorch();
        if (Is(target, "target_cutrope"))
            return TryRope();
        if (Is(target, "target_zoom3"))
            return m_Skeleton.Open();
        if (Is(target, "simbol"))
            return TryTeeth();
        if (Is(target, "zoom3_target_hand"))
            return TryArm();
    }

    // Taking the torch or the key also ends its close-up, since nothing else is to be done there.
    // The rope needs a Refresh() of its own to hide "arrow".
    void OnPicked(std::string_view widget) override
    {
        if (widget == "broom") {
            m_bBroomPicked = true;
        } else if (widget == "zoom_torch") {
            FinishCloseUp(m_Torch, "target_zoom1");
            m_bZoom1Done = true;
        } else if (widget == "rope3") {
            m_bBoltRopeTaken = true;
            Refresh();
        } else if (widget == "simbol") {
            FinishCloseUp(m_Skeleton, "target_zoom3");
            m_bSymbolPicked = true;
            m_bZoom3Done = true;
            AddTask("task_loc1_skeleton_p2");
        }
    }

    // Without its target a finished close-up cannot be opened again. TryBolt() ends the beam in
    // the same way, although nothing is picked up there.
    void FinishCloseUp(TCloseUp& closeUp, std::string_view target)
    {
        closeUp.Finish();
        RemoveTargetObject(target);
        PlayTaskDoneSound();
    }

    void TryBolt()
    {
        // The shard gets an answer of its own before the pliers are asked for, because cutting the
        // rope at the beam is a likely idea that must not work.
        if (Holds(kMirrorShard))
            return Remark(LOC_GET_STRING("I can't cut the rope too short; I need a good length of it attached to the crossbow's bolt..."));
        if (!Holds(kPliers))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I can't take cross-bow bolt out of the beam with bare hands..."));
        // The pliers are away while m_Pulling plays; OnBoltPulledOut() brings them back when it
        // ends.
        PutToWork(kPliers);
        PlaySound(Sound::LockOpen);
        kRopeSways.Stop();
        kRopeDrops.Play();
        m_Pulling.Play();
        FinishCloseUp(m_Beam, "target_zoom2");
        // The flag is set at once, not at the end of the animation, so a click on target_zoom1
        // already opens the close-up. Only its cursor waits for OnBoltPulledOut().
        m_bArrowTaken = true;
        AddTask("task_loc1_arrow_p2");
    }

    void OnBoltPulledOut()
    {
        ChangeTarget("target_zoom1", CursorKind::Zoom);
        // The pliers return from work first and are then taken out of the inventory, as their job
        // in the beam is done.
        ReturnFromWork(kPliers);
        RemoveItem(kPliers);
    }

    void ReachForTorch()
    {
        // The bolt decides between the two answers: with it pulled out the close-up opens, and
        // before that the player only learns that the torch is too high.
        if (m_bArrowTaken)
            return m_Torch.Open();
        Remark(LOC_GET_STRING("It's too high. I can't reach it..."));
        AddTask("task_loc1_torch_p1");
    }

    void OnTorchOpened()
    {
        DisablePickableHint("broom");
        DisablePickableHint("rope3");
        // ReachForTorch() adds this task only when the torch is out of reach. A player who pulls
        // the bolt before trying for the torch gets it here.
        AddTask("task_loc1_torch_p1");
    }

    // Everything disabled by OnTorchOpened() has to be enabled here again, or the hints for it
    // would stay off after the close-up is closed.
    void OnTorchClosed()
    {
        EnablePickableHint("broom");
        EnablePickableHint("rope3");
    }

    void TryRope()
    {
        // The shard is required in the hand; having it in the inventory is enough only for the
        // hint.
        if (!Holds(kMirrorShard))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The rope is tied tightly, I’ll need to cut it before I can take the bolt..."));
        // The shard is away until m_Cutting ends and its callback returns it.
        PutToWork(kMirrorShard);
        m_bRopeCut = true;
        m_Cutting.Play();
        // "rope3" is registered only now and not in OnEnter(), so the bolt cannot be picked up
        // while its rope is still tied.
        AddPickableObject("rope3", "inventory_arrow1_05", LOC_GET_PICITEM("inventory_arrow1_05", "Bolt with Rope"));
        RemoveMirrorShardIfSpent();
        Refresh();
    }

    // The key cannot be had by force. The pliers only earn a different remark, and the way to it
    // leads through TryArm().
    static void TryTeeth()
    {
        if (!Holds(kPliers))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I can't take it. The teeth are holding it good..."));
        Remark(LOC_GET_STRING("The pliers are too strong. I am afraid I can broke the symbol..."));
        GetGameCursor().NoteSceneMessage();
    }

    void TryArm()
    {
        if (!UseUp(kHand))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Poor guy... It seems he lacks one arm..."));
        kHandFits.Play();
        // The plain target has to go before the same widget is added as a pickable object. From
        // then on a click takes the key instead of reaching TryTeeth().
        RemoveTargetObject("simbol");
        AddPickableObject("simbol", "inventory_simbol_key_1_05_z3", LOC_GET_PICITEM("inventory_simbol_key_1_05_z3", "Patterned Key"), {.particle = "Particle_znak"});
        m_bHandFixed = true;
    }

    static int GetWallProgress() { return ProgressOf(Screen_1_5G1); }
    bool CanPullBolt() const { return !m_bArrowTaken && Has(kPliers); }
    // True from the pulling of the bolt until the torch is taken, which is also when its place
    // sparkles.
    bool CanTakeTorch() const { return m_bArrowTaken && !m_bZoom1Done; }
    bool IsRopeInReach() const { return m_bZoom1Done && !m_bRopeCut; }
    bool CanCutRope() const { return IsRopeInReach() && Has(kMirrorShard); }
    // Once the hand is fitted it has left the inventory, but the key still waits, so m_bHandFixed
    // has to count as well as the hand itself.
    bool HasWorkAtSkeleton() const { return !m_bZoom3Done && (m_bHandFixed || Has(kHand)); }

    // The puzzle takes no part in the search for work, so this scene answers for it.
    static bool HasWorkAtWall()
    {
        // There are two ways to have work here: the wall is unsolved and a honeycomb is at hand,
        // or the second comb is set and the wall not yet emptied. A solved wall thus counts
        // through the flag alone, whatever is in the inventory.
        return (GetWallProgress() == WallUnsolved && Has(kHoneycomb)) || (GetWallProgress() < WallEmptied && FlagOf(Screen_1_5G1, "m_bHoneyComb2Set"));
    }

    // Hints

    bool MakeHint() override
    {
        // An open close-up takes over completely, so that no hint points at something behind it.
        if (m_Torch.IsOpen() || m_Beam.IsOpen() || m_Skeleton.IsOpen())
            return HintInCloseUp();
        // The object is looked up first instead of being hinted at directly, because the rope
        // needs a point and a remark of its own. Everything else is hinted at by its widget name.
        if (const hxWidget* pickable = FindHintPickableObject()) {
            if (Is(*pickable, "rope3"))
                return SpendHint(kCutRope, LOC_GET_STRING("Now I can take the rope..."));
            return SpendHint(NameOf(*pickable));
        }

        if (HasWorkAtWall())
            return FreeHint("Target_Game1");
        if (CanPullBolt())
            return FreeHint("target_zoom2");
        if (CanTakeTorch())
            return FreeHint("target_zoom1");
        // This hint costs one, unlike those that only send the player to a close-up or another
        // scene.
        if (CanCutRope())
            return SpendHint("target_cutrope", LOC_GET_STRING("The thread with cross-bow bolt can be useful I need to use sharp glass fragment to cut it..."));
        if (HasWorkAtSkeleton())
            return FreeHint("target_zoom3");
        if (HasWorkIn(Screen_3_2H1))
            return FreeHint("target_ho");
        return HintNothingToDo();
    }

    bool HintInCloseUp()
    {
        // If there is nothing to point at in the close-up, the hint goes to the place beside it.
        // The same fallback serves all three.
        if (m_Torch.IsOpen())
            return HintPickableObject() || FreeHint(kBesideCloseUp);
        if (m_Beam.IsOpen())
            return Has(kPliers) ? SpendHint("zoom2_arrow", LOC_GET_STRING("I need to use pliers here...")) : FreeHint(kBesideCloseUp);
        // With the torch and the beam ruled out, the open close-up is the skeleton's. Once the
        // hand is fitted only the key is left to point at; before that the hint depends on having
        // the hand.
        if (m_bHandFixed)
            return HintPickableObject() || FreeHint(kBesideCloseUp);
        if (Has(kHand))
            return SpendHint("zoom3_target_hand", LOC_GET_STRING("I could fix the skeleton by setting the skeleton arm..."));
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The broom counts as work until it is picked up. MakeHint() does not name it, as it finds
        // the broom among the pickable objects.
        return !m_bBroomPicked || HasWorkAtWall() || CanPullBolt() || CanTakeTorch() || CanCutRope() || HasWorkAtSkeleton() || HasWorkIn(Screen_3_2H1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The numbers in these names are those of the close-ups: 1 is the torch, 2 the beam and 3
        // the skeleton. The strings must stay as they are for saved games to fit.
        saved.Field("m_bZoom1", m_Torch.m_bOpen);
        saved.Field("m_bZoom2", m_Beam.m_bOpen);
        saved.Field("m_bZoom3", m_Skeleton.m_bOpen);
        saved.Field("m_bHandFixed", m_bHandFixed);
        saved.Field("m_bArrowTaken", m_bArrowTaken);
        saved.Field("m_bZoom1Done", m_bZoom1Done);
        saved.Field("m_bZoom3Done", m_bZoom3Done);
        saved.Field("m_bBoltRopeTaken", m_bBoltRopeTaken);
        saved.Field("m_bRopeCut", m_bRopeCut);
        saved.Field("m_bSymbolPicked", m_bSymbolPicked);
        saved.Field("m_bBroomPicked", m_bBroomPicked);
        saved.Field("m_bDoorPlayed", m_bDoorPlayed);
        // Saved games have the door twice.
        saved.Animations(kRopeSways, kRopeDrops, m_Cutting, kDoor, kHandFits, m_Pulling, kDoor, kVision);
    }

    bool m_bBroomPicked = false;
    bool m_bArrowTaken = false; // the bolt is out of the beam
    bool m_bZoom1Done = false;  // the torch is taken
    bool m_bRopeCut = false;
    bool m_bBoltRopeTaken = false;
    bool m_bHandFixed = false;
    bool m_bSymbolPicked = false; // the key
    bool m_bZoom3Done = false;
    bool m_bDoorPlayed = false;

    // The callback finishes the work with the pliers. The animation is listed in ListSaved() too,
    // so a pull under way is part of the saved game.
    TSceneAnimation m_Pulling{"screen\\screen1_05\\zoom2\\arrow.xml", [this] { OnBoltPulledOut(); }};
    TSceneAnimation m_Cutting{"screen\\screen1_05\\rope3.xml", [] { ReturnFromWork(kMirrorShard); }};

    // While one is open, the hint must not point at what lies behind it.
    TCloseUp m_Torch{*this,
                     {.layout = "screen\\Screen1_05\\zoom1\\layout.xml",
                      .closeAction = "S15_ZOOM1_CLOSE",
                      .origin = {470, 591},
                      .clipped = true,
                      .pickables = {"zoom_torch"},
                      .task = "task_loc1_torch_p2",
                      .onOpen = [this] { OnTorchOpened(); },
                      .onClose = [this] { OnTorchClosed(); }}};
    // There is no need to silence "rope3" here: it appears only after the torch is taken, and by
    // then this close-up is finished for good.
    TCloseUp m_Beam{*this,
                    {.layout = "screen\\Screen1_05\\zoom2\\layout.xml",
                     .closeAction = "S15_ZOOM2_CLOSE",
                     .origin = {864, 327},
                     .clipped = true,
                     .task = "task_loc1_arrow_p1",
                     .onOpen = [this] { DisablePickableHint("broom"); },
                     .onClose = [this] { EnablePickableHint("broom"); }}};
    // "simbol" is listed as pickable although it becomes so only in TryArm(), when the missing
    // hand has been fitted.
    TCloseUp m_Skeleton{*this,
                        {.layout = "screen\\Screen1_05\\zoom3\\layout.xml",
                         .closeAction = "S15_ZOOM3_CLOSE",
                         .origin = {208, 518},
                         .clipped = true,
                         .pickables = {"simbol"},
                         .task = "task_loc1_skeleton_p1",
                         .onOpen = [this] { DisablePickableHint("broom"); },
                         .onClose = [this] { EnablePickableHint("broom"); }}};
};

} // namespace

SCENE_FACTORY(Screen_1_5)
