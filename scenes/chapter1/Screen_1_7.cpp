// The gates of the mansion, which open once their lock is solved. Water poured into the drain beside them floats up the
// skeleton's hand.
#include "scenes/common/Scene.h"

namespace {

// Joins two separate strands, the gates and the drain. The gates have no state here: AreGatesOpen
// reads it from the lock's scene, and the picture, the targets and the hints follow it. At the
// drain, TryDrain uses up the full pot and starts m_HandRises, whose end calls OnHandShown to
// offer the hand, and OnPicked then closes the drain for good. The first visit starts with an
// intro, and m_iCurState above 0 means that it is over.
constexpr std::string_view kEmptyPot = "inventory_flowerpot1_04_h1";
constexpr std::string_view kFullPot = "inventory_flowerpot_water1_03";
constexpr std::string_view kSymbol1 = "inventory_symbol_chp1_cnt1";
constexpr std::string_view kSymbol2 = "inventory_symbol_chp1_cnt2";
constexpr std::string_view kSymbol3 = "inventory_symbol_chp1_cnt3";

// Handed to m_Drain as its task and tested in HasWorkAtDrain, so both must use the same name.
constexpr std::string_view kDrainSeenTask = "task_loc1_stoc_p1";

constexpr TAnimationRef kLight{"screen\\screen1_07\\light.xml"};
constexpr TAnimationRef kFog{"screen\\screen1_07\\fog.xml"};
constexpr TAnimationRef kIntro{"screen\\Screen1_07\\intro.xml"};

constexpr TPoint kBesideDrain{117, 208};

class TScreen_1_7 final : public TScene {
public:
    TScreen_1_7()
        : TScene({.state = Screen_1_7, .key = 107, .layout = "screen\\Screen1_07\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen1_08", CursorKind::GoForward},
            {"target_zoom1", CursorKind::Zoom},
            {"target_zoom2", CursorKind::Zoom},
            {"target_minigame_1", CursorKind::Zoom},
            {"target_pot", CursorKind::Action},
            {"zoom2_back", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_flowerpot_water1_03", "Pot With Water"), kFullPot);
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt1", "Symbol"), kSymbol1);
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt2", "Symbol"), kSymbol2);
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt3", "Symbol"), kSymbol3);
        kLight.Loop();
        kFog.Loop();
        StartAmbience({.loop = Sound::House, .thunder = true});
        Restore();

        // Restore has to come first, as it decides whether the intro is still due. The intro takes
        // the place of the fade-in.
        if (m_iCurState == 0)
            PlayIntro({Track::CutScene_1_7, kIntro}, [this] { OnIntroEnd(); });
        else
            FadeIn();
    }

    // The intro's picture is not needed again.
    void OnRestored() override
    {
        if (IsIntroOver())
            Widget("VLOB_vorota").SetImage("");
    }

    void OnIntroEnd()
    {
        Remark(LOC_GET_STRING("Jayson! What have they done with him? There's something strange happens..."));
        AddTask("task_loc1_gluck3");
        // Lets UpdateVisuals bring the picture in line with the state after the intro, including
        // the picture that is shown only until the intro is over.
        Refresh();
    }

    void UpdateVisuals() override
    {
        // The sparkle in the drain needs both an open close-up and a drain without water, so it
        // goes once the pot is emptied.
        SparkleWhen({
            {"Particle_game_1", !AreGatesOpen()},
            {"Particle_zoom_1", !m_bZoom1Done},
            {"Particle_zoom_2", true},
            {"Particle_truba", !m_bWaterPoured && m_Drain.IsOpen()},
        });
        AllowSparkleWhen({{"Particle_hand", m_bWaterPoured}});
        ShowWhen({
            {"target_screen1_08", AreGatesOpen()},
            {"target_minigame_1", !AreGatesOpen()},
            {"open", AreGatesOpen()},
            {"close", !AreGatesOpen()},
            {"VLOB_vorota", !IsIntroOver()},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_6);
        if (Is(target, "target_minigame_1"))
            return GoTo(Screen_1_7G1, target);
        if (Is(target, "target_screen1_08"))
            return GoTo(Screen_1_8, target);
        if (Is(target, "target_zoom1"))
            return m_Drain.Open();
        if (Is(target, "target_pot"))
            return TryDrain();
        if (Is(target, "target_zoom2"))
            return m_NamePlate.Open();
        if (Is(target, "zoom2_back"))
            return Remark(LOC_GET_STRING("Verovi—that's the name Jason mentioned in his diary!."));
    }

    // The empty pot is tested first. It fills the hand, so further down it would fail UseUp and
    // then get no remark from RemarkIfEmptyHanded either.
    void TryDrain()
    {
        if (Holds(kEmptyPot, Match::Containing))
            return Remark(LOC_GET_STRING("The pot is empty. I need to fill it with water first..."));
        if (!UseUp(kFullPot, Match::Containing))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems something is inside... How can I get it?"));
        PlaySound(Sound::PourWater);
        // The water is poured once only; without its target the drain takes no second pot.
        RemoveTargetObject("target_pot");
        m_HandRises.Play();
        // From here until the hand is picked the drain counts as unfinished, though there is
        // nothing to click while the hand rises.
        m_bWaterPoured = true;
        AddTask("task_loc1_stoc_p2");
    }

    // The player may have closed the close-up meanwhile.
    void OnHandShown()
    {
        // Called when m_HandRises ends, so the hand cannot be picked while it is still moving. It
        // is added hidden if the drain is closed by then, since it would otherwise show in the
        // scene without its close-up.
        AddPickableObject("hand", "inventory_hand1_07", LOC_GET_PICITEM("inventory_hand1_07", "Hand"), {.particle = "Particle_hand", .hidden = !m_Drain.IsOpen()});
        Refresh();
    }

    // The hand is the only object this scene offers, so the name needs no check.
    void OnPicked(std::string_view /*hand*/) override
    {
        m_bHandPicked = true;
        m_bZoom1Done = true;
        RemoveTargetObject("target_zoom1");
        PlayTaskDoneSound();
        m_Drain.Finish();
    }

    static bool AreGatesOpen() { return FlagOf(Screen_1_7G1, "m_bDone"); }
    bool IsIntroOver() const { return m_iCurState > 0; }
    // Before the water is poured, an unseen drain or a full pot counts as work. A drain already
    // seen, with no full pot, gives false, so hints send the player elsewhere until the pot is
    // filled. After pouring, it stays true until the hand is taken.
    bool HasWorkAtDrain() const { return m_bWaterPoured ? !m_bHandPicked : !HasTask(kDrainSeenTask) || Has(kFullPot); }

    // Hints

    bool MakeHint() override
    {
        // Comes before HintInDrain, so a hand that has finished rising is pointed out there, and
        // the drain's own hints deal only with the time before that.
        if (HintPickableObject())
            return true;
        if (m_Drain.IsOpen())
            return HintInDrain();

        // Any one symbol is enough to send the player to the lock, ahead of the drain.
        if (Has(kSymbol1) || Has(kSymbol2) || Has(kSymbol3))
            return SpendHint("target_minigame_1", LOC_GET_STRING("I need to fix and then open the lock..."));
        if (HasWorkAtDrain())
            return FreeHint("target_zoom1");
        // The way through the open gates lies where their lock was.
        if (HasWorkIn(Screen_1_7G1) || (AreGatesOpen() && HasWorkIn(Screen_1_8)))
            return FreeHint("target_minigame_1");
        return HintNothingToDo();
    }

    bool HintInDrain() const
    {
        if (m_bWaterPoured)
            return false; // the hand is still rising
        if (Has(kFullPot))
            return SpendHint("target_pot", LOC_GET_STRING("I can use pot with water here..."));
        // Without a full pot nothing can be done in the close-up, so the hint points to a fixed
        // spot instead of a target.
        return FreeHint(kBesideDrain);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The scene behind the gates counts only once they are open, as its work cannot be reached
        // before. Screen_1_6 asks back about this scene, so visited is passed along to let the
        // search end.
        return HasWorkAtDrain() || HasWorkIn(Screen_1_7G1, visited) || HasWorkIn(Screen_1_6, visited) || (AreGatesOpen() && HasWorkIn(Screen_1_8, visited));
    }

    // State

    // The name plate is left out, and so is closed on every visit.
    void ListSaved(TSavedState& saved) override
    {
        // The close-up's open state is saved, so a game left with the drain open returns to it.
        // m_bZoom1Done is a separate fact: the drain is finished, not merely closed.
        saved.Field("m_bZoom1", m_Drain.m_bOpen);
        saved.Field("m_bHandPicked", m_bHandPicked);
        saved.Field("m_bWaterPoured", m_bWaterPoured);
        saved.Field("m_bZoom1Done", m_bZoom1Done);
        saved.Animations(m_HandRises);
    }

    // Set by TryDrain and saved. Together with m_bHandPicked it tells three stages apart: dry,
    // hand on its way or waiting, and hand taken.
    bool m_bWaterPoured = false;
    bool m_bHandPicked = false;
    bool m_bZoom1Done = false; // the drain opens no more

    // The callback uses m_Drain, which is declared further down and so built later. That works
    // because it runs when the animation ends, long after construction.
    TSceneAnimation m_HandRises{"screen\\Screen1_07\\zoom\\hand.xml", [this] { OnHandShown(); }};

    TCloseUp m_Drain{*this,
                     {.layout = "screen\\Screen1_07\\zoom\\layout.xml",
                      .closeAction = "S17_ZOOM1_CLOSE",
                      .origin = {305, 608},
                      .pickables = {"hand"},
                      .task = kDrainSeenTask}};
    TCloseUp m_NamePlate{*this,
                         {.layout = "screen\\Screen1_07\\zoom2\\layout.xml",
                          .closeAction = "S17_ZOOM2_CLOSE",
                          .origin = {270, 429}}};
};

} // namespace

SCENE_FACTORY(Screen_1_7)
