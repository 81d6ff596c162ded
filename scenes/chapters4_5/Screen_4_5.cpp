// The fireplace hall. A tape lies on the mantelpiece, out of reach until a stool stands at the fireplace; the two
// locked doors open with the two keys, the right one onto the passage of the picture board and the left one down into
// the basement.
#include "engine/animation/AnimationContainer.h"
#include "scenes/common/Scene.h"

#include <utility>

namespace {

constexpr std::string_view kStool = "inventory_stool";
constexpr std::string_view kTape = "inventory_tape";
// Key 2 belongs to the right door and key 1 to the left. The right door is also number 2 in its
// close-up, click targets and saved fields, and the left one is number 3, so a swapped constant
// would not stand out.
constexpr std::string_view kKeyToTheRightDoor = "inventory_key_2";
constexpr std::string_view kKeyToTheLeftDoor = "inventory_key_1";

constexpr TAnimationRef kFlame{"screen\\screen4_5\\flame.xml"};
constexpr TAnimationRef kRightKeyTurns{"screen\\screen4_5\\zoom_2\\key.xml"};
constexpr TAnimationRef kLeftKeyTurns{"screen\\screen4_5\\zoom_3\\key.xml"};
constexpr TAnimationRef kRightDoorOpens{"screen\\screen4_5\\door_open.xml"};
constexpr TAnimationRef kLeftDoorOpens{"screen\\screen4_5\\door_open_left.xml"};

// The open door is only the last frame of its animation, which a game saved before the animation began lacks.
bool HasEverPlayed(TAnimationRef animation)
{
    // No container counts as never played, and so does a negative frame. Frame 0 already counts as
    // played, so a door caught mid-swing is not started a second time.
    const AnimationContainer* container = animation.Get();
    return container && container->GetCurrentFrame() >= 0;
}

// A door opens in two steps: the turned key sets its flag at once, and the door's animation starts
// when the lock's close-up has gone. A saved game can fall between the two, so the flag alone does
// not prove that the door has swung open.
class TScreen_4_5 final : public TScene {
public:
    TScreen_4_5()
        : TScene({.state = Screen_4_5,
                  .key = 405,
                  .layout = "screen\\Screen4_5\\layout.xml",
                  .frame = ZoomFrameKind::Large})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_Zoom2", CursorKind::Zoom},
            {"Target_Zoom3", CursorKind::Zoom},
            {"Target_Scr404", CursorKind::GoForward},
            {"Target_Scr414", CursorKind::GoForward},
            {"Target_Back", CursorKind::GoBack},
            {"zoom3_key", CursorKind::Action},
            {"zoom2_key", CursorKind::Action},
            {"Target_fireplace", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_stool", "Stool"), kStool);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key_1", "Key"), kKeyToTheLeftDoor);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key_2", "Key"), kKeyToTheRightDoor);
        AddPickableObject("zoom1_tape", kTape, LOC_GET_PICITEM("inventory_tape", "Tape"));
        // Cleared before the restore because the saved state does not carry it; the check further
        // down sets it again if it is needed.
        m_bDoorsOnClose = false;
        StartAmbience(kIndoors);
        LoopSound(Sound::Fireplace);
        // Must come before the pending check, which reads the restored door flags, the close-ups'
        // open flags and the frames of the door animations.
        Restore();
        kFlame.Loop();
        // A key was turned while the game was saved before its close-up had gone: the door opens now, or when the
        // close-up that came back open is closed.
        if (IsDoorOpeningPending()) {
            // Say the right key was turned and its close-up came back open: the flag is true and
            // the door's frame is below 0, so the opening waits for OnCloseUpClosed. With no
            // close-up open, the door starts right here.
            if (IsAnyCloseUpOpen())
                m_bDoorsOnClose = true;
            else
                OpenPendingDoors();
        }
        FadeIn();
    }

    // What is shown follows from the four story flags alone, so a restored game and a played one
    // look the same. For each door the zoom target and the way through are opposites: a click
    // reaches either the lock or the next room.
    void UpdateVisuals() override
    {
        // Its sparkles show on every difficulty.
        ShowWhen({
            {"Target_Zoom2", !m_bRightDoorOpened},
            {"Target_Zoom3", !m_bLeftDoorOpened},
            {"Target_Scr414", m_bRightDoorOpened},
            {"Target_Scr404", m_bLeftDoorOpened},
            {"stool", m_bStoolSet},
            {"tape", !m_bTapePicked},
            {"Particle_zoom_1", !m_bTapePicked},
            {"Particle_zoom_2", !m_bRightDoorOpened},
            {"Particle_zoom_3", !m_bLeftDoorOpened},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Zoom1")) {
            if (!m_bStoolSet)
                return Remark(LOC_GET_STRING("Unfortunately it’s too high for me yet."));
            return m_Mantelpiece.Open();
        }
        if (Is(target, "Target_Zoom2"))
            return m_RightLock.Open();
        if (Is(target, "Target_Zoom3"))
            return m_LeftLock.Open();
        if (Is(target, "Target_fireplace"))
            return TrySetStool();
        if (Is(target, "zoom2_key"))
            return TryRightLock();
        if (Is(target, "zoom3_key"))
            return TryLeftLock();
        if (Is(target, "Target_Scr404"))
            return GoTo(Screen_4_4, target);
        if (Is(target, "Target_Scr414"))
            return GoTo(Screen_4_14, target);
        if (Is(target, "Target_Back"))
            return GoTo(Screen_4_1);
    }

    void TrySetStool()
    {
        // If the stool cannot be used up, nothing has changed yet and the click ends without a
        // remark.
        if (!UseUp(kStool))
            return;
        m_bStoolSet = true;
        RemoveTargetObject("Target_fireplace");
        Refresh();
    }

    void TryRightLock()
    {
        // The key is spent before anything else happens, so a failed attempt leaves the lock, its
        // target and the flag as they were.
        if (!UseUp(kKeyToTheRightDoor))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The door is locked..."));
        PlaySound(Sound::KeyRotate);
        kRightKeyTurns.Play();
        RemoveTargetObject("zoom2_key");
        // The door's animation is handed over to run after the close-up instead of being played
        // here, where the close-up would still be in front. The flag below is set without waiting
        // for it, and that gap is what IsRightDoorPending looks for.
        m_RightLock.Finish([] { kRightDoorOpens.Play(); });
        m_bRightDoorOpened = true;
        Refresh();
    }

    void TryLeftLock()
    {
        if (!UseUp(kKeyToTheLeftDoor))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The door is locked..."));
        PlaySound(Sound::KeyRotate);
        kLeftKeyTurns.Play();
        // Same order as at the right lock: the flag runs ahead of the door, and IsLeftDoorPending
        // catches a game saved in between.
        m_LeftLock.Finish([] { kLeftDoorOpens.Play(); });
        m_bLeftDoorOpened = true;
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        // The tape is the one thing to pick up here, and taking it also ends the use of the
        // mantelpiece, so its zoom target goes and its close-up finishes with no follow-up
        // animation.
        if (widget != "zoom1_tape")
            return;
        m_bTapePicked = true;
        RemoveTargetObject("Target_Zoom1");
        m_Mantelpiece.Finish();
        Refresh();
    }

    // Flag true with frame -1 is pending; flag true with frame 0 or later is not; a door still
    // locked never is.
    bool IsRightDoorPending() const { return m_bRightDoorOpened && !HasEverPlayed(kRightDoorOpens); }
    bool IsLeftDoorPending() const { return m_bLeftDoorOpened && !HasEverPlayed(kLeftDoorOpens); }
    bool IsDoorOpeningPending() const { return IsRightDoorPending() || IsLeftDoorPending(); }
    // The mantelpiece counts too, since a pending door waits for whichever close-up is open, not
    // just for its own lock.
    bool IsAnyCloseUpOpen() const { return m_Mantelpiece.IsOpen() || m_RightLock.IsOpen() || m_LeftLock.IsOpen(); }

    // Two separate tests, because both doors can be pending at once. Only animations start here;
    // the door flags are already set.
    void OpenPendingDoors() const
    {
        if (IsRightDoorPending())
            kRightDoorOpens.Play();
        if (IsLeftDoorPending())
            kLeftDoorOpens.Play();
    }

    void OnCloseUpClosed()
    {
        // The exchange clears the request as it reads it, so one close serves it once. On an
        // ordinary close it is false, and the door is left to the callback given to Finish.
        if (std::exchange(m_bDoorsOnClose, false))
            OpenPendingDoors();
    }

    // Hints

    bool MakeHint() override
    {
        // The first match wins. Things to pick up come first, then the open close-up, whose branch
        // returns in each case so that no hint points at the hall behind it, and the hall itself
        // last.
        if (HintPickableObject())
            return true;
        if (m_Mantelpiece.IsOpen()) {
            // While the tape lies there the pickable hint has it; once taken, the close-up is on its way out.
            if (m_bTapePicked)
                return FreeHint(kBesideCloseUp);
            return false;
        }
        if (m_RightLock.IsOpen()) {
            // Using an item on its place goes through SpendHint, while merely showing the way goes
            // through FreeHint. Without the key there is nothing to do at the lock, so the hint
            // leads out of the close-up.
            if (IsRightKeyAtHand())
                return SpendHint("zoom2_key", LOC_GET_STRING("The key can open the door..."));
            return FreeHint(kBesideCloseUp);
        }
        if (m_LeftLock.IsOpen()) {
            if (IsLeftKeyAtHand())
                return SpendHint("zoom3_key", LOC_GET_STRING("The key can open the door..."));
            return FreeHint(kBesideCloseUp);
        }
        // The stool leads on to the tape: once it is set, this test turns false and the next one
        // true, until the tape is taken.
        if (IsStoolAtHand())
            return SpendHint("Target_fireplace", LOC_GET_STRING("The stool can help me to reach the things above..."));
        if (IsTapeWithinReach())
            return FreeHint("Target_Zoom1");
        if (IsRightKeyAtHand())
            return FreeHint("Target_Zoom2");
        if (IsLeftKeyAtHand())
            return FreeHint("Target_Zoom3");
        // An open door is hinted at only while there is work behind it, so the player is not sent
        // into a finished room.
        if (m_bLeftDoorOpened && HasWorkIn(Screen_4_4))
            return FreeHint("Target_Scr404");
        if (m_bRightDoorOpened && HasWorkIn(Screen_4_14))
            return FreeHint("Target_Scr414");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The room's own work is tested first, and the neighbours are asked only if there is none.
        // Rooms behind a locked door do not count; a key at hand for that door does. The same
        // visited set is passed on to each neighbour.
        return IsStoolAtHand() || IsTapeWithinReach() || IsRightKeyAtHand() || IsLeftKeyAtHand() || (m_bLeftDoorOpened && HasWorkIn(Screen_4_4, visited)) || (m_bRightDoorOpened && HasWorkIn(Screen_4_14, visited)) || HasWorkIn(Screen_4_1, visited);
    }

    // These four tests serve both MakeHint and HasWork, which keeps the hints in step with the
    // answer given to other rooms. Each turns false once its step is done, whatever the inventory
    // holds.
    bool IsStoolAtHand() const { return !m_bStoolSet && Has(kStool); }
    bool IsTapeWithinReach() const { return m_bStoolSet && !m_bTapePicked; }
    bool IsRightKeyAtHand() const { return !m_bRightDoorOpened && Has(kKeyToTheRightDoor); }
    bool IsLeftKeyAtHand() const { return !m_bLeftDoorOpened && Has(kKeyToTheLeftDoor); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The open flags are saved so that a close-up can come back open, which OnEnter then takes
        // into account. The names are the keys of the saved fields and must stay the same for
        // existing saved games.
        saved.Field("m_bZoom1", m_Mantelpiece.m_bOpen);
        saved.Field("m_bZoom2", m_RightLock.m_bOpen);
        saved.Field("m_bZoom3", m_LeftLock.m_bOpen);
        saved.Field("m_bDoor2Opened", m_bRightDoorOpened);
        saved.Field("m_bDoor3Opened", m_bLeftDoorOpened);
        saved.Field("m_bStoolSet", m_bStoolSet);
        saved.Field("m_bTapePicked", m_bTapePicked);
        // The doors' frames must be saved, as HasEverPlayed judges by them after a restore. The
        // flame is left out because OnEnter starts it anew.
        saved.Animations(kRightDoorOpens, kLeftDoorOpens);
    }

    bool m_bRightDoorOpened = false; // towards the picture board
    bool m_bLeftDoorOpened = false;  // down into the basement
    bool m_bStoolSet = false;
    bool m_bTapePicked = false;
    bool m_bDoorsOnClose = false; // not saved: it follows from the fields and the doors' animations

    // The pickable named here must match the widget registered in OnEnter and tested in OnPicked.
    // All three close-ups report their closing to the same method, since any of them may be the
    // one a pending door waits for.
    TCloseUp m_Mantelpiece{*this,
                           {.layout = "screen\\Screen4_5\\zoom_1\\layout.xml",
                            .closeAction = "S45_ZOOM1_CLOSE",
                            .origin = {442, 85},
                            .frame = ZoomFrameKind::Small,
                            .clipped = true,
                            .pickables = {"zoom1_tape"},
                            .onClose = [this] { OnCloseUpClosed(); }}};
    TCloseUp m_RightLock{*this,
                         {.layout = "screen\\Screen4_5\\zoom_2\\layout.xml",
                          .closeAction = "S45_ZOOM2_CLOSE",
                          .origin = {795, 343},
                          .frame = ZoomFrameKind::Small,
                          .clipped = true,
                          .onClose = [this] { OnCloseUpClosed(); }}};
    TCloseUp m_LeftLock{*this,
                        {.layout = "screen\\Screen4_5\\zoom_3\\layout.xml",
                         .closeAction = "S45_ZOOM3_CLOSE",
                         .origin = {259, 351},
                         .frame = ZoomFrameKind::Small,
                         .clipped = true,
                         .onClose = [this] { OnCloseUpClosed(); }}};
};

} // namespace

SCENE_FACTORY(Screen_4_5)
