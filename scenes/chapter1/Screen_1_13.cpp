// Inside the lodge, where a guard lies wounded. Revived and bandaged, he hands over a skull. In chapter 2 he lies dead,
// with the key of the clock in his hand and the cellar hatch laid bare.
#include "scenes/common/Scene.h"
#include "scenes/common/SceneTrailer.h"

namespace {

// The bandage, the clock key and the clock hands are also found in this scene. The vinegar and the
// box key are only used here.
constexpr std::string_view kVinegar = "inventory_bottle_1_05";
constexpr std::string_view kBoxKey = "inventory_key1_10_h1";
constexpr std::string_view kBandage = "inventory_bandage1_05_z3";
constexpr std::string_view kClockKey = "inventory_key_1_13";
constexpr std::string_view kClockHands = "inventory_clocks1_13z2";

constexpr TAnimationRef kGuardBreathes{"screen\\screen1_13\\raneny_idle.xml"};
constexpr TAnimationRef kBoxDoor{"screen\\screen1_13\\door.xml"};
constexpr TAnimationRef kBoxUnlocks{"screen\\screen1_13\\zoom\\key.xml"};
constexpr TAnimationRef kClockOpens{"screen\\screen1_13\\zoom_2\\open.xml"};
constexpr TAnimationRef kHatchOpens{"screen\\screen1_13\\podval.xml"};
constexpr TAnimationRef kProblem{"screen\\screen1_13\\problem.xml"}; // never played, but saved games have it

// The scene's progress. Each step is reached when its trailer ends.
enum Guard {
    // Only the vinegar helps in this state. The bandage is refused and stays with the player.
    Unconscious,
    // Set by OnRevivalTrailerEnd, together with the removal of the bottle.
    Revived,
    // Set by OnBandageTrailerEnd, which also offers the skull. m_bGuardBandaged is already true
    // from the moment the bandage is used.
    Bandaged,
};

// The guard's pictures, which change as a trailer begins.
enum Pose {
    Lying,
    // Shown from the start of the revival trailer, before the state becomes Revived.
    Stirring,
    Leaning, // not used
    Sitting,
};

// One class serves both chapters. All targets are registered at once, and IsGuardDead decides in
// UpdateVisuals which set is seen: the wounded man and his pictures, or the body, the clock, the
// hand and the hatch. The three close-ups work alike: a lock or a hand yields a pickable, and
// OnPicked finishes the close-up when it is empty.
class TScreen_1_13 final : public TScene {
public:
    TScreen_1_13()
        : TScene({.state = Screen_1_13, .key = 113, .layout = "screen\\Screen1_13\\layout.xml", .completionSetsProgress = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_zoom_2", CursorKind::Zoom},
            {"guard", CursorKind::Action},
            {"leiche", CursorKind::Arrow},
            {"target_screen2_06", CursorKind::Hand},
            {"zoom_target_lock", CursorKind::Action},
            {"zoom2_target_key", CursorKind::Action},
            {"Target_zoom_hand", CursorKind::Zoom},
        });
        AddPickableObject("kultivator", "inventory_kultivator1_13", LOC_GET_PICITEM("inventory_kultivator1_13", "Cultivator"), {.particle = "Particle_kultivator"});
        AddPickableObject("zoom3_key_clock", kClockKey, LOC_GET_PICITEM("inventory_key_1_13", "Key"));
        StartAmbience(kIndoors);
        kGuardBreathes.Loop();
        // The check at the end of this method needs the saved flag and state, so it must come
        // after this call.
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_key1_10_h1", "Key"), kBoxKey);
        GiveTesterItem(LOC_GET_PICITEM("inventory_bandage1_05_z3", "Bandage"), kBandage);
        GiveTesterItem(LOC_GET_PICITEM("inventory_bottle_1_05", "Bottle of Vinegar"), kVinegar);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key_1_13", "Key"), kClockKey);
        GiveTesterItem(LOC_GET_PICITEM("inventory_clocks1_13z2", "Clocks"), kClockHands);
        FadeIn();
        // The bandage is spent, and only the end of this trailer gives the skull.
        if (m_bGuardBandaged && m_iCurState < Bandaged)
            m_BandageTrailer.Start();
    }

    // The flag is saved, so the shock of finding him dead comes once per game and not on each
    // return to the scene.
    void OnActivate() override
    {
        if (!IsGuardDead() || m_bHeIsDeadMsgShown)
            return;
        AddTargetObject("Target_dead_man", CursorKind::Action);
        Remark(LOC_GET_STRING("He is shot! I can't believe it! I must be on the alert and to hurry with searching Jason. It was done by dark guardians for sure. They were searching here something important..."));
        m_bHeIsDeadMsgShown = true;
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"Particle_zoom_1", !m_bBoxOpened}});
        AllowSparkleWhen({{"Particle_kultivator", true}, {"Particle_man", true}, {"zoom_Particle_skotch", true}});
        ShowWhen({{"guard_bandage", m_bGuardBandaged}, {"guard", !m_bGuardBandaged}, {"bandage", !m_bBandageTaken}});
        // The lock is a widget of the box's close-up and is set only while that is open.
        if (m_Box.IsOpen())
            Widget("zoom_target_lock").Show(!m_bBoxOpened);

        // Worked out once, so that everything belonging to the one chapter disappears as the
        // other's things appear.
        const bool dead = IsGuardDead();
        // A living guard shows exactly the picture that matches m_iCurBody. Once he is dead none
        // of the four is shown, whatever pose was saved.
        ShowWhen({
            {"raneny1_86", !dead && m_iCurBody == Lying},
            {"raneny2_293", !dead && m_iCurBody == Stirring},
            {"raneny3_132", !dead && m_iCurBody == Leaning},
            {"raneny4_373", !dead && m_iCurBody == Sitting},
            {"leiche", dead},
            {"carpet2", dead},
            {"Target_zoom_2", dead},
            {"target_screen2_06", dead},
            {"Target_zoom_hand", dead},
            // These two sparkle on every difficulty.
            {"Particle_zoom_clock", dead},
            {"Particle_podval", dead},
        });
        // Only hides. Nothing here needs to bring the two back, because they are in view by the
        // layout as long as he lives.
        if (dead)
            ShowWhen({{"pillow", false}, {"carpet", false}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_1_10);
        if (Is(target, "guard"))
            return TendGuard();
        // Bandaging swaps the widget guard for guard_bandage. Clicks on the new one stay without
        // an answer until the trailer has ended and he can speak.
        if (Is(target, "guard_bandage") && m_iCurState == Bandaged)
            return Remark(LOC_GET_STRING("I am afraid not. He dissapeared several days ago and then gangsters attacked mansion... I am sorry. Take this symbol it could help you..."));
        if (Is(target, "Target_Zoom1"))
            return m_Box.Open();
        if (Is(target, "zoom_target_lock"))
            return TryBox();

        if (Is(target, "leiche"))
            return Remark(LOC_GET_STRING("Poor man... Dark guardians that did it had enough time to behave as though the place belongs to them. They found a hatch in basement here."));
        if (Is(target, "Target_dead_man"))
            return Remark(LOC_GET_STRING("He is hard wounded... It seems the guy who kidnapped Jayson shot him..."));
        if (Is(target, "Target_zoom_hand"))
            return m_Hand.Open();
        if (Is(target, "Target_zoom_2"))
            return m_Clock.Open();
        if (Is(target, "zoom2_target_key"))
            return TryClock();
        // The first click opens the hatch and later ones go through it.
        if (Is(target, "target_screen2_06"))
            return m_bScr206Opened ? GoTo(Screen_2_6) : OpenHatch();
    }

    void OnPicked(std::string_view widget) override
    {
        // The two things in the box may be taken in either order. The conditional picks the flag
        // itself, not its value, so the assignment sets the one that belongs to the widget.
        if (widget == "zoom_bandage" || widget == "zoom_tape1") {
            (widget == "zoom_bandage" ? m_bBandageTaken : m_bTapeTaken) = true;
            // After the first of the two the box stays open, and its target stays too, for the
            // other.
            if (IsBoxEmpty()) {
                m_Box.Finish();
                RemoveTargetObject("Target_Zoom1");
            }
        } else if (widget == "zoom3_key_clock") {
            m_bKeyClockTaken = true;
            // The hand and the clock each hold one thing, so a single pickup finishes the close-up
            // and removes the target that led to it.
            Refresh();
            m_Hand.Finish();
            RemoveTargetObject("Target_zoom_hand");
        } else if (widget == "zoom2_hands") {
            m_bClockArrowsTaken = true;
            Refresh();
            m_Clock.Finish();
            RemoveTargetObject("Target_zoom_2");
        }
    }

    void TendGuard()
    {
        // Tested before the state. The bottle is taken away when he wakes, so whoever still holds
        // it has yet to finish reviving him.
        if (Holds(kVinegar))
            return Revive();
        if (m_iCurState == Unconscious) {
            // The bandage is only looked at here, not used up, because it is needed after he
            // wakes.
            if (Holds(kBandage))
                return Remark(LOC_GET_STRING("I need to wake him up first..."));
            return RemarkIfEmptyHanded(LOC_GET_STRING("He is unconscious, I need something with a pungent smell to revive him..."));
        }
        // Unlike the bottle, the bandage is spent before its trailer. m_bGuardBandaged records
        // this, and OnEnter starts the trailer again if it was left before the skull was given.
        if (!UseUp(kBandage))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I need to help him to bandage the wound..."));
        m_bGuardBandaged = true;
        m_iCurBody = Sitting;
        m_BandageTrailer.Start();
        Refresh();
    }

    // The bottle stays until the trailer's end, so that a player who leaves before it can begin again.
    void Revive()
    {
        // Takes the bottle off the cursor but leaves it in the inventory.
        LetGo();
        m_RevivalTrailer.Start();
        m_iCurBody = Stirring;
        Refresh();
    }

    // State and inventory change together here, so a trailer broken off leaves him unconscious and
    // the bottle with the player.
    void OnRevivalTrailerEnd()
    {
        AddTask("task_loc1_guard_p1");
        RemoveItem(kVinegar);
        m_iCurState = Revived;
        AddTargetObject("guard_bandage", CursorKind::Action);
    }

    // The state is set along with the reward, which keeps OnEnter from starting the trailer and
    // giving a second skull.
    void OnBandageTrailerEnd()
    {
        AddTask("task_loc1_guard_p2");
        m_iCurState = Bandaged;
        OfferReward({"inventory_skull2_1_13", LOC_GET_PICITEM("inventory_skull2_1_13", "Skull")});
    }

    // The bandage and the tape are registered only after the key has been used, so neither can be
    // picked nor hinted at while the box is locked. The flag is set as the door starts to open,
    // and UpdateVisuals then hides the lock.
    void TryBox()
    {
        if (!UseUp(kBoxKey))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The box is locked..."));
        kBoxDoor.Play();
        kBoxUnlocks.Play();
        m_bBoxOpened = true;
        AddPickableObject("zoom_bandage", kBandage, LOC_GET_PICITEM("inventory_bandage1_05_z3", "Bandage"), {.particle = "zoom_Particle_bandage"});
        AddPickableObject("zoom_tape1", "inventory_tape1_13z1", LOC_GET_PICITEM("inventory_tape1_13z1", "Tape"), {.particle = "zoom_Particle_skotch"});
        Refresh();
    }

    // Works like TryBox. The clock key itself comes from the dead man's hand, so m_Hand has to be
    // emptied before the clock can be opened.
    void TryClock()
    {
        if (!UseUp(kClockKey))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It is locked..."));
        AddTask("task_loc2_6_p1");
        m_bClockKeyUsed = true;
        kClockOpens.Play();
        Remark(LOC_GET_STRING("It's so strange... Zodiac circle instead of numbers... I think, it's important to memorize on what exactly signs of zodiac pointers are."));
        AddPickableObject("zoom2_hands", kClockHands, LOC_GET_PICITEM("inventory_clocks1_13z2", "Clock Arrows"), {.particle = "particle_strelki"});
    }

    // The flag is set when the animation starts, so the next click already leads on to Screen_2_6.
    // CanOpenHatch is not asked here, since it governs hints and not clicks.
    void OpenHatch()
    {
        m_bScr206Opened = true;
        kHatchOpens.Play();
        ChangeTarget("target_screen2_06", CursorKind::GoBack);
    }

    // Nothing is stored about his death. It follows from the chapter alone.
    static bool IsGuardDead() { return HasChapter2Begun(); }
    bool IsBoxEmpty() const { return m_bBandageTaken && m_bTapeTaken; }
    bool CanUnlockClock() const { return !m_bClockKeyUsed && Has(kClockKey); }
    bool CanTakeClockHands() const { return m_bClockKeyUsed && !m_bClockArrowsTaken; }
    // A locked box is work only for a player with the key. An open one is work until both things
    // are out.
    bool HasWorkAtBox() const { return m_bBoxOpened ? !IsBoxEmpty() : Has(kBoxKey); }
    bool HasWorkAtHand() const { return IsGuardDead() && !m_bKeyClockTaken; }
    bool HasWorkAtClock() const { return CanUnlockClock() || CanTakeClockHands(); }
    // A bandage counts even while he is unconscious, and a click then tells the player to wake him
    // first.
    bool CanHelpGuard() const { return (m_iCurState == Unconscious && Has(kVinegar)) || (!m_bGuardBandaged && Has(kBandage)); }
    // Keeps hints away from the hatch until Screen_2_1 has reached its first step.
    bool CanOpenHatch() const { return ProgressOf(Screen_2_1) == 1 && !m_bScr206Opened; }

    // Hints

    bool MakeHint() override
    {
        // Things that can be picked come first, then whichever close-up is open, and only then the
        // targets of the room.
        if (HintPickableObject())
            return true;
        if (m_Box.IsOpen() || m_Clock.IsOpen() || m_Hand.IsOpen())
            return HintInCloseUp();

        if (HasWorkAtBox())
            return FreeHint("Target_Zoom1");
        if (HasWorkAtHand())
            return FreeHint("Target_zoom_hand");
        if (HasWorkAtClock())
            return FreeHint("Target_zoom_2");
        if (CanHelpGuard())
            return SpendHint("guard");
        // Once open, the hatch is worth a hint only if there is something to do beyond it.
        if (CanOpenHatch() || (m_bScr206Opened && HasWorkIn(Screen_2_6)))
            return SpendHint("target_screen2_06");
        return HintNothingToDo();
    }

    // Called only with at least one close-up open. It names the key to use there if the player has
    // it, and otherwise the place beside the close-up.
    bool HintInCloseUp() const
    {
        if (m_Box.IsOpen() && Has(kBoxKey))
            return SpendHint("zoom_target_lock", LOC_GET_STRING("I could use key to open box..."));
        if (m_Clock.IsOpen() && CanUnlockClock())
            return SpendHint("zoom2_target_key", LOC_GET_STRING("I could use key to open door..."));
        // Sending the player out would be wrong here, since something is left to take, so no hint
        // is given at all.
        if ((m_Clock.IsOpen() && CanTakeClockHands()) || (m_Hand.IsOpen() && !m_bKeyClockTaken))
            return false; // what is to be taken is still coming into view
        return FreeHint(kBesideCloseUp);
    }

    // Asks the same questions as MakeHint, but hands the visited list on to Screen_2_6, so that
    // scenes which lead to each other are not asked in a circle.
    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkAtBox() || HasWorkAtHand() || HasWorkAtClock() || CanHelpGuard() || CanOpenHatch() || (m_bScr206Opened && HasWorkIn(Screen_2_6, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The strings are the names used in saved games and differ from the members for the three
        // close-ups. Changing one would lose what older saves hold under it.
        saved.Field("m_bZoom1", m_Box.m_bOpen);
        saved.Field("m_bZoom2", m_Clock.m_bOpen);
        saved.Field("m_bZoom3", m_Hand.m_bOpen);
        saved.Field("m_bBoxOpened", m_bBoxOpened);
        saved.Field("m_bGuardBandaged", m_bGuardBandaged);
        saved.Field("m_bClockKeyUsed", m_bClockKeyUsed);
        saved.Field("m_bBandageTaken", m_bBandageTaken);
        saved.Field("m_bTapeTaken", m_bTapeTaken);
        saved.Field("m_bScr206Opened", m_bScr206Opened);
        saved.Field("m_bKeyClockTaken", m_bKeyClockTaken);
        saved.Field("m_bClockArrowsTaken", m_bClockArrowsTaken);
        saved.Field("m_bHeIsDeadMsgShown", m_bHeIsDeadMsgShown);
        saved.Field("m_iCurBody", m_iCurBody);
        saved.Animations(kBoxDoor, kProblem, kGuardBreathes, kBoxUnlocks, kClockOpens, kHatchOpens);
    }

    // Holds a Pose. It is kept apart from m_iCurState because the picture changes when a trailer
    // begins and the state only when it ends.
    int m_iCurBody = Lying;
    // True as soon as the bandage is used, which is earlier than the state Bandaged. The gap
    // between them means that the skull is still owed.
    bool m_bGuardBandaged = false;
    bool m_bBoxOpened = false;
    bool m_bBandageTaken = false;
    bool m_bTapeTaken = false;
    bool m_bHeIsDeadMsgShown = false;
    bool m_bKeyClockTaken = false;
    // Stands for the clock being open, as the key is used up in the same step.
    bool m_bClockKeyUsed = false;
    bool m_bClockArrowsTaken = false;
    bool m_bScr206Opened = false; // the hatch

    // Neither trailer is in ListSaved. One left early is begun again, this one by the player with
    // the bottle he still has, the other by OnEnter.
    TSceneTrailer m_RevivalTrailer{*this, 1130, "screen\\Trailer_1_13", [this] { OnRevivalTrailerEnd(); }};
    TSceneTrailer m_BandageTrailer{*this, 1131, "screen\\Trailer_1_13B", [this] { OnBandageTrailerEnd(); }};

    // Both names must be those that TryBox registers and OnPicked tests.
    TCloseUp m_Box{*this,
                   {.layout = "screen\\Screen1_13\\zoom\\layout.xml",
                    .closeAction = "S113_ZOOM1_CLOSE",
                    .origin = {355, 285},
                    .clipped = true,
                    .pickables = {"zoom_bandage", "zoom_tape1"}}};
    TCloseUp m_Clock{*this,
                     {.layout = "screen\\Screen1_13\\zoom_2\\layout.xml",
                      .closeAction = "S113_ZOOM2_CLOSE",
                      .origin = {202, 129},
                      .clipped = true,
                      .pickables = {"zoom2_hands"}}};
    TCloseUp m_Hand{*this,
                    {.layout = "screen\\Screen1_13\\zoom_3\\layout.xml",
                     .closeAction = "S113_ZOOM3_CLOSE",
                     .origin = {748, 555},
                     .frame = ZoomFrameKind::Small,
                     .clipped = true,
                     .pickables = {"zoom3_key_clock"},
                     .task = "task_loc2_5_p2"}};
};

} // namespace

// Stands after the unnamed namespace in the same file, the only place from which the class can be
// named.
SCENE_FACTORY(Screen_1_13)
