// The room of the mirror through which the way back to the real world opens. A stand takes the four parts of a
// spinning top, and the eyes of the painting lie about; once the fourth part is set and its close-up has gone, the
// mirror carries the player back to the hall of the mansion.
#include "game/GameApp.h"
#include "game/audio/GameSounds.h"
#include "game/play/Inventory.h"
#include "scenes/common/Scene.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The common beginning of the four part names. TrySetPart reads the number that follows it to find
// the slot, so the names have to keep ending in 1 to 4.
constexpr std::string_view kTopPart = "inventory_volchok_cnt";
constexpr std::string_view kAmulet = "inventory_amulet3";
// Where each slot's part shows in the room.
constexpr std::string_view kPartsInRoom[] = {"toy1", "toy3", "toy4", "toy2"};

constexpr TAnimationRef kGlint{"screen\\screen4_1\\blik.xml"};
constexpr TAnimationRef kFog{"screen\\screen4_1\\fog.xml"};
constexpr TAnimationRef kMirrorLoop{"screen\\screen4_1\\mirror_loop.xml"};
constexpr TAnimationRef kMirror{"screen\\screen4_1\\mirror.xml"};
constexpr TAnimationRef kSlots[] = {
    TAnimationRef("screen\\screen4_1\\zoom_1\\volchok0.xml"), TAnimationRef("screen\\screen4_1\\zoom_1\\volchok1.xml"),
    TAnimationRef("screen\\screen4_1\\zoom_1\\volchok2.xml"), TAnimationRef("screen\\screen4_1\\zoom_1\\volchok3.xml")};

class TScreen_4_1 final : public TScene {
public:
    TScreen_4_1()
        : TScene({.state = Screen_4_1,
                  .key = 401,
                  .layout = "screen\\Screen4_1\\layout.xml",
                  .frame = ZoomFrameKind::Large,
                  .element = "ScreenD1State"})
    {
    }

private:
    // Sets up targets, items and looping animations, then restores the saved state and acts on it.
    // The checks after Restore can leave for Screen_2_1 at once or resume a return that was
    // interrupted, so they need the saved fields in place.
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_Zoom2", CursorKind::Zoom},
            {"mirror_tr", CursorKind::Arrow},
            {"zoom_2_pwd", CursorKind::Hand},
            {"zoom_1_volchok_target", CursorKind::Action},
            {"Target_Scr405", CursorKind::GoForward},
            {"Target_Scr406", CursorKind::GoForwardLeft},
            {"jason_wait", CursorKind::Arrow},
        });
        AddPickableObject("zoom_2_eye_l", "inventory_eye_l", LOC_GET_PICITEM("inventory_eye_l", "Left Eye"));
        AddPickableObject("zoom_1_eye_r", "inventory_eye_r", LOC_GET_PICITEM("inventory_eye_r", "Right Eye"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_volchok_cnt1", "Top"), "inventory_volchok_cnt1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_volchok_cnt2", "Top"), "inventory_volchok_cnt2");
        GiveTesterItem(LOC_GET_PICITEM("inventory_volchok_cnt3", "Top"), "inventory_volchok_cnt3");
        GiveTesterItem(LOC_GET_PICITEM("inventory_volchok_cnt4", "Top"), "inventory_volchok_cnt4");
        StartAmbience(kIndoors);
        kGlint.Loop();
        kFog.Loop();
        // Started before Restore because this loop is among the saved animations: a mirror that
        // was already clicked has stopped it, and looping it afterwards would start it again.
        kMirrorLoop.Loop();
        for (const TAnimationRef slot : kSlots)
            slot.Loop();
        // ListSaved leaves this flag out, so it is cleared by hand here and set again below if the
        // restored fields call for it.
        m_bReturnOnClose = false;
        Restore();

        // Once the way back has been taken, the mirror leads on at once. While a saved game is being loaded nothing
        // is saved, so the inventory, the journal and the hint come along whole.
        if (m_iCurState == 1)
            return GetApp().SetState(Screen_2_1);
        // Saved while the stand's close-up was closing on the fourth part: the return starts now, or when the
        // close-up that came back open is closed.
        if (AreAllPartsSet()) {
            // With the close-up open, the flag hands the work to the stand's onClose; otherwise
            // nothing would be left to trigger it, so it runs directly.
            if (m_Stand.IsOpen())
                m_bReturnOnClose = true;
            else
                OnStandClosed();
        }
        AddTask("task_loc4_1");
        FadeIn();
    }

    void OnActivate() override
    {
        // The exchange sets the flag and returns its old value, so the remark comes on the first
        // activation. The flag is saved, which keeps a loaded game from repeating it.
        if (std::exchange(m_bFirstMsgShown, true))
            return;
        Remark(LOC_GET_STRING("So, that's what it's like"));
    }

    void UpdateVisuals() override
    {
        for (size_t slot = 0; slot < m_abPartSet.size(); ++slot) {
            // Slots count from 0 while the parts count from 1: inventory_volchok_cnt2 fills slot
            // 1, which is zoom_1_volchok_1 in the close-up and toy3 in the room.
            PaintWhen({{Numbered("zoom_1_volchok_", int(slot)), m_abPartSet[slot]}});
            ShowWhen({{kPartsInRoom[slot], m_abPartSet[slot]}});
        }
        // The way into the note's close-up depends on a flag of another room, read by its name as
        // a string. Renaming that flag in Screen_4_6 has to be matched here.
        ShowWhen({
            {"right_eye", !m_bREyePicked},
            {"left_eye", !m_bLEyePicked},
            {"Target_Zoom2", !FlagOf(Screen_4_6, "m_bDoorOpened")},
            {"jason_wait", Has(kAmulet)},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_4_7);
        if (Is(target, "Target_Scr405"))
            return GoTo(Screen_4_5, target);
        if (Is(target, "Target_Scr406"))
            return GoTo(Screen_4_6, target);
        if (Is(target, "Target_Zoom1"))
            return m_Stand.Open();
        if (Is(target, "Target_Zoom2"))
            return m_Note.Open();
        // The target goes away with the click, so the remark is made once.
        if (Is(target, "zoom_2_pwd")) {
            Remark(LOC_GET_STRING("It is better to memorize this number. Just in case."));
            return RemoveTargetObject("zoom_2_pwd");
        }
        if (Is(target, "mirror_tr")) {
            // The idle loop has to stop before the mirror's own animation takes its place.
            kMirrorLoop.Stop();
            kMirror.Play();
            return RemoveTargetObject("mirror_tr");
        }
        if (Is(target, "zoom_1_volchok_target"))
            return TrySetPart();
        if (Is(target, "jason_wait")) {
            GetSounds().PlaySound(Sound::VoicePhrase1);
            Remark(LOC_GET_STRING("Have you already find everything for the ritual of comeing back to real world?"));
        }
    }

    // Sets the held part into its slot. The tests run from an empty hand, through a wrong item and
    // the wait for Jason, to the part's number; the item is used up after all of them have passed,
    // so a refusal leaves it with the player.
    void TrySetPart()
    {
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("It seems something is missing here to activate portal back... But I haven't save my brother yet."));
        if (!Holds(kTopPart, Match::Containing))
            return;
        if (IsJasonStillToSave())
            return Remark(LOC_GET_STRING("I need to save Jason before going back..."));
        // Only the four parts have a slot; a number that names none is no part of this top.
        const std::string part = HeldName();
        const std::optional<int> number = NumberAfter(part, kTopPart);
        // UseUp stands last because it spends the item, and the tests before it end the expression
        // early for a missing or unknown number. A part ending in 3 passes and fills
        // m_abPartSet[2]; one ending in 5 is kept.
        if (!number || *number < 1 || *number > int(m_abPartSet.size()) || !UseUp(part))
            return;
        m_abPartSet[size_t(*number - 1)] = true;
        Refresh();
        if (!AreAllPartsSet())
            return;
        RemoveTargetObject("zoom_1_volchok_target");
        // Finish is given the next step as a callback, so the return waits for the close-up
        // instead of starting over it.
        m_Stand.Finish([this] { OnStandClosed(); });
        RemoveTargetObject("Target_Zoom1");
    }

    // When the stand's close-up has gone with all four parts set, however it was closed.
    void OnStandClosed()
    {
        // The state test makes a second call harmless: the first one has already moved m_iCurState
        // from 0 to 1.
        if (!AreAllPartsSet() || m_iCurState != 0)
            return;
        // Set before the animation starts, so that entering the room again while the state is 1
        // leads straight to Screen_2_1.
        m_iCurState = 1;
        m_BackToReality.Play();
    }

    void OnPicked(std::string_view widget) override
    {
        // Each eye is recorded in its own flag, which drives the visuals, the hints and HasWork,
        // and brings its own journal task.
        if (widget.starts_with("zoom_2_eye_l")) {
            m_bLEyePicked = true;
            AddTask("task_loc4_newspaper");
        } else if (widget.starts_with("zoom_1_eye_r")) {
            m_bREyePicked = true;
            AddTask("task_loc4_windrose");
        }
        Refresh();
    }

    int PartsSet() const { return int(std::ranges::count(m_abPartSet, true)); }
    bool AreAllPartsSet() const { return PartsSet() == int(m_abPartSet.size()); }
    // The last part waits until Jason is free.
    bool IsJasonStillToSave() const { return PartsSet() == 3 && ProgressOf(Screen_4_16) == 0; }
    // Follows the conditions of TrySetPart, but looks in the whole inventory rather than the hand,
    // so that a hint never points to a part that would be refused for Jason's sake.
    bool IsPartSettable() const { return !AreAllPartsSet() && GetInventory().HasItemContaining(kTopPart) && !IsJasonStillToSave(); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Stand.IsOpen()) {
            // The right eye lies in this close-up, so while it is still there the player is not
            // told to leave.
            if (!m_bREyePicked)
                return false;
            if (IsPartSettable())
                return SpendHint("zoom_1_volchok_target", LOC_GET_STRING("The top is missing here..."));
            // Nothing is left to do in the close-up, so the hint points beside it.
            return FreeHint(kBesideCloseUp);
        }
        if (m_Note.IsOpen())
            return m_bLEyePicked && FreeHint(kBesideCloseUp);
        // Both the right eye and the slots are reached through the stand, so one target serves for
        // either.
        if (!m_bREyePicked || IsPartSettable())
            return FreeHint("Target_Zoom1");
        if (!m_bLEyePicked)
            return FreeHint("Target_Zoom2");
        if (HasWorkIn(Screen_4_5))
            return FreeHint("Target_Scr405");
        if (HasWorkIn(Screen_4_6))
            return FreeHint("Target_Scr406");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The room's own work is tested first, and neighbours are asked only when there is none.
        // The visited scenes are handed on with each question.
        return !m_bREyePicked || IsPartSettable() || !m_bLEyePicked || HasWorkIn(Screen_4_5, visited) || HasWorkIn(Screen_4_6, visited) || HasWorkIn(Screen_4_7, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The strings are the names used for saving and need not match the members: m_bVolchok
        // holds m_abPartSet. The glint, the fog and the slot animations are absent because OnEnter
        // loops them on each entry.
        saved.Field("m_bZoom1", m_Stand.m_bOpen);
        saved.Field("m_bZoom2", m_Note.m_bOpen);
        saved.Fields("m_bVolchok", m_abPartSet);
        saved.Field("m_bLEyePicked", m_bLEyePicked);
        saved.Field("m_bREyePicked", m_bREyePicked);
        saved.Field("m_bFirstMsgShown", m_bFirstMsgShown);
        saved.Animation("mirror_loop", kMirrorLoop);
        saved.Animation("mirror", kMirror);
        saved.Animation("back_to_reality", m_BackToReality);
    }

    std::array<bool, 4> m_abPartSet{}; // slot n - 1 holds part n
    bool m_bLEyePicked = false;
    bool m_bREyePicked = false;
    bool m_bFirstMsgShown = false;
    bool m_bReturnOnClose = false; // not saved: it follows from the fields

    TCloseUp m_Stand{*this,
                     {.layout = "screen\\Screen4_1\\zoom_1\\layout.xml",
                      .closeAction = "S41_ZOOM1_CLOSE",
                      .origin = {389, 617},
                      .frame = ZoomFrameKind::Large,
                      .clipped = true,
                      .pickables = {"zoom_1_eye_r"},
                      .onClose =
                          [this] {
                              // The flag is cleared before the call, so a later closing does
                              // nothing. In ordinary play it is false, and the callback given to
                              // Finish does the work.
                              if (std::exchange(m_bReturnOnClose, false))
                                  OnStandClosed();
                          }}};
    TCloseUp m_Note{*this,
                    {.layout = "screen\\Screen4_1\\zoom_2\\layout.xml",
                     .closeAction = "S41_ZOOM2_CLOSE",
                     .origin = {670, 670},
                     .frame = ZoomFrameKind::Small,
                     .clipped = true,
                     .pickables = {"zoom_2_eye_l"}}};
    // The function given with the animation makes the change to Screen_2_1; OnStandClosed plays it
    // once the stand has gone.
    TSceneAnimation m_BackToReality{"screen\\screen4_1\\back_to_reality.xml",
                                    [] { GetApp().SetState(GameState::Screen_2_1); }};
};

} // namespace

SCENE_FACTORY(Screen_4_1)
