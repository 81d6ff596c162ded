// Outside the barn. The battery's acid opens its door and the mirror shard reveals a symbol; the hive waits for the
// fumigator of a later chapter.
#include "engine/animation/AnimationContainer.h"
#include "game/audio/Voice.h"
#include "scenes/chapter1/MirrorShard.h"
#include "scenes/common/Scene.h"
#include "scenes/common/TutorialSteps.h"

namespace {

constexpr std::string_view kBattery = "inventory_akum1_01";
constexpr std::string_view kFumigator = "inventory_smoke2_01";

constexpr TAnimationRef kIntroFade{"screen\\Screen1_02\\fadein_animation.xml"};
constexpr TAnimationRef kVision{"screen\\Screen1_02\\mystic102.xml"};
constexpr TAnimationRef kBees{"screen\\Screen1_02\\zoom_3\\bee.xml"};
constexpr TAnimationRef kBatFlies{"screen\\screen1_02\\bat.xml"};
constexpr TAnimationRef kLockOpens{"screen\\screen1_02\\zoom_2\\open.xml"};
constexpr TAnimationRef kSmoke{"screen\\screen1_02\\zoom_3\\use_bee_smoker.xml"};

constexpr float kRevealSpeed = 2;

// The value is the place of the message in m_Tutorial's list, which has just this one.
enum TutorialStep {
    PressHint,
};

class TScreen_1_2 final : public TScene {
public:
    TScreen_1_2()
        : TScene({.state = Screen_1_2, .key = 102, .layout = "screen\\Screen1_02\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // The scene's own targets and those used inside the close-ups, such as target_simvol,
        // target_lock and zoom_3_target_use_smoker, are registered together, and OnTargetClick
        // sorts out the clicks for all of them.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen1_03", CursorKind::GoForward},
            {"target_screen1_05", CursorKind::GoForward},
            {"target_bat", CursorKind::Action},
            {"zoom_3_target_use_smoker", CursorKind::Action},
            {"target_zoom_1", CursorKind::Zoom},
            {"target_zoom_2", CursorKind::Zoom},
            {"target_zoom_3", CursorKind::Zoom},
            {"target_simvol", CursorKind::Action},
            {"target_lock", CursorKind::Action},
        });
        AddPickableObject("rag", "inventory_rag_2_01", LOC_GET_PICITEM("inventory_rag_2_01", "Rag"), {.particle = "Particle_rag_1"});
        // The choice between intro and plain fade below depends on the restored m_iCurState, so
        // this has to come before it.
        Restore();

        kBees.Loop();
        if (IsTesterProfile())
            SetProgressOf(Screen_2_1, 1); // so that the hive opens
        GiveTesterItem(LOC_GET_PICITEM("inventory_mirror_1_01", "Mirror Fragment"), kMirrorShard);
        GiveTesterItem(LOC_GET_PICITEM("inventory_akum1_01", "Accumulator"), kBattery);
        GiveTesterItem(LOC_GET_PICITEM("inventory_smoke2_01", "Fumigator"), kFumigator);
        m_Tutorial.Resume();
        // State 0 means that the intro is still due. Its end calls OnIntroEnd, which gives the
        // first task and activates the scene; with a later state the picture simply fades in.
        if (m_iCurState == 0)
            PlayIntro({.music = Track::CutScene_1_2, .animation = kVision, .fade = kIntroFade}, [this] { OnIntroEnd(); });
        else
            FadeIn();
    }

    void OnRestored() override
    {
        if (m_iCurState >= 1)
            Widget("black_coulisse").SetImage("");
        // If the game was saved in mid-flight, the bat's animation is still playing after loading,
        // and the picture has to stay until it is over.
        if (m_bBatClicked && !kBatFlies.IsPlaying())
            Widget("bat_sarai").SetImage("");
    }

    void OnIntroEnd()
    {
        AddTask("task_loc1_gluck1");
        GetVoice().Play("scr102w1");
        Remark(LOC_GET_STRING("What was that?"));
        // Moves the tutorial on to its hint message, which the next press or a request for a hint
        // then passes.
        m_Tutorial.Next();
        Activate();
    }

    // Not before, since the intro has its own sound.
    void OnActivate() override { StartAmbience(kOutdoors); }

    void UpdateVisuals() override
    {
        // Sparkles of the close-ups also ask whether theirs is open, so Particle_simbol_1 and
        // Particle_lock do not show over the closed scene.
        SparkleWhen({
            {"Particle_zoom_1", !m_bZoom1Done},
            {"Particle_zoom_2", !m_bDoorOpened},
            {"Particle_zoom_3", !m_bHoneyCombTaken},
            {"Particle_simbol_1", m_Sign.IsOpen() && !m_bMirrorUsed},
            {"Particle_lock", m_Lock.IsOpen() && !m_bDoorOpened},
            {"Particle_bat", !m_bBatClicked},
        });
        // These two belong to objects for picking: they are the particles named in the
        // AddPickableObject calls for the symbol and the rag.
        AllowSparkleWhen({{"Particle_simbol_1end", m_bMirrorUsed}, {"Particle_rag_1", true}});
        // The door and the way to Screen_1_5 hang on the same flag, so the passage appears
        // together with the open door.
        ShowWhen({
            {"target_zoom_1", !m_bZoom1Done},
            {"target_zoom_2", !m_bDoorOpened},
            {"target_zoom_3", !m_bHoneyCombTaken},
            {"target_screen1_05", m_bDoorOpened},
            {"door", m_bDoorOpened},
            {"black_coulisse", m_iCurState < 1},
        });
        // The bat has moved on to the river.
        if (HasTask("task_loc1_bat_p1")) {
            // Has to follow SparkleWhen, which would otherwise switch Particle_bat on again for a
            // bat that was never clicked.
            for (const char* widget : {"Bat", "bat_sarai", "Particle_bat", "target_bat"})
                Widget(widget).Hide();
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back")) {
            m_Tutorial.Next();
            return GoTo(Screen_1_1);
        }
        if (Is(target, "target_screen1_03"))
            return GoTo(Screen_1_3, target);
        if (Is(target, "target_screen1_05"))
            return GoTo(Screen_1_5, target);
        if (Is(target, "target_bat"))
            return ScareBat();
        if (Is(target, "target_zoom_1"))
            return m_Sign.Open();
        if (Is(target, "target_simvol"))
            return TrySign();
        if (Is(target, "target_zoom_2"))
            return m_Lock.Open();
        if (Is(target, "target_lock"))
            return TryLock();
        if (Is(target, "target_zoom_3"))
            return ApproachHive();
        if (Is(target, "zoom_3_target_use_smoker"))
            return TryBees();
    }

    // Each object picked sets its own saved flag, and these flags drive the hints and HasWork. The
    // names must match those given to AddPickableObject.
    void OnPicked(std::string_view widget) override
    {
        if (widget == "rag") {
            m_bRagTaken = true;
            m_Tutorial.Next();
        } else if (widget == "zoom_simvol") {
            AddTask("task_loc1_znak_p2");
            m_Sign.Finish();
            m_bZoom1Done = true;
            // With m_bZoom1Done set, this takes away the target and the sparkle of the finished
            // close-up.
            Refresh();
        } else if (widget == "zoom_3_honeycomb") {
            m_bHoneyCombTaken = true;
            RemoveTargetObject("target_zoom_3");
            m_Hive.Finish();
        }
    }

    bool OnPress(TPoint /*point*/) override
    {
        m_Tutorial.NextIfAt(PressHint);
        return false;
    }

    void ScareBat()
    {
        PlaySound(Sound::BatFly);
        m_bBatClicked = true;
        kBatFlies.Play();
        // The bat flies once: with its target gone, a second click cannot start the flight again.
        RemoveTargetObject("target_bat");
        Refresh();
    }

    // The shard is lent, not used up. It is put to work here, and the end of m_Reveal hands it
    // back, so PutToWork has to come before Play.
    void TrySign()
    {
        if (!Holds(kMirrorShard))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems something is missing here..."));
        PlaySound(Sound::LockOpen);
        PutToWork(kMirrorShard);
        // The animation's container may be absent; the reveal is then played without a change of
        // speed.
        if (AnimationContainer* reveal = m_Reveal.GetRef().Get())
            reveal->SetSpeed(kRevealSpeed);
        m_Reveal.Play();
        // Swaps the sparkles on Refresh and turns HasWorkAtSign from asking for the shard to
        // asking whether the symbol is still to be taken.
        m_bMirrorUsed = true;
        AddPickableObject("zoom_simvol", "inventory_symbol_chp1_cnt1", LOC_GET_PICITEM("inventory_symbol_chp1_cnt1", "Symbol"), {.particle = "Particle_simbol_1end"});
        RemoveTargetObject("target_simvol");
        Refresh();
        RemoveMirrorShardIfSpent();
    }

    // Run by m_Lock on opening. The task asked for is the one in m_Lock's own settings, so once it
    // has been given the remark is not repeated.
    static void OnLockSeen()
    {
        if (!HasTask("task_loc1_lock_p1"))
            Remark(LOC_GET_STRING("It is locked! But I have seen the man being dragged to the barn!"));
    }

    void TryLock()
    {
        // When the battery is not what is being used, nothing changes and the lock stays as it
        // was; all that follows happens once, as the target is then removed.
        if (!UseUp(kBattery, Match::Containing))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The lock is too rusty. I could use acid to dissolve it..."));
        PlaySound(Sound::DoorOpen);
        kLockOpens.Play();
        RemoveTargetObject("target_lock");
        // Opens the way to Screen_1_5 in UpdateVisuals and in the hints, and ends HasWorkAtLock.
        m_bDoorOpened = true;
        m_Lock.Finish();
        AddTask("task_loc1_lock_p2");
        Refresh();
    }

    // Until chapter 2 has begun the close-up does not open, so the bees cannot be reached and a
    // click brings just the remark and the task.
    void ApproachHive()
    {
        if (HasChapter2Begun())
            return m_Hive.Open();
        Remark(LOC_GET_STRING("I am afraid of bees and it's not time to go there..."));
        AddTask("task_loc1_hive");
    }

    void TryBees()
    {
        if (!UseUp(kFumigator, Match::Containing))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Ouch, bees. I know they are afraid of smoke. It' necessary to drive them around or it will be impossible to get to the beehive."));
        kSmoke.Play();
        // The honeycomb is offered as soon as the smoke starts, not when it ends; HintAtHive
        // allows for the time between.
        AddPickableObject("zoom_3_honeycomb", "inventory_beeswax", LOC_GET_PICITEM("inventory_beeswax", "Bee Swax"));
        m_bFumigatorUsed = true;
        Refresh();
    }

    // The following tests are shared by MakeHint and HasWork, so that what is hinted at and what
    // counts as work stay in step.
    bool CanSmokeBees() const { return !m_bFumigatorUsed && Has(kFumigator); }
    bool IsHoneycombFree() const { return m_bFumigatorUsed && !m_bHoneyCombTaken; }
    // Two stages: before the reveal there is work if the player has the shard, after it until the
    // symbol is taken, with or without the shard.
    bool HasWorkAtSign() const { return m_bMirrorUsed ? !m_bZoom1Done : Has(kMirrorShard); }
    bool HasWorkAtLock() const { return !m_bDoorOpened && Has(kBattery); }
    // The chapter matters just for the smoking; a honeycomb already freed counts regardless.
    bool HasWorkAtHive() const { return (HasChapter2Begun() && CanSmokeBees()) || IsHoneycombFree(); }

    // Hints

    bool MakeHint() override
    {
        // The order decides the hint: first objects to pick up, then the open close-up, then
        // places in this scene, and last the neighbouring scenes. While a close-up is open the
        // hint stays with it, even if there is work elsewhere.
        m_Tutorial.NextIfAt(PressHint);
        if (HintPickableObject())
            return true;
        if (m_Sign.IsOpen())
            return Has(kMirrorShard) ? SpendHint("target_simvol") : FreeHint(kBesideCloseUp);
        if (m_Lock.IsOpen())
            return HintAtLock();
        if (m_Hive.IsOpen())
            return HintAtHive();

        if (HasWorkAtSign())
            return FreeHint("target_zoom_1");
        if (HasWorkAtLock())
            return FreeHint("target_zoom_2");
        if (HasWorkAtHive())
            return FreeHint("target_zoom_3");
        if (HasWorkIn(Screen_1_1))
            return HintNothingToDo(); // which points the way back
        if (HasWorkIn(Screen_1_3))
            return FreeHint("target_screen1_03");
        // The target is hidden while the door is closed, so a hint must not point there sooner.
        if (m_bDoorOpened && HasWorkIn(Screen_1_5))
            return FreeHint("target_screen1_05");
        return HintNothingToDo();
    }

    // The hint at the lock itself is spent and names the solution; without the battery a free one
    // points beside the close-up, as there is nothing to do here yet.
    static bool HintAtLock()
    {
        if (Has(kBattery))
            return SpendHint("target_lock", LOC_GET_STRING("I can use acid from battery to dissolve the lock..."));
        return FreeHint(kBesideCloseUp);
    }

    bool HintAtHive() const
    {
        if (CanSmokeBees())
            return SpendHint("zoom_3_target_use_smoker", LOC_GET_STRING("Fumigator is the best way to remove bees..."));
        // MakeHint has already tried HintPickableObject, so coming here means that the honeycomb
        // could not be pointed at yet.
        if (IsHoneycombFree())
            return false; // the smoke has not cleared yet
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The neighbours are asked after this scene's own work, and visited is passed along so
        // that scenes leading to each other are not searched in circles. The bat is left out,
        // since scaring it is not needed for progress here.
        return !m_bRagTaken || HasWorkAtSign() || HasWorkAtLock() || HasWorkAtHive() || HasWorkIn(Screen_1_1, visited) || HasWorkIn(Screen_1_3, visited) || HasWorkIn(Screen_1_5, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The open state of each close-up is stored under a name of its own; m_bZoom1 says that
        // the sign's is open, m_bZoom1Done that its symbol is taken.
        saved.Field("m_bZoom1", m_Sign.m_bOpen);
        saved.Field("m_bZoom2", m_Lock.m_bOpen);
        saved.Field("m_bZoom3", m_Hive.m_bOpen);
        saved.Field("m_bZoom1Done", m_bZoom1Done);
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Field("m_bMirrorUsed", m_bMirrorUsed);
        saved.Field("m_iCurrentMessage", m_Tutorial.m_iCurrentMessage);
        saved.Field("m_bRagTaken", m_bRagTaken);
        saved.Field("m_bBatClicked", m_bBatClicked);
        saved.Field("m_bFumigatorUsed", m_bFumigatorUsed);
        saved.Field("m_bHoneyCombTaken", m_bHoneyCombTaken);
        // kBatFlies is needed by OnRestored, which asks whether the flight is still playing. The
        // bees are not listed, as OnEnter starts their loop each time.
        saved.Animations(kVision, kLockOpens, m_Reveal, kSmoke, kBatFlies);
    }

    bool m_bRagTaken = false;
    bool m_bBatClicked = false;
    // True with m_bZoom1Done still false means that the symbol is laid bare but not yet taken.
    bool m_bMirrorUsed = false;
    bool m_bZoom1Done = false; // the symbol is taken
    bool m_bDoorOpened = false;
    bool m_bFumigatorUsed = false;
    bool m_bHoneyCombTaken = false;

    // Gives back the shard that TrySign put to work.
    TSceneAnimation m_Reveal{"screen\\Screen1_02\\zoom_1\\simbol.xml", [] { ReturnFromWork(kMirrorShard); }};

    TCloseUp m_Sign{*this,
                    {.layout = "screen\\Screen1_02\\zoom_1\\layout.xml",
                     .closeAction = "S12_ZOOM1_CLOSE",
                     .origin = {324, 338},
                     .clipped = true,
                     .pickables = {"zoom_simvol"},
                     .task = "task_loc1_znak_p1"}};
    // Has no pickables, unlike the other two: the lock leads to an open door and not to an object.
    TCloseUp m_Lock{*this,
                    {.layout = "screen\\Screen1_02\\zoom_2\\layout.xml",
                     .closeAction = "S12_ZOOM2_CLOSE",
                     .origin = {415, 371},
                     .clipped = true,
                     .task = "task_loc1_lock_p1",
                     .onOpen = OnLockSeen}};
    // Names no task, because ApproachHive gives task_loc1_hive itself, while the close-up is still
    // barred.
    TCloseUp m_Hive{*this,
                    {.layout = "screen\\Screen1_02\\zoom_3\\layout.xml",
                     .closeAction = "S12_ZOOM3_CLOSE",
                     .origin = {626, 539},
                     .clipped = true,
                     .pickables = {"zoom_3_honeycomb"}}};

    TTutorialSteps m_Tutorial{{"GAMEMENU_hint_skip", LOC_GET_STRING("Press hint button to get help...")}};
};

} // namespace

SCENE_FACTORY(Screen_1_2)
