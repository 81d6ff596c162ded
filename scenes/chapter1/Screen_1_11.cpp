// The old man's shelter, with four errands in any order: light a torch at his lamp, cut a crossbow out of a sack, unlock
// the hatch, and bring him his bag for a skull.
#include "scenes/chapter1/MirrorShard.h"
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

// The same ids serve as keys for Has, Holds and UseUp below and are what GiveTesterItem hands out
// in OnEnter, so an id changed in one place only would leave its errand without its item.
constexpr std::string_view kArrow = "inventory_arrow1_05";
constexpr std::string_view kBag = "inventory_bag1_06";
constexpr std::string_view kPatternedKey = "inventory_simbol_key_1_05_z3";
constexpr std::string_view kTorch = "inventory_torch1_05_z1";

constexpr TAnimationRef kFlame{"screen\\screen1_11\\fire.xml"};
constexpr TAnimationRef kManSits{"screen\\screen1_11\\sit_idle.xml"};
constexpr TAnimationRef kTalkEnds{"screen\\screen1_11\\end_talk.xml"};
constexpr TAnimationRef kHatch{"screen\\screen1_11\\hatch.xml"};
constexpr TAnimationRef kBug{"screen\\screen1_11\\zoom_2\\bug.xml"};
constexpr TAnimationRef kHideMan{"screen\\screen1_11\\hide_man.xml"}; // never played, but saved games hold it

// The scene's progress is that of the lamp.
enum LampState {
    // A click on the lamp leads into Screen_1_11G1 in this state only.
    Dark,
    // OnActivate sets this once the lamp's own scene reports its flag, and from then on a click
    // tries to light the torch.
    Burning,
    // Reached when the torch animation has ended. Target_Lamp is gone by then, so no further click
    // depends on this value.
    TorchLit,
};

// Each errand keeps its own flags and touches the others only in MakeHint and HasWork. Most follow
// one pattern: a click takes the item from the hand and starts an animation or a trailer, and the
// callback at its end sets the flag or gives the reward. Visibility is then worked out in
// UpdateVisuals from those flags, so a restored game needs no drawing code of its own.
class TScreen_1_11 final : public TScene {
public:
    TScreen_1_11()
        : TScene({.state = Screen_1_11, .key = 111, .layout = "screen\\Screen1_11\\layout.xml"})
    {
    }

private:
    // Targets, the crossbow and the looping flame are set up first, then Restore brings back the
    // saved flags, and what depends on those flags follows it.
    void OnEnter() override
    {
        AddTargets({
            {"Target_Lamp", CursorKind::Zoom},
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_Zoom2", CursorKind::Zoom},
            {"Target_Back", CursorKind::GoBack},
            {"Target_301H1", CursorKind::Zoom},
            {"zoom2_circle", CursorKind::Action},
            {"zoom1_target_sack", CursorKind::Action},
            {"mag_man", CursorKind::Action},
        });
        AddPickableObject("zoom1_crossbow2", "inventory_crossbow_1_11z1", LOC_GET_PICITEM("inventory_crossbow_1_11z1", "Crossbow"), {.particle = "zoom1_Particle_arbalet"});
        StartAmbience(kIndoors);
        kFlame.Loop();
        Restore();

        // The lamp's flag belongs to Screen_1_11G1, so the sound of the fire starts on any visit
        // after that game is done, whatever this scene's own state is.
        if (IsLampRepaired())
            LoopSound(Sound::FireLoop);
        GiveTesterItem(LOC_GET_PICITEM("inventory_torch1_05_z1", "Torch"), kTorch);
        GiveTesterItem(LOC_GET_PICITEM("inventory_simbol_key_1_05_z3", "Symbol"), kPatternedKey);
        GiveTesterItem(LOC_GET_PICITEM("inventory_mirror_1_01", "Mirror"), kMirrorShard);
        GiveTesterItem(LOC_GET_PICITEM("inventory_arrow1_05", "Arrow"), kArrow);
        // Taken once per visit and after Restore, because it needs the saved value of
        // m_bTrailerBPlayed. When the trailer ends during a visit the flag turns true but this
        // copy stays false, which keeps the man on screen until the next entry.
        m_bManGone = m_bTrailerBPlayed;
        FadeIn();
    }

    // Catches up with what happened in the lamp's scene, which cannot change m_iCurState here
    // itself.
    void OnActivate() override
    {
        kManSits.Loop();
        // The test for Dark makes this a single step. Without it the remark would return on each
        // activation, and a scene already at TorchLit would fall back to Burning.
        if (m_iCurState == Dark && IsLampRepaired()) {
            // The cursor changes because the click no longer zooms into the lamp's game but uses
            // an item on the flame.
            ChangeTarget("Target_Lamp", CursorKind::Action);
            Remark(LOC_GET_STRING("Wonderful, now I have access to the fire..."));
            m_iCurState = Burning;
            Refresh();
        }
    }

    void UpdateVisuals() override
    {
        // Worked out once, since both the sparkle and the target it marks must agree.
        const bool offersSearch = OffersSearch();
        // The sparkle on the lock needs its close-up to be open as well as the lock to be shut.
        // The others follow the flags alone.
        SparkleWhen({
            {"Particle_game", !IsLampRepaired()},
            {"Particle_zoom_1", !m_bCrossbowPicked},
            {"Particle_zoom_2", !IsCellarExhausted()},
            {"zoom2_Particle_lock", m_Lock.IsOpen() && !m_bLockOpened},
            {"Particle_Scr301H1", offersSearch},
        });
        // The man's three widgets go together and follow m_bManGone, not the trailer flag, so he
        // does not vanish in the middle of a visit.
        ShowWhen({
            {"Target_301H1", offersSearch},
            {"lamp_light", false},
            {"candle_fire", IsLampRepaired()},
            {"bag_open", m_bCrossbowPicked},
            {"kulisa1", !m_bCrossbowPicked},
            {"mag_man", !m_bManGone},
            {"Sit_idle", !m_bManGone},
            {"Sit_razgovor", !m_bManGone},
        });
        // These widgets belong to the sack's close-up and are set only while it is open. Before
        // the bolt is set, the target and the plain crossbow show. With the bolt set, only
        // zoom1_crossbow2 does, and once that is picked all three are hidden.
        if (m_Sack.IsOpen()) {
            ShowWhen({
                {"zoom1_target_sack", !m_bCrossbowPicked && !m_bBoltSet},
                {"zoom1_crossbow", !m_bCrossbowPicked && !m_bBoltSet},
                {"zoom1_crossbow2", CanTakeCrossbow()},
            });
        }
        // Hides the way down when both finds of the cellar are taken. Nothing in this class shows
        // it again.
        if (IsCellarExhausted())
            Widget("Target_Zoom2").Hide();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "mag_man"))
            return TalkToMan();
        if (Is(target, "zoom1_crossbow"))
            return Remark(MissingBoltText());
        // One widget serves two steps in turn: first the threads are cut with the mirror shard,
        // then the arrow goes into the crossbow.
        if (Is(target, "zoom1_target_sack"))
            return m_bSackCut ? TryCrossbow() : TryThreads();
        // UseUp tests and spends the key in one call, so TurnLock runs only when the key was in
        // the hand and need not check again.
        if (Is(target, "zoom2_circle"))
            return UseUp(kPatternedKey) ? TurnLock() : RemarkIfEmptyHanded(LOC_GET_STRING("The Patterned Key is missing here..."));
        // While the lamp is dark this opens its game. Afterwards the same target takes the torch.
        if (Is(target, "Target_Lamp"))
            return m_iCurState == Dark ? GoTo(Screen_1_11G1, target) : TryFire();
        if (Is(target, "Target_Zoom1"))
            return m_Sack.Open();
        if (Is(target, "Target_Zoom2"))
            return TryHatch(target);
        if (Is(target, "Target_Back"))
            return GoTo(Screen_1_3);
        if (Is(target, "Target_301H1"))
            return GoTo(Screen_3_1H1, target);
    }

    // Asks the neighbouring scene only after chapter 2 has begun. HasWork repeats the condition in
    // full because it has to pass on its list of visited scenes.
    bool OffersSearch() const { return HasChapter2Begun() && HasWorkIn(Screen_3_1H1); }

    // The lamp

    void TryFire()
    {
        // The torch is spent here, but the burning one comes only from OnTorchFireEnd. The
        // animation between the two therefore has to be among the saved ones, or leaving at this
        // point could cost the player the torch.
        if (!UseUp(kTorch))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems I can use open fire somehow..."));
        PlaySound(Sound::TorchFire);
        m_TorchCatches.Play();
        // Removed at the start of the animation, so that the lamp cannot be clicked again while
        // the torch catches fire.
        RemoveTargetObject("Target_Lamp");
    }

    // Ends the errand begun in TryFire. Until it runs, m_iCurState is still Burning, and
    // CanLightTorch is false merely because the torch has been used up.
    void OnTorchFireEnd()
    {
        GiveItem(LOC_GET_PICITEM("inventory_torch_fire1_11", "Fired Torch"), "inventory_torch_fire1_11");
        Remark(LOC_GET_STRING("I have got fired torch now..."));
        m_iCurState = TorchLit;
    }

    // The string is the name under which Screen_1_11G1 lists the flag in its ListSaved, so the two
    // have to be changed together.
    static bool IsLampRepaired() { return FlagOf(Screen_1_11G1, "m_bDone"); }
    bool CanLightTorch() const { return m_iCurState == Burning && Has(kTorch); }

    // The sack with the crossbow

    void TryThreads()
    {
        // Holds only looks, unlike UseUp, because the shard is not spent by the cut. It is put to
        // work for the length of the animation and returned in OnSackCutEnd.
        if (!Holds(kMirrorShard))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I should cut threads using something to take cross-bow..."));
        PutToWork(kMirrorShard);
        PlaySound(Sound::FabricCut);
        m_ThreadsPart.Play();
        Refresh();
    }

    // The shard comes back before anything else, and m_bSackCut is set before
    // RemoveMirrorShardIfSpent, so that a check made there already finds this cut done.
    void OnSackCutEnd()
    {
        ReturnFromWork(kMirrorShard);
        m_bSackCut = true;
        Refresh();
        RemoveMirrorShardIfSpent();
    }

    // Reached only when the threads are cut. No animation is needed, so the flag changes at once
    // and UpdateVisuals swaps the plain crossbow for the one that can be picked.
    void TryCrossbow()
    {
        if (!UseUp(kArrow))
            return RemarkIfEmptyHanded(MissingBoltText());
        m_bBoltSet = true;
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        // Pickups of other widgets need no work here.
        if (widget != "zoom1_crossbow2")
            return;
        AddTask("task_loc1_crossbow_p2");
        m_Sack.Finish();
        PlayTaskDoneSound();
        // With the crossbow gone the sack has nothing more to offer, so its target goes too and
        // the close-up cannot be opened again.
        RemoveTargetObject("Target_Zoom1");
        m_bCrossbowPicked = true;
    }

    static std::string_view MissingBoltText() { return LOC_GET_STRING("The cross-bow is missing the bolt..."); }
    bool CanCutSack() const { return !m_bSackCut && Has(kMirrorShard); }
    // Does not ask for m_bSackCut, so an arrow in the inventory leads the player to the sack even
    // when the threads are still whole.
    bool CanSetBolt() const { return !m_bBoltSet && Has(kArrow); }
    // True from the moment the bolt is set until the pickup. It both shows the widget and keeps
    // the scene counted as having work.
    bool CanTakeCrossbow() const { return m_bBoltSet && !m_bCrossbowPicked; }

    // The hatch to the cellar

    void TryHatch(const hxWidget& hatch)
    {
        // The hatch answers in three stages: locked, it shows the lock; unlocked but shut, it
        // opens; open, it leads down. The middle stage matters when the game was left after the
        // lock turned but before OpenHatch ran.
        if (!m_bLockOpened)
            return m_Lock.Open();
        if (!m_bDoorOpened)
            return OpenHatch();
        GoTo(Screen_1_12, hatch);
    }

    // Runs each time the lock's close-up opens. The exchange returns the old value and stores
    // true, so the first opening gets false and plays the bug, and later ones get true and do
    // nothing. The flag is saved, which keeps it to once per game.
    void StartleBug()
    {
        if (!std::exchange(m_bBugPlayed, true))
            kBug.Play();
    }

    // The key is already spent on entry. The lock counts as open only when the turning ends, in
    // OnLockRotationEnd, and until then staysOpen of m_Lock holds the close-up.
    void TurnLock()
    {
        PlaySound(Sound::LockOpen);
        RemoveTargetObject("zoom2_circle");
        Remark("");
        m_LockTurns.Play();
    }

    // m_bLockOpened is set before the close-up is finished. If the callback never gets to open the
    // hatch, a later click on Target_Zoom2 still finds the lock open and opens it.
    void OnLockRotationEnd()
    {
        PlayTaskDoneSound();
        ChangeTarget("Target_Zoom2", CursorKind::Action);
        m_bLockOpened = true;
        m_Lock.Finish([this] { OpenHatch(); });
    }

    // Called after the lock has turned, or by a click on a hatch that is unlocked but shut.
    // m_bDoorOpened is set as the animation starts, so the next click already goes down to
    // Screen_1_12.
    void OpenHatch()
    {
        ChangeTarget("Target_Zoom2", CursorKind::GoBack);
        kHatch.Play();
        m_bDoorOpened = true;
    }

    bool CanUnlock() const { return !m_bLockOpened && Has(kPatternedKey); }
    // Counts the key waiting to be used as well as the unlocked hatch waiting for its click.
    bool HasWorkAtHatch() const { return CanUnlock() || (m_bLockOpened && !m_bDoorOpened); }
    // An open lock is enough, since the hatch then needs no item, only a click.
    bool IsCellarInReach() const { return m_bDoorOpened || m_bLockOpened; }
    // Both names must match those in the ListSaved of Screen_1_12.
    static bool IsCellarExhausted() { return FlagOf(Screen_1_12, "m_bSymbolTaken") && FlagOf(Screen_1_12, "m_bWolfCoinTaken"); }

    // The man

    void TalkToMan()
    {
        // The order of the tests is the order of the story. The first trailer comes before
        // anything in the hand is looked at, so even a click with the bag starts it.
        if (!m_bTrailerAPlayed)
            return m_TrailerA.Start();
        if (m_bTrailerBPlayed)
            return Remark(LOC_GET_STRING("He said that Jayson is in the Mansion. I need to hurry up!"));
        // With some item other than the bag in hand neither branch applies, and the click does
        // nothing.
        if (IsEmptyHanded()) {
            Remark(LOC_GET_STRING("Have you already found my sack?"));
            PlaySound(Sound::VoiceNotFound);
        } else if (Holds(kBag)) {
            // A trailer is not saved, so the bag stays in the inventory until it has earned the skull.
            LetGo();
            m_TrailerB.Start();
        }
    }

    // m_bTrailerAPlayed is set only here, so a player who leaves during the trailer sees it from
    // the start at the next click.
    void OnTrailerAEnd()
    {
        AddTargetObject("mag_man", CursorKind::Action);
        kTalkEnds.Play();
        m_bTrailerAPlayed = true;
        AddTask("task_loc1_cain_p1");
    }

    // The bag goes and the skull comes in the same step, so there is no moment at which the player
    // has lost the one without being offered the other.
    void OnTrailerBEnd()
    {
        RemoveItem(kBag);
        m_bTrailerBPlayed = true;
        AddTask("task_loc1_cain_p2");
        GiveSkull();
        kTalkEnds.Play();
        Refresh();
    }

    // Static, because the end callback of m_HideChar calls it without an object.
    static void GiveSkull() { OfferReward({"inventory_skull_g1_11", LOC_GET_PICITEM("inventory_skull_g1_11", "Skull")}); }
    // Before the first trailer the man is worth a visit even without the bag. After the second the
    // bag has been removed, so this turns false by itself.
    bool HasWorkWithMan() const { return !m_bTrailerAPlayed || Has(kBag); }

    // Hints

    bool MakeHint() override
    {
        // Things lying about come first. Then an open close-up answers for itself, ending in
        // kBesideCloseUp, so every test below that point may assume both close-ups are shut.
        if (HintHiddenObject() || HintPickableObject())
            return true;
        if (m_Sack.IsOpen() && CanCutSack())
            return SpendHint("zoom1_target_sack", LOC_GET_STRING("I can cut threads using mirror fragment..."));
        if (m_Sack.IsOpen() && CanSetBolt())
            return SpendHint("zoom1_target_sack", LOC_GET_STRING("I can set arrow into cross-bow..."));
        if (m_Lock.IsOpen() && CanUnlock())
            return FreeHint("zoom2_simbol", LOC_GET_STRING("I can use found Patterned Key to open the lock..."));
        if (m_Sack.IsOpen() || m_Lock.IsOpen())
            return FreeHint(kBesideCloseUp);

        if (HasWorkIn(Screen_1_11G1))
            return FreeHint("Target_Lamp");
        if (CanLightTorch())
            return SpendHint("Target_Lamp", LOC_GET_STRING("I need to fire the torch..."));
        if (HasWorkAtHatch())
            return FreeHint("Target_Zoom2");
        if (CanCutSack() || CanSetBolt())
            return FreeHint("Target_Zoom1");
        if (HasWorkWithMan())
            return SpendHint("mag_man");
        // Applies when the player set the bolt and left the sack without taking the crossbow.
        if (CanTakeCrossbow())
            return FreeHint("Target_Zoom1");
        // The cellar is asked only when the player can get there, otherwise the hint would point
        // to a hatch that is still locked.
        if (IsCellarInReach() && HasWorkIn(Screen_1_12))
            return FreeHint("Target_Zoom2");
        if (OffersSearch())
            return FreeHint("Target_301H1");
        return HintNothingToDo();
    }

    // Wider than MakeHint, because it also asks Screen_1_3. The visited list is handed on with
    // every question to a neighbour, so that scenes leading to each other do not ask in a circle.
    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkIn(Screen_1_11G1, visited) || CanLightTorch() || HasWorkAtHatch() || CanCutSack() || CanSetBolt() || CanTakeCrossbow() || (IsCellarInReach() && HasWorkIn(Screen_1_12, visited)) || HasWorkWithMan() || HasWorkIn(Screen_1_3, visited) || (HasChapter2Begun() && HasWorkIn(Screen_3_1H1, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The strings are the names in saved games and need not match the members, as the two
        // close-ups show. Renaming a member is harmless, while renaming a string loses the saved
        // value. m_bManGone is not listed because OnEnter works it out again.
        saved.Field("m_bZoom1", m_Sack.m_bOpen);
        saved.Field("m_bZoom2", m_Lock.m_bOpen);
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Field("m_bLockOpened", m_bLockOpened);
        saved.Field("m_bSackCut", m_bSackCut);
        saved.Field("m_bCrossbowPicked", m_bCrossbowPicked);
        saved.Field("m_bBoltSet", m_bBoltSet);
        saved.Field("m_bTrailerAPlayed", m_bTrailerAPlayed);
        saved.Field("m_bTrailerBPlayed", m_bTrailerBPlayed);
        saved.Field("m_bBugPlayed", m_bBugPlayed);
        saved.Animations(m_LockTurns, kHatch, m_ThreadsPart, m_TorchCatches, m_HideChar, kBug, kHideMan);
    }

    bool m_bSackCut = false;
    bool m_bBoltSet = false;
    bool m_bCrossbowPicked = false;
    bool m_bBugPlayed = false;
    // True when the turning has ended, not when the key goes in.
    bool m_bLockOpened = false;
    bool m_bDoorOpened = false; // the hatch
    // Set at the trailer's end, like m_bTrailerBPlayed, because a trailer broken off must be able
    // to start again.
    bool m_bTrailerAPlayed = false;
    bool m_bTrailerBPlayed = false;
    bool m_bManGone = false; // he stays for the rest of the visit on which he gets his bag

    // The animations whose end moves the story on are members, since their callbacks need this
    // object. Those that are only played are the constants at the top.
    TSceneAnimation m_TorchCatches{"screen\\screen1_11\\torch_fire.xml", [this] { OnTorchFireEnd(); }};
    TSceneAnimation m_ThreadsPart{"screen\\screen1_11\\zoom_1\\bag.xml", [this] { OnSackCutEnd(); }};
    TSceneAnimation m_LockTurns{"screen\\screen1_11\\zoom_2\\rotation.xml", [this] { OnLockRotationEnd(); }};
    TSceneAnimation m_HideChar{"screen\\screen1_11\\hidechar.xml", [] { GiveSkull(); }}; // only a saved game starts it

    TSceneTrailer m_TrailerA{*this, 1110, "screen\\Trailer_1_11", [this] { OnTrailerAEnd(); }};
    TSceneTrailer m_TrailerB{*this, 1111, "screen\\Trailer_1_11B", [this] { OnTrailerBEnd(); }};

    // The name in pickables is the one registered in OnEnter and tested in OnPicked.
    TCloseUp m_Sack{*this,
                    {.layout = "screen\\Screen1_11\\zoom_1\\layout.xml",
                     .closeAction = "S111_ZOOM1_CLOSE",
                     .origin = {782, 541},
                     .clipped = true,
                     .pickables = {"zoom1_crossbow2"},
                     .task = "task_loc1_crossbow_p1"}};
    // The close-up may not be shut while the lock turns, because OnLockRotationEnd finishes it and
    // opens the hatch from there.
    TCloseUp m_Lock{*this,
                    {.layout = "screen\\Screen1_11\\zoom_2\\layout.xml",
                     .closeAction = "S111_ZOOM2_CLOSE",
                     .origin = {321, 551},
                     .clipped = true,
                     .onOpen = [this] { StartleBug(); },
                     .staysOpen = [this] { return m_LockTurns.IsPlaying(); }}};
};

} // namespace

// The class sits in an unnamed namespace and cannot be named from another source file, so the
// macro has to stand here.
SCENE_FACTORY(Screen_1_11)
