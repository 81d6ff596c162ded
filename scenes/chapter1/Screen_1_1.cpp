// The car by the road, where the game and its tutorial begin. Pliers free the battery, a rag takes a shard of the
// mirror, and Jayson's phone leads to the horse puzzle.
#include "engine/layout/hxLayoutManager.h"
#include "game/menu/DlgYN.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/TutorialWindow.h"
#include "game/stage/Flight.h"
#include "scenes/chapter1/MirrorShard.h"
#include "scenes/common/Scene.h"
#include "scenes/common/TutorialSteps.h"

namespace {

constexpr std::string_view kPliers = "inventory_pliers1_11";
constexpr std::string_view kRag = "inventory_rag_2_01";

constexpr TAnimationRef kLight{"screen\\Screen1_01\\light.xml"};
constexpr TAnimationRef kHood{"screen\\Screen1_01\\hood.xml"};
constexpr TAnimationRef kTerminal{"screen\\Screen1_01\\zoom_1\\klema.xml"};
constexpr TAnimationRef kBracket{"screen\\Screen1_01\\zoom_1\\planka.xml"};

constexpr int kScrewCount = 2;
// A pointer with a greater y than this moves the tutorial past SeeScrew, see OnUpdate.
constexpr int kBarTop = 630;

// The steps run in the same order as the entries of m_Tutorial, nine of each: HoldPliers is the
// fifth here, and the fifth entry there points at the pliers. A step added, removed or moved in
// one list needs the same change in the other, and the current step is also written to saved
// games.
enum TutorialStep {
    OpenHood,
    ZoomIn,
    TakePliers,
    SeeScrew,
    HoldPliers,
    UsePliers,
    OpenJournal,
    CloseJournal,
    WalkOn,
};

// The main chain runs from the hood to the tool box, the two screws and the battery; the mirror
// and the phone stand beside it. Clicks set flags, and visuals, hints and HasWork are worked out
// from those flags, so a new stage of the story needs its place in each of them. The tutorial runs
// alongside: some steps advance with the story, others from the polling in OnUpdate.
class TScreen_1_1 final : public TScene {
public:
    TScreen_1_1()
        : TScene({.state = Screen_1_1, .key = 101, .layout = "screen\\Screen1_01\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_screen_1_02", CursorKind::GoForward},
            {"target_hood", CursorKind::Hand},
            {"target_zoom_2", CursorKind::Zoom},
            {"target_zoom_3", CursorKind::Zoom},
            {"target_zoom_4", CursorKind::Zoom},
            {"target_tele", CursorKind::Zoom},
            {"target_gaika_n", CursorKind::Action},
            {"target_gaika_v", CursorKind::Action},
            {"zoom_akum", CursorKind::Action},
            {"zoom3_zerkalo_target", CursorKind::Action},
            {"target_noway", CursorKind::Action},
        });
        AddPickableObject("zoom4_pliers", kPliers, LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), kPliers);
        GiveTesterItem(LOC_GET_PICITEM("inventory_rag_2_01", "Rag"), kRag);
        StartAmbience(kOutdoors);
        // Has to come before the lines below, since the tutorial step they resume and test is one
        // of the saved fields.
        Restore();

        AddTask("task_loc1_start");
        m_Tutorial.Resume();
        // This step is passed in OnJournalClosed, so a game resumed here needs the journal open
        // again for the player to have something to close.
        if (m_Tutorial.IsAt(CloseJournal))
            GetInGameMenu().OpenJournal();
        FadeIn();
    }

    void OnRestored() override
    {
        // The puzzle is a scene of its own, entered from the open close-up, so the restored state
        // can still say the phone is open when the puzzle has been solved. Clearing the flag keeps
        // a finished phone from coming back.
        if (IsPhoneDone())
            m_Phone.m_bOpen = false;
    }

    void OnActivate() override
    {
        // State 0 marks the first activation. Moving to 1 keeps the light and the tutorial offer
        // from coming up at each return.
        if (m_iCurState == 0) {
            kLight.Play();
            OfferTutorial();
            m_iCurState = 1;
        }
        // OnJournalClosed has moved to this step but hidden its message. It appears once the phone
        // is done, and no longer once the next scene has made progress.
        if (m_Tutorial.IsAt(WalkOn) && IsPhoneDone() && ProgressOf(Screen_1_2) == 0)
            m_Tutorial.Show();
    }

    void UpdateVisuals() override
    {
        SparkleWhen({
            {"Particle_zerkalo_1", !m_bMirrorPicked},
            {"Particle_pliers", !m_bPliersTaken},
            {"Particle_zoom_1", !m_bZoom1Done},
            {"Particle_zoom_2", !IsPhoneDone()},
        });
        ShowWhen({
            {"target_zoom_2", !IsPhoneDone()},
            {"smart", !IsPhoneDone()},
            {"target_hood", !m_bZoom1Done},
            {"pliers", !m_bPliersTaken},
        });
        // The two pictures exclude each other: the whole mirror before the shard is taken, the
        // broken one after.
        PaintWhen({{"zoom3_zerkalo", !m_bMirrorPicked}, {"zoom3_zerkalo2", m_bMirrorPicked}});
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_noway"))
            return Remark(LOC_GET_STRING("That's the way back to the city. I need to find Jayson first..."));
        if (Is(target, "target_screen_1_02")) {
            m_Tutorial.NextIfAt(WalkOn);
            return GoTo(Screen_1_2, target);
        }
        if (Is(target, "target_zoom_4")) {
            m_Tutorial.Next();
            return m_ToolBox.Open();
        }
        // One target serves twice: the first click lifts the hood, later ones open the close-up of
        // the battery.
        if (Is(target, "target_hood"))
            return m_bHoodOpened ? LookUnderHood() : LiftHood();
        if (Is(target, "zoom_akum"))
            return Remark(LOC_GET_STRING("The battery is fastened with screws and seems to be damaged. I could unscrew it to use acid inside it..."));
        if (Is(target, "target_gaika_n")) {
            // A click with an empty hand counts as having seen the screw. TryScrew then answers
            // with its remark, as there are no pliers in hand.
            if (IsEmptyHanded())
                m_Tutorial.NextIfAt(SeeScrew);
            return TryScrew(target, m_bGaikaNRemoved, Sound::Unscrew, m_UntwistN);
        }
        if (Is(target, "target_gaika_v"))
            return TryScrew(target, m_bGaikaVRemoved, Sound::UnscrewV, m_UntwistV);
        if (Is(target, "target_zoom_2"))
            return m_Phone.Open();
        if (Is(target, "target_tele"))
            return GoTo(Screen_1_1G1, target);
        if (Is(target, "target_zoom_3"))
            return m_Mirror.Open();
        if (Is(target, "zoom3_zerkalo_target"))
            return TryMirror();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "zoom4_pliers") {
            // Only the message goes away here. The step stays at TakePliers until LookUnderHood
            // moves it on to SeeScrew.
            m_Tutorial.Hide();
            m_bPliersTaken = true;
            m_ToolBox.Finish();
            RemoveTargetObject("target_zoom_4");
        } else if (widget == "zoom_akum") {
            // The message was hidden when the last screw came out, with the step still at
            // UsePliers. Taking the battery is what leads on to OpenJournal.
            m_Tutorial.Next();
            AddTask("task_loc1_battery_p2");
            m_bZoom1Done = true;
            Remark(LOC_GET_STRING("The battery contains acid and I can use it to dissolve something..."));
            m_Battery.Finish();
        }
    }

    void LiftHood()
    {
        PlaySound(Sound::CarTrunk);
        kHood.Play();
        // From now on the target opens a close-up, so the cursor changes with it.
        ChangeTarget("target_hood", CursorKind::Zoom);
        m_bHoodOpened = true;
        m_Tutorial.Next();
    }

    void LookUnderHood()
    {
        m_Tutorial.NextIfAt(TakePliers);
        m_Battery.Open();
    }

    // Starts one screw turning. The flag passed in is set at once, while m_iGaikaTurned rises only
    // when the animation ends: during the first turn one flag is true and the count is still 0.
    // Code that asks whether a screw is out must choose between the two with care.
    void TryScrew(hxWidget& screw, bool& isRemoved, Sound sound, const TSceneAnimation& untwist)
    {
        // One screw at a time: while either turns, a click starts nothing, and a remark is left to
        // RemarkIfEmptyHanded.
        if (!Holds(kPliers) || IsUntwisting())
            return RemarkIfEmptyHanded(LOC_GET_STRING("I need to unscrew it to take battery..."));
        RemoveTargetObject(NameOf(screw));
        m_Tutorial.Hide();
        // Paired with ReturnFromWork in OnUntwistEnd, which both animations call when they end.
        PutToWork(kPliers);
        PlaySound(sound);
        isRemoved = true;
        untwist.Play();
    }

    // Runs at the end of either animation and does not need to know which. After the first screw
    // the count goes from 0 to 1, below 2, and the pliers go back into the player's hand. After
    // the second it reaches 2 and the battery comes free.
    void OnUntwistEnd()
    {
        ReturnFromWork(kPliers);
        if (++m_iGaikaTurned < kScrewCount)
            return TakeUp(kPliers, Carry::InventoryItem);

        m_Tutorial.Hide();
        // Until now the battery was a target that only drew a remark. That role has to go before
        // the same widget is registered as an object to pick up.
        RemoveTargetObject("zoom_akum");
        AddPickableObject("zoom_akum", "inventory_akum1_01", LOC_GET_PICITEM("inventory_akum1_01", "Battery with Acid"), {.particle = "Particle_akum"});
        kTerminal.Play();
        kBracket.Play();
    }

    // A single click with the rag does everything: it uses up the rag, swaps the picture, takes
    // the shard and closes this part of the scene for good. Without the rag there is only a remark
    // and nothing changes.
    void TryMirror()
    {
        if (!UseUp(kRag))
            return Remark(LOC_GET_STRING("Ah... I can't take a part of broken car mirror because it's too sharp..."));
        AddPickableObject("zoom3_zerkalo2", kMirrorShard, LOC_GET_PICITEM("inventory_mirror_1_01", "Sharp Mirror Shard "));
        m_bMirrorPicked = true;
        // The picture of the broken mirror depends on m_bMirrorPicked, so the flag is set and the
        // visuals are refreshed before that picture is picked up.
        Refresh();
        PickPickableObject("zoom3_zerkalo2");
        RemoveTargetObject("zoom3_zerkalo_target");
        RemoveTargetObject("target_zoom_3");
        m_Mirror.Finish();
        AddTask("task_loc1_zerkalo");
    }

    static bool IsPhoneDone() { return FlagOf(Screen_1_1G1, "m_bSymbolTaken"); }
    bool IsUntwisting() const { return m_UntwistN.IsPlaying() || m_UntwistV.IsPlaying(); }
    bool CanTakeShard() const { return !m_bMirrorPicked && Has(kRag); }
    bool CanUnscrew() const { return m_iGaikaTurned < kScrewCount && Has(kPliers); }
    // There is work while the hood is shut, while a screw is left and the pliers are owned, or
    // when both screws are out and the battery still lies there. With the hood open, one screw out
    // and no pliers, the answer is false.
    bool HasWorkAtHood() const { return !m_bHoodOpened || CanUnscrew() || (m_iGaikaTurned >= kScrewCount && !m_bZoom1Done); }

    // The tutorial

    void OfferTutorial()
    {
        // The question is put only on the Casual difficulty; on others the tutorial is turned off
        // without asking.
        if (GetDifficulty() != Difficulty::Casual)
            return SkipTutorial();
        GetYesNoDialog().Show(
            TDlgYN::Mode::Tutorial, "", [this] { StartTutorial(); }, [this] { SkipTutorial(); });
    }

    void StartTutorial()
    {
        GetTutorialWindow().SetEnabled(true);
        m_bTutorialStarted = true;
        m_Tutorial.Next();
        GetInventory().HudIn();
    }

    void SkipTutorial()
    {
        GetTutorialWindow().SetEnabled(false);
        Refresh();
    }

    // Polls what the tutorial needs to know about the pointer and the hand.
    void OnUpdate() override
    {
        if (!m_Tutorial.IsEnabled())
            return;
        if (hxGetMouseY() > kBarTop)
            m_Tutorial.NextIfAt(SeeScrew);
        // Repeated at each update, so the inventory is called in for as long as the message points
        // at the pliers there.
        if (m_Tutorial.IsAt(HoldPliers))
            GetInventory().HudIn();
        // Once a screw is turning or out, the lesson is learnt, and the steps must not swing back
        // when the pliers leave the hand.
        if (IsUntwisting() || m_iGaikaTurned != 0)
            return;
        // Taking the pliers leads from HoldPliers to UsePliers, and putting them down leads back.
        // Pliers in flight are not in the hand yet, so an empty hand does not count as putting
        // them down until they have landed.
        if (Holds(kPliers))
            m_Tutorial.NextIfAt(HoldPliers);
        else if (m_Tutorial.IsAt(UsePliers) && IsEmptyHanded() && !IsFlying(kPliers))
            m_Tutorial.FallBackTo(HoldPliers);
    }

    // At SeeScrew a press anywhere is enough to go on. True is returned only when the press was
    // spent on that.
    bool OnPress(TPoint /*point*/) override
    {
        if (!m_Tutorial.IsEnabled() || !m_Tutorial.IsAt(SeeScrew))
            return false;
        m_Tutorial.Next();
        return true;
    }

    void OnTargetMouseEnter(hxWidget& target) override
    {
        NoteHover(target);
        TScene::OnTargetMouseEnter(target);
    }

    void OnTargetMouseLeave(hxWidget& target) override
    {
        NoteHover(target);
        TScene::OnTargetMouseLeave(target);
    }

    // Called on entering and on leaving, so a pointer that already rests on the screw when the
    // step begins still passes it by moving off.
    void NoteHover(hxWidget& target)
    {
        if (Is(target, "target_gaika_n"))
            m_Tutorial.NextIfAt(SeeScrew);
    }

    void OnJournalOpened() override { m_Tutorial.NextIfAt(OpenJournal); }

    // The last step waits until the phone is done.
    void OnJournalClosed() override
    {
        if (!m_Tutorial.IsAt(CloseJournal))
            return;
        // Next moves to WalkOn and Hide holds its message back until OnActivate shows it.
        m_Tutorial.Next();
        m_Tutorial.Hide();
    }

    // A player who has left the pliers lying must be free to fetch them.
    bool IsTeachingPliers() const
    {
        return m_Tutorial.IsEnabled() && m_bPliersTaken && (m_Tutorial.IsAt(SeeScrew) || m_Tutorial.IsAt(HoldPliers));
    }

    // Hints

    bool MakeHint() override
    {
        // Objects ready to be picked up come first, then whatever close-up is open, and only then
        // the scene itself. An open close-up with nothing left to do gets a hint beside it.
        if (HintPickableObject())
            return true;
        if (m_Battery.IsOpen())
            return CanUnscrew() ? HintScrew() : FreeHint(kBesideCloseUp);
        if (m_Phone.IsOpen())
            return FreeHint("target_tele");
        if (m_Mirror.IsOpen() && CanTakeShard())
            return SpendHint("zoom3_zerkalo_target", LOC_GET_STRING("I could take mirror fragment using rag I found..."));
        if (m_Mirror.IsOpen() || m_ToolBox.IsOpen())
            return FreeHint(kBesideCloseUp);

        // The order follows need: the pliers come before the hood because the screws cannot be
        // turned without them, and the way on is named last.
        if (!m_bPliersTaken)
            return FreeHint("target_zoom_4");
        if (CanTakeShard())
            return FreeHint("target_zoom_3");
        if (HasWorkAtHood())
            return SpendHint("target_hood");
        if (!IsPhoneDone())
            return SpendHint("target_zoom_2");
        return FreeHint("target_screen_1_02");
    }

    // Reached while CanUnscrew holds, which goes by the count. With both flags set and the count
    // still 1, no screw is left to point at, so the hint is answered without being spent.
    bool HintScrew() const
    {
        if (m_bGaikaNRemoved && m_bGaikaVRemoved)
            return true; // the last one is still turning
        return SpendHint(m_bGaikaNRemoved ? "target_gaika_v" : "target_gaika_n");
    }

    // The phone's share is asked of its own scene, and the visited scenes are handed on with the
    // question.
    bool HasWork(VisitedScenes& visited) override
    {
        return !m_bPliersTaken || CanTakeShard() || HasWorkAtHood() || HasWorkIn(Screen_1_1G1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The keys are what saved games are read by, and other scenes look flags up by such names
        // too, so they must not follow a renamed member. Note that m_bZoom1 says the battery's
        // close-up is open, while m_bZoom1Done says the battery is taken.
        saved.Field("m_bZoom1", m_Battery.m_bOpen);
        saved.Field("m_bZoom2", m_Phone.m_bOpen);
        saved.Field("m_bZoom3", m_Mirror.m_bOpen);
        saved.Field("m_bZoom4", m_ToolBox.m_bOpen);
        saved.Field("m_bHoodOpened", m_bHoodOpened);
        saved.Field("m_iGaikaTurned", m_iGaikaTurned);
        saved.Field("m_bZoom1Done", m_bZoom1Done);
        saved.Field("m_bTutorialStarted", m_bTutorialStarted);
        saved.Field("m_iCurrentMessage", m_Tutorial.m_iCurrentMessage);
        saved.Field("m_bMirrorPicked", m_bMirrorPicked);
        saved.Field("m_bPliersTaken", m_bPliersTaken);
        saved.Field("m_bGaikaNRemoved", m_bGaikaNRemoved);
        saved.Field("m_bGaikaVRemoved", m_bGaikaVRemoved);
        // The two untwisting animations matter for more than looks: a screw's flag is saved as
        // soon as it turns, but the count and the battery depend on the animation reaching its
        // end.
        saved.Animations(kLight, kHood, kTerminal, kBracket, m_UntwistN, m_UntwistV);
    }

    bool m_bHoodOpened = false;
    bool m_bPliersTaken = false;
    bool m_bGaikaNRemoved = false; // the two screws
    bool m_bGaikaVRemoved = false;
    int m_iGaikaTurned = 0;    // how many have come right out
    bool m_bZoom1Done = false; // the battery is taken
    bool m_bMirrorPicked = false;
    bool m_bTutorialStarted = false;

    TSceneAnimation m_UntwistN{"screen\\Screen1_01\\zoom_1\\untwisting_n.xml", [this] { OnUntwistEnd(); }};
    TSceneAnimation m_UntwistV{"screen\\Screen1_01\\zoom_1\\untwisting_v.xml", [this] { OnUntwistEnd(); }};

    // The close-up is held open while a screw turns, and while the tutorial teaches the use of
    // pliers the player already has.
    TCloseUp m_Battery{*this,
                       {.layout = "screen\\Screen1_01\\zoom_1\\layout.xml",
                        .closeAction = "S11_ZOOM1_CLOSE",
                        .origin = {783, 508},
                        .clipped = true,
                        .pickables = {"zoom_akum"},
                        .task = "task_loc1_battery_p1",
                        .staysOpen = [this] { return IsUntwisting() || IsTeachingPliers(); }}};
    TCloseUp m_Phone{*this,
                     {.layout = "screen\\Screen1_01\\zoom_2\\layout.xml",
                      .closeAction = "S11_ZOOM2_CLOSE",
                      .origin = {338, 382},
                      .clipped = true,
                      .task = "task_loc1_smart_p1"}};
    TCloseUp m_Mirror{*this,
                      {.layout = "screen\\Screen1_01\\zoom_3\\layout.xml",
                       .closeAction = "S11_ZOOM3_CLOSE",
                       .origin = {507, 624},
                       .frame = ZoomFrameKind::Small,
                       .clipped = true}};
    TCloseUp m_ToolBox{*this,
                       {.layout = "screen\\Screen1_01\\zoom_4\\layout.xml",
                        .closeAction = "S11_ZOOM4_CLOSE",
                        .origin = {124, 504},
                        .frame = ZoomFrameKind::Small,
                        .clipped = true,
                        .pickables = {"zoom4_pliers"}}};

    // The first screw appears twice: at the fourth step it is only to be noticed, at the sixth the
    // pliers are to be used on it. Between them the message points at the pliers in the inventory.
    TTutorialSteps m_Tutorial{
        {"target_hood", LOC_GET_STRING("When you click on zone where cursor changes on hand you can open or take something...")},
        {"target_zoom_4", LOC_GET_STRING("The cursor changes into a magnifying glass. You can zoom in the area and examine it more closely. Click on the hood...")},
        {"zoom4_pliers", LOC_GET_STRING("When cursor changes on hand you can take the object...")},
        {"target_gaika_n", LOC_GET_STRING("The cursor changes color on zones where some item could be applied. Use pliers here...")},
        {kPliers, LOC_GET_STRING("Click on pliers to apply it on battery screws...")},
        {"target_gaika_n", LOC_GET_STRING("Use pliers here to uscrew battery...")},
        {"GAMEMENU_book", LOC_GET_STRING("Useful information is recorded in your diary and you can view it. Click on the blog...")},
        {"journal_exit3", LOC_GET_STRING("Click at the bottom to close journal...")},
        {"target_screen_1_02", LOC_GET_STRING("Click here to go to the next screen...")},
    };
};

} // namespace

SCENE_FACTORY(Screen_1_1)
