// The burning well. Jason calls from behind its door; a hose and a valve on the pipe beside it put the fire out, and
// then the door opens onto the mirror room below.
#include "scenes/common/Scene.h"

#include <utility>

namespace {

constexpr std::string_view kHose = "inventory_hose";
constexpr std::string_view kValve = "inventory_valve";

constexpr TAnimationRef kFire{"screen\\Screen4_11\\fire_in_well.xml"};
constexpr TAnimationRef kFireOff{"screen\\Screen4_11\\fire_off.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\screen4_11\\open.xml"};
constexpr TAnimationRef kHoseFixed{"screen\\screen4_11\\zoom1\\use_hose.xml"};
constexpr TAnimationRef kValveFixed{"screen\\screen4_11\\zoom1\\use_valve.xml"};

class TScreen_4_11 final : public TScene {
public:
    TScreen_4_11()
        : TScene({.state = Screen_4_11, .key = 411, .layout = "screen\\Screen4_11\\layout.xml"})
    {
    }

private:
    // Prepares the room, restores it, and then settles whether the fire still has to go out. That
    // question is answered from the restored flags and the fire's animation, so it cannot be asked
    // before Restore.
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_4_11g1", CursorKind::Action},
            {"target_zoom1", CursorKind::Zoom},
            {"zoom1_target_hose", CursorKind::Action},
            {"zoom1_target_valve", CursorKind::Action},
        });
        // Not among the saved fields, so a value from an earlier visit has to be cleared here.
        m_bFireOutOnClose = false;
        StartAmbience(kOutdoors);
        // Started before Restore, which brings back the saved animations. Looped afterwards, a
        // fire already put out would burn again, and with both parts fixed IsFireOutPending would
        // take it for unfinished work.
        kFire.Loop();
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_hose", "Hose"), kHose);
        GiveTesterItem(LOC_GET_PICITEM("inventory_valve", "Valve"), kValve);
        // The game was saved while the pipe's close-up was closing on the work done: the fire goes out now, or
        // when the close-up that came back open is closed.
        if (IsFireOutPending()) {
            // An open close-up leaves the work to its onClose, so the fire does not go out behind
            // it.
            if (m_Pipe.IsOpen())
                m_bFireOutOnClose = true;
            else
                PutFireOut();
        }
        FadeIn();
    }

    void UpdateVisuals() override { ShowWhen({{"crane", m_bValveUsed}, {"hose", m_bHoseUsed}}); }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_4_10);
        if (Is(target, "target_4_11g1"))
            return TryDoor(target);
        if (Is(target, "target_zoom1"))
            return m_Pipe.Open();
        if (Is(target, "zoom1_target_hose"))
            return TryHose();
        if (Is(target, "zoom1_target_valve"))
            return TryValve();
    }

    // The door answers in three stages: a remark until hose and valve are both fixed, then one
    // click that opens it, then a click that goes through to Screen_4_16.
    void TryDoor(hxWidget& door)
    {
        if (!AreBothFixed())
            return Remark(LOC_GET_STRING("Jason! Jason, are you there? What? Yes, I see, here is a fire. Wait for a minute, I'll extinguish it to take you out of there!"));
        if (m_bDoorOpened)
            return GoTo(Screen_4_16, door);
        // The cursor changes together with the flag, since the next click leads on instead of
        // opening.
        ChangeTarget("target_4_11g1", CursorKind::GoForward);
        kDoorOpens.Play();
        m_bDoorOpened = true;
    }

    void TryHose()
    {
        // UseUp fails for an empty hand and for a wrong item alike; the remark is made for the
        // empty hand alone.
        if (!UseUp(kHose))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I need to attach a hose here. Then it will be possible to send the stream of water to fire."));
        // With the target gone, a second hose cannot be asked for.
        RemoveTargetObject("zoom1_target_hose");
        kHoseFixed.Play();
        m_bHoseUsed = true;
        OnPartFixed();
    }

    void TryValve()
    {
        if (!UseUp(kValve))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The serve of water is impossible without valve."));
        RemoveTargetObject("zoom1_target_valve");
        kValveFixed.Play();
        m_bValveUsed = true;
        OnPartFixed();
    }

    // Shared by the hose and the valve, which may be fixed in either order; whichever comes second
    // closes the pipe's view and sends the fire out.
    void OnPartFixed()
    {
        Refresh();
        if (!AreBothFixed())
            return;
        m_Pipe.Finish([this] { PutFireOut(); });
        // The pipe has nothing more to offer, so the way into its close-up is taken away.
        RemoveTargetObject("target_zoom1");
    }

    // Once, when the close-up has gone.
    void PutFireOut()
    {
        // Stopping kFire below makes this test fail from then on, so a second call changes
        // nothing.
        if (!IsFireOutPending())
            return;
        kFire.Stop();
        kFireOff.Play();
        // A door that was opened in the meantime keeps its way on.
        ChangeTarget("target_4_11g1", m_bDoorOpened ? CursorKind::GoForward : CursorKind::Hand);
    }

    bool AreBothFixed() const { return m_bHoseUsed && m_bValveUsed; }
    // The burning fire is the only record of it.
    bool IsFireOutPending() const { return AreBothFixed() && kFire.IsPlaying(); }
    // A part counts while it is in the inventory and its place is still empty, so a hose already
    // fixed raises no hint.
    bool IsPartAtHand() const { return (!m_bHoseUsed && Has(kHose)) || (!m_bValveUsed && Has(kValve)); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // Inside the close-up the hint names the place for a part the player has, the hose before
        // the valve; with neither at hand it points beside the view.
        if (m_Pipe.IsOpen()) {
            if (!m_bHoseUsed && Has(kHose))
                return SpendHint("zoom1_target_hose", LOC_GET_STRING("The hose can be used here..."));
            if (!m_bValveUsed && Has(kValve))
                return SpendHint("zoom1_target_valve", LOC_GET_STRING("The valve can be used here..."));
            return FreeHint(kBesideCloseUp);
        }
        if (IsPartAtHand())
            return FreeHint("target_zoom1");
        // The door is suggested once the pipe is done and there is work behind it, whether or not
        // it has been opened yet.
        if (AreBothFixed() && HasWorkIn(Screen_4_16))
            return FreeHint("target_4_11g1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // Screen_4_10 asks this room in its own HasWork, so the question can come back round; the
        // visited scenes are passed along for that reason. The room behind the door counts only
        // when the pipe is done.
        return IsPartAtHand() || (AreBothFixed() && HasWorkIn(Screen_4_16, visited)) || HasWorkIn(Screen_4_10, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Pipe.m_bOpen);
        saved.Field("m_bHoseUsed", m_bHoseUsed);
        saved.Field("m_bValveUsed", m_bValveUsed);
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        // The fire has to stay in this list, because its playing state is what IsFireOutPending
        // reads after loading.
        saved.Animations(kFire, kFireOff, kDoorOpens, kHoseFixed, kValveFixed);
    }

    bool m_bHoseUsed = false;
    bool m_bValveUsed = false;
    bool m_bDoorOpened = false;
    bool m_bFireOutOnClose = false; // not saved: it follows from the fields and the fire

    TCloseUp m_Pipe{*this,
                    {.layout = "screen\\Screen4_11\\zoom1\\layout.xml",
                     .closeAction = "S411_ZOOM1_CLOSE",
                     .origin = {77, 314},
                     .clipped = true,
                     .onClose =
                         [this] {
                             // Acts only when OnEnter has set the flag; in ordinary play the
                             // callback given to Finish puts the fire out.
                             if (std::exchange(m_bFireOutOnClose, false))
                                 PutFireOut();
                         }}};
};

} // namespace

SCENE_FACTORY(Screen_4_11)
