// The yard before the mansion, whose door leads to the skull puzzle and then to chapter 2. Under the rose bush lies half
// of a letter; mended, it gives up a wolf coin.
#include "game/audio/Voice.h"
#include "scenes/common/Scene.h"

namespace {

constexpr std::string_view kCultivator = "inventory_kultivator1_13";
constexpr std::string_view kHalfPage = "inventory_note1_05g1";
constexpr std::string_view kTape = "inventory_tape1_13z1";

// Nothing has to follow the end of these five, so plain constants do. The bat, the shot and the
// taping are members instead, because each of them calls a method when it ends.
constexpr TAnimationRef kFog{"screen\\screen1_08\\fog.xml"};
constexpr TAnimationRef kLight{"screen\\screen1_08\\loght.xml"};
constexpr TAnimationRef kRaking{"screen\\Screen1_08\\zoom_1\\kultivator.xml"};
constexpr TAnimationRef kPageLaid{"screen\\Screen1_08\\zoom_1\\paper.xml"};
constexpr TAnimationRef kLetterLifted{"screen\\Screen1_08\\zoom_1\\end.xml"};

// The progress of 2_14G1 once its wolf coin has been taken.
constexpr int kLastCoinTaken = 2;

// The rose bush is worked in a fixed order, with one flag for each step: m_bCultivatorUsed,
// m_bNoteUsed, m_bTapeUsed, m_bLetterClicked, m_bWolfCoinTaken. Nothing here clears a flag once it
// is set. The remarks, the hints, HasWork and MayLeaveGrounds all work from these flags, so a new
// step needs its own flag, a place in the order and a line in ListSaved.
class TScreen_1_8 final : public TScene {
public:
    TScreen_1_8()
        : TScene({.state = Screen_1_8, .key = 108, .layout = "screen\\Screen1_08\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // The letter is not listed, since "zoom1_letter" becomes a target only when the taping
        // ends.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen1_10", CursorKind::GoForwardLeft},
            {"target_screen1_09", CursorKind::GoForwardRight},
            {"target_minigame_1", CursorKind::Zoom},
            {"target_zoom_1", CursorKind::Zoom},
            {"zoom1_target_flowers", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull1_06h1", "Skull"), "inventory_skull1_06h1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull2_1_13", "Skull"), "inventory_skull2_1_13");
        GiveTesterItem(LOC_GET_PICITEM("inventory_skull_g1_11", "Skull"), "inventory_skull_g1_11");
        GiveTesterItem(LOC_GET_PICITEM("inventory_note1_05g1", "Note"), kHalfPage);
        GiveTesterItem(LOC_GET_PICITEM("inventory_tape1_13z1", "Tape"), kTape);
        GiveTesterItem(LOC_GET_PICITEM("inventory_kultivator1_13", "Cultivator"), kCultivator);
        StartAmbience(kOutdoors);
        Restore();

        // The flag belongs to the puzzle scene, so it is looked up on each entry. From then on the
        // same target leads into the mansion instead of to the puzzle, and its cursor has to say
        // so.
        if (IsDoorOpen())
            ChangeTarget("target_minigame_1", CursorKind::GoForwardRight);
        kFog.Loop();
        kLight.Loop();
        FadeIn();
    }

    // A bat that was left in mid-flight has gone.
    void OnRestored() override
    {
        // Sets the same flag as OnBatEnd, so that UpdateVisuals hides "bat_domknyazya". OnActivate
        // will not send the bat off again, because m_bBatStarted was set when it first flew.
        if (!m_Bat.IsPlaying())
            return;
        m_Bat.Stop();
        m_bBatPlayed = true;
    }

    // Both events happen once in a game: their flags are set at the start of the animation, not at
    // its end, and are saved. The shot waits for the first activation after chapter 2 has begun.
    void OnActivate() override
    {
        if (!m_bBatStarted) {
            m_Bat.Play();
            m_bBatStarted = true;
        }
        if (!m_bShotStarted && HasChapter2Begun()) {
            AddTask("task_loc2_5_p1");
            PlaySound(Sound::Shots);
            m_Shot.Play();
            m_bShotStarted = true;
        }
    }

    void OnBatEnd()
    {
        m_bBatPlayed = true;
        Refresh();
    }

    static void OnShotEnd() { Remark(LOC_GET_STRING("Gun shot! Faster there!")); }

    void UpdateVisuals() override
    {
        SparkleWhen({
            {"Particle_zoom_1", false},
            {"Particle_zoom_2", false},
            {"zoom1_Particle_list", m_RoseBush.IsOpen() && !m_bTapeUsed},
            {"Particle_goright", HasWorkIn(Screen_1_9)},
        });
        ShowWhen({
            {"open_door", IsDoorOpen()},
            {"door_open_left", FlagOf(Screen_1_10, "m_bDoorBroken")},
            {"bat_domknyazya", !m_bBatPlayed},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back")) {
            if (!MayLeaveGrounds())
                return Remark(LOC_GET_STRING("I have not find Jason jet. It's too early to leave the mansion for me."));
            return GoTo(Screen_1_7);
        }
        if (Is(target, "target_screen1_10"))
            return GoTo(Screen_1_10, target);
        if (Is(target, "target_screen1_09"))
            return GoTo(Screen_1_9, target);
        if (Is(target, "target_minigame_1"))
            return GoTo(IsDoorOpen() ? Screen_2_1 : Screen_1_8G1, target);
        if (Is(target, "target_zoom_1"))
            return m_RoseBush.Open();
        // Empty hands only get a remark; a held item is tried on the bush.
        if (Is(target, "zoom1_target_flowers"))
            return IsEmptyHanded() ? DescribeRoseBush() : TryRoseBush();
        if (Is(target, "zoom1_letter"))
            return LiftLetter();
    }

    // The flags are tested in the order of the steps, so the first step not yet done picks the
    // remark. With the bush raked and no page laid, for example, it is the one about the half
    // page.
    void DescribeRoseBush() const
    {
        if (!m_bCultivatorUsed)
            return Remark(LOC_GET_STRING("Uh... The rose is prickly..."));
        if (!m_bNoteUsed)
            return Remark(LOC_GET_STRING("There's only half of the page... I need to find the second one..."));
        if (!m_bTapeUsed)
            return Remark(LOC_GET_STRING("The page needs to be taped to read..."));
        Remark(LOC_GET_STRING("Poor Jayson, it seems he is captured by harrowlins..."));
    }

    // The flag of the step before stands ahead of UseUp, so an item is not spent too early. If the
    // half page is held before the raking, m_bCultivatorUsed is false, UseUp(kHalfPage) is not
    // reached, and the click only refreshes the scene.
    void TryRoseBush()
    {
        if (UseUp(kCultivator)) {
            kRaking.Play();
            m_bCultivatorUsed = true;
        } else if (m_bCultivatorUsed && UseUp(kHalfPage)) {
            kPageLaid.Play();
            m_bNoteUsed = true;
        } else if (m_bNoteUsed && UseUp(kTape)) {
            m_Taping.Play();
            // Set as the taping starts, so the letter's sparkle goes out at once. The letter can
            // be clicked only after OnTapeEnd.
            m_bTapeUsed = true;
            AddTask("task_loc1_letter");
        }
        Refresh();
    }

    void OnTapeEnd()
    {
        ReadLetter();
        AddTargetObject("zoom1_letter", CursorKind::Arrow);
    }

    // Called when the taping ends and whenever the close-up opens. The test matters for the second
    // case: before the taping, opening the bush stays silent.
    void ReadLetter() const
    {
        if (m_bTapeUsed)
            GetVoice().Play("letter_1");
    }

    // The coin becomes pickable only now, and the letter stops being a target, so a second click
    // cannot add the coin again.
    void LiftLetter()
    {
        m_bLetterClicked = true;
        kLetterLifted.Play();
        AddPickableObject("zoom1_wolf2", "inventory_wolf2_1_08z1", LOC_GET_PICITEM("inventory_wolf2_1_08z1", "Wolf Coin"));
        RemoveTargetObject("zoom1_letter");
    }

    // The item's name can be ignored, as the coin is the only thing this scene makes pickable. The
    // bush has nothing more to give, so its target goes too.
    void OnPicked(std::string_view /*coin*/) override
    {
        m_bWolfCoinTaken = true;
        m_RoseBush.Finish();
        RemoveTargetObject("target_zoom_1");
    }

    // Chapter 2 keeps the player in until its wolf coin and this one are found. This one needs the half-page, so whoever
    // has left that lying outside may fetch it.
    bool MayLeaveGrounds() const
    {
        const bool hasBothCoins = m_bWolfCoinTaken && ProgressOf(Screen_2_14G1) >= kLastCoinTaken;
        const bool lacksHalfPage = !m_bNoteUsed && !Has(kHalfPage);
        // Say chapter 2 has begun, this coin is taken, the page was laid, and 2_14G1 stands at 1.
        // Then 1 >= 2 fails, the half page is not lacking, and the player must stay. At 2 the way
        // is free.
        return !HasChapter2Begun() || hasBothCoins || lacksHalfPage;
    }

    static bool IsDoorOpen() { return FlagOf(Screen_1_8G1, "m_bDone"); }
    // Each of these five asks that its own step is undone and, after the first, that the one
    // before is done. As the flags are set in order, at most one of them holds at a time.
    bool CanRake() const { return !m_bCultivatorUsed && Has(kCultivator); }
    bool CanLayPage() const { return m_bCultivatorUsed && !m_bNoteUsed && Has(kHalfPage); }
    bool CanTape() const { return m_bNoteUsed && !m_bTapeUsed && Has(kTape); }
    bool CanLiftLetter() const { return m_bTapeUsed && !m_bLetterClicked; }
    bool CanTakeCoin() const { return m_bLetterClicked && !m_bWolfCoinTaken; }
    bool HasWorkAtRoseBush() const { return CanRake() || CanLayPage() || CanTape() || CanLiftLetter() || CanTakeCoin(); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_RoseBush.IsOpen())
            return HintInRoseBush();

        // The bush comes first, then the door, and the side scenes last. The first place with work
        // gets the hint.
        if (HasWorkAtRoseBush())
            return FreeHint("target_zoom_1");
        if (!IsDoorOpen() && HasWorkIn(Screen_1_8G1))
            return SpendHint("target_minigame_1");
        if (IsDoorOpen() && HasWorkIn(Screen_2_1))
            return FreeHint("target_screen2_01"); // a mark, not a target
        if (HasWorkIn(Screen_1_10))
            return FreeHint("target_screen1_10");
        if (HasWorkIn(Screen_1_9))
            return FreeHint("target_screen1_09");
        return HintNothingToDo();
    }

    bool HintInRoseBush() const
    {
        if (CanRake())
            return SpendHint("zoom1_target_flowers", LOC_GET_STRING("I need to use cultivator here..."));
        if (CanLayPage())
            return SpendHint("zoom1_target_flowers", LOC_GET_STRING("I need to set found note here..."));
        if (CanTape())
            return SpendHint("zoom1_target_flowers", LOC_GET_STRING("I need to use tape to glue parts..."));
        if (CanLiftLetter())
            return SpendHint("zoom1_letter", LOC_GET_STRING("I need to take letter..."));
        // True without pointing at anything: the hint counts as dealt with.
        if (CanTakeCoin())
            return true; // it is still coming into view
        return FreeHint(kBesideCloseUp);
    }

    // The mansion is searched afresh, whatever has been visited.
    bool HasWork(VisitedScenes& visited) override
    {
        // The door is judged as a click on it would act: the mansion if it is open, otherwise the
        // puzzle. Work in Screen_1_7 counts only while the player may go there; otherwise this
        // would promise work behind a way that "target_back" refuses.
        return HasWorkAtRoseBush() || (IsDoorOpen() ? HasWorkIn(Screen_2_1) : HasWorkIn(Screen_1_8G1, visited)) || HasWorkIn(Screen_1_10, visited) || HasWorkIn(Screen_1_9, visited) || (MayLeaveGrounds() && HasWorkIn(Screen_1_7, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // Scenes look up each other's flags by such strings, as IsDoorOpen does with "m_bDone", so
        // a name cannot be changed here alone.
        saved.Field("m_bZoom1", m_RoseBush.m_bOpen);
        saved.Field("m_bBatStarted", m_bBatStarted);
        saved.Field("m_bBatPlayed", m_bBatPlayed);
        saved.Field("m_bCultivatorUsed", m_bCultivatorUsed);
        saved.Field("m_bNoteUsed", m_bNoteUsed);
        saved.Field("m_bTapeUsed", m_bTapeUsed);
        saved.Field("m_bWolfCoinTaken", m_bWolfCoinTaken);
        saved.Field("m_bLetterClicked", m_bLetterClicked);
        saved.Field("m_bShotStarted", m_bShotStarted);
        // The fog and the light are left out, because OnEnter starts their loops anew.
        saved.Animations(m_Bat, kRaking, kPageLaid, m_Taping, kLetterLifted, m_Shot);
    }

    // Two flags, because the flight takes time: the first prevents a second flight, the second
    // hides the bat once it is over.
    bool m_bBatStarted = false;
    bool m_bBatPlayed = false;
    bool m_bShotStarted = false;
    bool m_bCultivatorUsed = false;
    bool m_bNoteUsed = false;
    bool m_bTapeUsed = false;
    bool m_bLetterClicked = false;
    bool m_bWolfCoinTaken = false;

    TSceneAnimation m_Bat{"screen\\Screen1_08\\bat.xml", [this] { OnBatEnd(); }};
    TSceneAnimation m_Shot{"screen\\Screen1_08\\shot.xml", [] { OnShotEnd(); }};
    TSceneAnimation m_Taping{"screen\\Screen1_08\\zoom_1\\tape.xml", [this] { OnTapeEnd(); }};

    // The close-up stays open during the taping because OnTapeEnd starts the voice, and onClose is
    // what stops it. If it closed earlier, the letter would be read out over the yard.
    TCloseUp m_RoseBush{*this,
                        {.layout = "screen\\Screen1_08\\zoom_1\\layout.xml",
                         .closeAction = "S18_ZOOM1_CLOSE",
                         .origin = {493, 522},
                         .pickables = {"zoom1_wolf2"},
                         .onOpen = [this] { ReadLetter(); },
                         .onClose = [] { GetVoice().Stop(); },
                         .staysOpen = [this] { return m_Taping.IsPlaying(); }}};
};

} // namespace

SCENE_FACTORY(Screen_1_8)
