// The river. Its bridge gives way, and a shot of the crossbow fells a post across it. The bucket is filled here, and
// much later a skull is found on the bank.
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kBucket = "inventory_flowerpot1_04_h1";
constexpr std::string_view kCrossbow = "inventory_crossbow_1_11z1";

constexpr TAnimationRef kRiver{"screen\\screen1_03\\river.xml"};
constexpr TAnimationRef kWolf{"screen\\screen1_03\\volf.xml"};
constexpr TAnimationRef kWhirlRises{"screen\\screen1_03\\vhr_start.xml"};
constexpr TAnimationRef kWhirl{"screen\\screen1_03\\vhr1.xml"};
constexpr TAnimationRef kWhirlDies{"screen\\screen1_03\\vhr_killed1.xml"};
constexpr TAnimationRef kBatFlies{"screen\\screen1_03\\bat.xml"};
constexpr TAnimationRef kBridgeFalls{"screen\\screen1_03\\most.xml"};
constexpr TAnimationRef kPostFalls{"screen\\screen1_03\\stolb.xml"};

// A delay this short only moves the collapse out of the click that starts it. By the time
// CollapseBridge() runs, TryBridge() has given its remark and changed the cursor of the target.
constexpr float kBridgeDelay = 0.001f;
constexpr int kRaysRewardTaken = 2; // the progress of 2_14G1

// The way across has three stages: the bridge stands (m_iCurState 0), it has fallen (m_iCurState
// 1), and the post lies across the river (m_bXBowUsed). The target target_screen_1_06 serves all
// three: the first click brings the bridge down, later ones ask for the crossbow, and after the
// shot it leads to Screen_1_6.
class TScreen_1_3 final : public TScene {
public:
    TScreen_1_3()
        : TScene({.state = Screen_1_3, .key = 103, .layout = "screen\\screen1_03\\layout.xml", .completionSetsProgress = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen_1_04", CursorKind::GoForwardLeft},
            {"target_screen_1_11", CursorKind::GoForward},
            {"target_screen_1_06", CursorKind::GoForwardRight},
            {"vihr1", CursorKind::Action},
            {"Target_River", CursorKind::Action},
        });
        AddPickableObject("zoom_skull1_03z", "inventory_skull1_03z", LOC_GET_PICITEM("inventory_skull1_03z", "Skull"), {.particle = "Particle_zoom_gvozdi"});
        GiveTesterItem(LOC_GET_PICITEM("inventory_crossbow_1_11z1", "Cross Bow"), kCrossbow);
        GiveTesterItem(LOC_GET_PICITEM("inventory_flowerpot1_04_h1", "Bucket"), kBucket);
        StartAmbience(kOutdoors);
        LoopSound(Sound::River);
        kRiver.Loop();
        kWhirl.Loop();
        kWhirlRises.Play();
        kWolf.Loop();
        Restore();

        // This must follow Restore(), because the answer depends on the saved m_bSkullTaken. The
        // target is added nowhere else, so progress made in the other two scenes shows here on
        // entry.
        if (IsSkullReachable())
            AddTargetObject("target_zoom_1", CursorKind::Zoom);
        AddTask("task_loc1_bat_p1");
        FadeIn();
    }

    // What an animation has finished with needs no picture.
    void OnRestored() override
    {
        // The picture stays while its animation is still playing. With m_iCurState 1 and
        // kBridgeFalls restored halfway through, "most" keeps its image; once the fall is over, it
        // is emptied.
        const auto clear = [](std::string_view widget, bool isGone, TAnimationRef animation) {
            if (isGone && !animation.IsPlaying())
                Widget(widget).SetImage("");
        };
        // The task itself is the record that the bat has been scared away. ScareBat() adds it, and
        // ListSaved() holds no separate flag for it.
        const bool isBatGone = HasTask("task_loc1_bat_p2");
        clear("vihr1", isBatGone, kWhirlDies);
        clear("most", HasBridgeFallen(), kBridgeFalls);
        clear("melnitsa_stolb", m_bXBowUsed, kPostFalls);
        clear("bat_domknyazya_10", isBatGone, kBatFlies);
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"Particle_zoom_1", IsSkullReachable()}, {"Particle_xbox_aim", !m_bXBowUsed}});
        // The river can be clicked only between the fall of the bridge and the filling of the
        // bucket, so TryRiver() checks neither. The wolf's flag is looked up by a string in
        // another scene, so the compiler will not notice if it is renamed there.
        ShowWhen({
            {"Target_River", HasBridgeFallen() && !m_bWaterGot},
            {"Volk_small", !FlagOf(Screen_1_6, "m_bWolfRemoved")},
            {"s_scull1_03z", !m_bSkullTaken},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_2);
        if (Is(target, "target_screen_1_04"))
            return GoTo(Screen_1_4, target);
        if (Is(target, "target_screen_1_11"))
            return GoTo(Screen_1_11, target);
        // Until the shot this target does not leave the scene; each click goes to TryBridge()
        // instead.
        if (Is(target, "target_screen_1_06"))
            return m_bXBowUsed ? GoTo(Screen_1_6, target) : TryBridge();
        if (Is(target, "Target_River"))
            return TryRiver();
        if (Is(target, "vihr1"))
            return ScareBat();
        if (Is(target, "target_zoom_1"))
            return m_Skull.Open();
    }

    // Setting m_bSkullTaken makes IsSkullReachable() false, which ends the sparkle, the hint and
    // the work for the skull. The target goes as well, so that the empty close-up cannot be opened
    // again.
    void OnPicked(std::string_view widget) override
    {
        if (widget != "zoom_skull1_03z")
            return;
        m_bSkullTaken = true;
        m_Skull.Finish();
        RemoveTargetObject("target_zoom_1");
    }

    // The loop of the whirl is stopped before its dying animation starts, and the target is
    // removed so that the bat is scared only once per visit.
    void ScareBat()
    {
        AddTask("task_loc1_bat_p2");
        kWhirl.Stop();
        kBatFlies.Play();
        kWhirlDies.Play();
        RemoveTargetObject("vihr1");
        PlaySound(Sound::BatFly);
    }

    // While the bridge stands, a click only gives the remark and starts the timer; no item is
    // asked for. Once it has fallen, the same target wants the crossbow, and an empty hand gets
    // the same remark again.
    void TryBridge()
    {
        const std::string_view remark = LOC_GET_STRING("The bridge is damaged and the river is fast I need to find a way how to cross it...");
        if (!HasBridgeFallen() && !m_BridgeTimer.IsRunning()) {
            Remark(remark);
            m_BridgeTimer.Start(kBridgeDelay);
            return ChangeTarget("target_screen_1_06", CursorKind::Action);
        }
        if (!UseUp(kCrossbow, Match::Containing))
            return RemarkIfEmptyHanded(remark);
        PlaySound(Sound::Crossbow);
        // The way is not open yet. m_bXBowUsed is set by OnCrossbowShot(), which m_Shot calls
        // back, and the post falls only then.
        m_Shot.Play();
    }

    void CollapseBridge()
    {
        // The fall happens once: a second call would add the task and play the thunder again.
        if (HasBridgeFallen())
            return;
        AddTask("task_loc1_river");
        kBridgeFalls.Play();
        PlaySound(Sound::Thunder);
        // The state has to change before Refresh(), since HasBridgeFallen() decides whether
        // Target_River is shown.
        m_iCurState = 1;
        Refresh();
    }

    void OnCrossbowShot()
    {
        kPostFalls.Play();
        m_bXBowUsed = true;
        // TryBridge() had turned this cursor into Action. Now that a click leads to Screen_1_6, it
        // becomes an arrow again.
        ChangeTarget("target_screen_1_06", CursorKind::GoForwardRight);
        Refresh();
    }

    // m_bWaterGot is set at the click and not when the bucket is full. Refresh() then hides
    // Target_River at once, so the river cannot be used a second time while m_Filling plays.
    void TryRiver()
    {
        if (!UseUp(kBucket))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I can take the water here..."));
        m_bWaterGot = true;
        m_Filling.Play();
        Refresh();
    }

    // Called back by m_Filling, so the full bucket reaches the player after the animation, while
    // the empty one was used up at the click.
    static void OnBucketFilled()
    {
        GiveItem(LOC_GET_PICITEM("inventory_flowerpot_water1_03", "Bucket With Water"), "inventory_flowerpot_water1_03");
    }

    bool HasBridgeFallen() const { return m_iCurState != 0; }
    // This does not ask whether the bridge has fallen. MakeHint() has settled that before it
    // calls, and in HasWork() a standing bridge counts as work anyway.
    bool CanShoot() const { return !m_bXBowUsed && Has(kCrossbow); }
    bool IsSkullReachable() const
    {
        // Two other scenes must have been played far enough: the coin taken in Screen_1_8, and a
        // progress of 2 or more in Screen_2_14G1. A progress of 1 is not enough, even with the
        // coin taken.
        return !m_bSkullTaken && FlagOf(Screen_1_8, "m_bWolfCoinTaken") && ProgressOf(Screen_2_14G1) >= kRaysRewardTaken;
    }

    // Hints

    bool MakeHint() override
    {
        // The first case that applies wins, so the order is the order of advice: things to pick
        // up, an open close-up, work in this scene, then the neighbouring scenes.
        if (HintPickableObject())
            return true;
        // With the close-up open, the search for a hint ends here. Once the skull is taken the
        // hint points beside the close-up; before that the answer is false.
        if (m_Skull.IsOpen())
            return m_bSkullTaken && FreeHint(kBesideCloseUp);

        if (!HasBridgeFallen())
            return FreeHint("target_screen_1_06");
        if (IsSkullReachable())
            return FreeHint("target_zoom_1");
        if (CanShoot())
            return FreeHint("target_screen_1_06", LOC_GET_STRING("I can use cross-bow to cross the river..."));
        if (!m_bWaterGot && Has(kBucket))
            return SpendHint("Target_River", LOC_GET_STRING("I can fill the pot with the water here..."));
        if (HasWorkIn(Screen_1_4))
            return FreeHint("target_screen_1_04");
        if (HasWorkIn(Screen_1_11))
            return FreeHint("target_screen_1_11");
        // The crossing must be open before Screen_1_6 counts, otherwise the hint would send the
        // player to a place that cannot be reached yet.
        if (m_bXBowUsed && HasWorkIn(Screen_1_6))
            return FreeHint("target_screen_1_06");
        return HintNothingToDo();
    }

    // This asks the same neighbours as MakeHint() and Screen_1_2 besides, and hands the visited
    // scenes on with each question.
    bool HasWork(VisitedScenes& visited) override
    {
        // Water counts as work as soon as its task is known, even without the bucket. The hint is
        // stricter and wants the bucket in the inventory.
        const bool isWaterWanted = !m_bWaterGot && HasTask("task_loc1_stoc_p1");
        return !HasBridgeFallen() || IsSkullReachable() || CanShoot() || isWaterWanted || HasWorkIn(Screen_1_4, visited) || HasWorkIn(Screen_1_11, visited) || (m_bXBowUsed && HasWorkIn(Screen_1_6, visited)) || HasWorkIn(Screen_1_2, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The strings are the names used in saved games and need not match the members: "m_bZoom1"
        // holds whether the close-up of the skull is open. Members may be renamed freely, but a
        // changed string no longer fits older saves.
        saved.Field("m_bZoom1", m_Skull.m_bOpen);
        saved.Field("m_bXBowUsed", m_bXBowUsed);
        saved.Field("m_bSkullTaken", m_bSkullTaken);
        saved.Field("m_bWaterGot", m_bWaterGot);
        saved.Animations(kBridgeFalls, m_Shot, kWhirl, kBatFlies, kWhirlDies, m_Filling, kWhirlRises, kPostFalls);
    }

    bool m_bXBowUsed = false; // the way across is open
    bool m_bSkullTaken = false;
    bool m_bWaterGot = false;

    // The timer is not saved. Until it fires m_iCurState is still 0, so the bridge counts as
    // standing and a later click can start the fall again.
    TSceneTimer m_BridgeTimer{*this, [this] { CollapseBridge(); }};
    TSceneAnimation m_Shot{"screen\\screen1_03\\arbalet.xml", [this] { OnCrossbowShot(); }};
    TSceneAnimation m_Filling{"screen\\screen1_03\\flowerpot.xml", [] { OnBucketFilled(); }};

    // The name under pickables has to be the one given to AddPickableObject() in OnEnter() and
    // compared in OnPicked().
    TCloseUp m_Skull{*this,
                     {.layout = "screen\\screen1_03\\zoom\\lauout.xml", // the data spells it this way
                      .closeAction = "S13_ZOOM1_CLOSE",
                      .origin = {66, 392},
                      .pickables = {"zoom_skull1_03z"}}};
};

} // namespace

SCENE_FACTORY(Screen_1_3)
