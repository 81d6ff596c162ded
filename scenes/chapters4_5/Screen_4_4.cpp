// The basement below the fireplace hall, the hub of the skull tower, the zodiac lock and the table. Behind the vent in
// the wall lies a blade without a handle: the screwdriver opens the vent, and tape on the blade makes the knife. Once
// the zodiac lock is open, the door on to the workshop opens too.
#include "game/play/ZoomScreenFrame.h"
#include "scenes/common/Scene.h"

namespace {

// Runs a hub room whose own task is the vent, with ways on to three puzzle scenes, a next room and
// the room before. In the vent both screws come out, the tape turns the blade into a knife, and
// the knife is picked up, each stage kept in a flag. The state of the neighbouring puzzles is not
// copied but asked for through ProgressOf whenever the visuals are worked out. The exception is
// the door, which OnActivate opens once and remembers in a flag of its own.
constexpr std::string_view kScrewdriver = "inventory_screwdriver";
constexpr std::string_view kTape = "inventory_tape";

constexpr TAnimationRef kFlame{"screen\\Screen4_4\\flame.xml"};
constexpr TAnimationRef kLight{"screen\\Screen4_4\\zoom_1\\light.xml"};
constexpr TAnimationRef kVentOpens{"screen\\Screen4_4\\zoom_1\\vent_open.xml"};
constexpr TAnimationRef kKnifeMade{"screen\\Screen4_4\\zoom_1\\knife.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\Screen4_4\\door_open.xml"};

class TScreen_4_4 final : public TScene {
public:
    TScreen_4_4()
        : TScene({.state = Screen_4_4,
                  .key = 404,
                  .layout = "screen\\Screen4_4\\layout.xml",
                  .parent = Screen_4_5,
                  .frame = ZoomFrameKind::Large})
    {
    }

    bool CanGoBack() const override { return true; }

private:
    void OnEnter() override
    {
        // The big frame, loaded beside the small one, clips the room's layer 10, although no close-up of this room
        // opens in it.
        GetZoomFrame(ZoomFrameKind::Large).SetScrollLayer(10);
        // Target_NextRoom is missing here on purpose of order: OnActivate adds it together with
        // the opening of the door.
        AddTargets({
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_404H1", CursorKind::Zoom},
            {"Target_404G1", CursorKind::Zoom},
            {"Target_404G2", CursorKind::Zoom},
            {"zoom_1_screw1", CursorKind::Action},
            {"zoom_1_screw2", CursorKind::Action},
            {"zoom_1_knife_1", CursorKind::Action},
            {"Target_Back", CursorKind::GoBack},
        });
        AddPickableObject("zoom_1_knife_2", "inventory_knife", LOC_GET_PICITEM("inventory_knife", "Knife"));
        GiveTesterItem(LOC_GET_PICITEM("inventory_screwdriver", "Screwdriver"), kScrewdriver);
        GiveTesterItem(LOC_GET_PICITEM("inventory_tape", "Tape"), kTape);
        StartAmbience(kIndoors);
        m_AmbientSounds.AddSound(Sound::ClockChime, 60, 120);
        m_AmbientSounds.Start();
        LoopSound(Sound::Clock);
        Restore();
        kFlame.Loop();
        kLight.Loop();
        FadeIn();
    }

    // The door opens on the first arrival after the zodiac lock was solved, once the room can be seen.
    void OnActivate() override
    {
        // The saved flag keeps the door from opening a second time on later arrivals. A lock at
        // progress 1 already looks open in UpdateVisuals, but the door waits for 2.
        if (m_bBasementDoorOpened || ProgressOf(Screen_4_4G2) < 2)
            return;
        AddTargetObject("Target_NextRoom", CursorKind::GoForward);
        kDoorOpens.Play();
        m_bBasementDoorOpened = true;
        Refresh();
    }

    void UpdateVisuals() override
    {
        // Each puzzle has its own last step, so the limits differ: the table is done with at 1,
        // the tower at 2, the lock at 3. At lock progress 2, for example, zodiac_open is shown and
        // the door may open, yet the lock's target and sparkle remain until 3.
        const int tower = ProgressOf(Screen_4_4G1);
        const int lock = ProgressOf(Screen_4_4G2);
        const int table = ProgressOf(Screen_4_4H1);
        SparkleWhen({
            {"Particle_zoom_1", !m_bKnifeTaken},
            {"Particle_404H1", table < 1},
            {"Particle_404G1", tower < 2},
            {"Particle_404G2", lock < 3},
        });
        ShowWhen({
            {"zodiac_open", lock >= 1},
            {"zodiac", lock < 1},
            {"Target_404H1", table < 1},
            {"Target_404G1", tower < 2},
            {"Target_404G2", lock < 3},
            {"Target_NextRoom", m_bBasementDoorOpened},
            {"vent_open", AreScrewsOut()},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "zoom_1_knife_1"))
            return TryBlade();
        if (Is(target, "zoom_1_screw1"))
            return TryScrew(m_bUnscrew1, m_Screw1);
        if (Is(target, "zoom_1_screw2"))
            return TryScrew(m_bUnscrew2, m_Screw2);
        if (Is(target, "Target_NextRoom"))
            return GoTo(Screen_4_15, target);
        if (Is(target, "Target_Zoom1"))
            return m_Vent.Open();
        if (Is(target, "Target_404H1"))
            return GoTo(Screen_4_4H1, target);
        if (Is(target, "Target_Back"))
            return GoTo(Screen_4_5);
        if (Is(target, "Target_404G1"))
            return GoTo(Screen_4_4G1, target);
        if (Is(target, "Target_404G2"))
            return GoTo(Screen_4_4G2, target);
    }

    // The tape stays in the inventory: the lathe needs it as well.
    void TryBlade()
    {
        // Holds is asked here, while the hints ask Has: owning the tape is enough for a hint, but
        // the click needs it in use. Without it nothing changes.
        if (!Holds(kTape))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Oh... The knife has got very sharp razor and no handle. I can't take it..."));
        LetGo();
        kKnifeMade.Play();
        RemoveTargetObject("zoom_1_knife_1");
        m_bKnifeMade = true;
        Refresh();
    }

    // Serves both screws, which may come out in either order. The caller passes the flag and the
    // animation as a pair, and they must belong to the same screw.
    void TryScrew(bool& unscrewed, const TSceneAnimation& unscrewing)
    {
        if (!Holds(kScrewdriver))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I think I should unscrew screw-bolts..."));
        LetGo();
        // The flag is set before the animation plays because the animation's callback, OnScrewOut,
        // counts the screws by these flags. The refresh is left to that callback too.
        unscrewed = true;
        unscrewing.Play();
    }

    // After the first screw the screwdriver is back in the hand for the second; after the second it is done with.
    void OnScrewOut()
    {
        // Whichever screw is first, one flag is still false here, so the screwdriver is taken up
        // again. With the second both are true: the screwdriver leaves the inventory and the vent
        // opens.
        if (AreScrewsOut()) {
            RemoveItem(kScrewdriver);
            kVentOpens.Play();
        } else {
            TakeUp(kScrewdriver, Carry::InventoryItem);
        }
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != "zoom_1_knife_2")
            return;
        // The vent is finished with once the knife is taken, so its close-up and the target that
        // leads to it go together.
        m_Vent.Finish();
        RemoveTargetObject("Target_Zoom1");
        m_bKnifeTaken = true;
        Refresh();
    }

    bool AreScrewsOut() const { return m_bUnscrew1 && m_bUnscrew2; }
    // Without the screwdriver the screws are no work, just as the blade is none without the tape;
    // the room then stops sending the player to the vent until the tool is found.
    bool IsScrewdriverWanted() const { return (!m_bUnscrew1 || !m_bUnscrew2) && Has(kScrewdriver); }
    // Only once the vent is open can the tape reach the blade.
    bool IsTapeWanted() const { return AreScrewsOut() && !m_bKnifeMade && Has(kTape); }
    bool IsKnifeWaiting() const { return m_bKnifeMade && !m_bKnifeTaken; }
    bool HasWorkInVent() const { return IsScrewdriverWanted() || IsTapeWanted() || IsKnifeWaiting(); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject() || HintUsableObject())
            return true;
        // The order follows the story: screws, tape, knife. A knife that is made but not taken
        // gives no hint here, since HintPickableObject above had the first chance at it. With no
        // tool for the next step the hint points out of the close-up.
        if (m_Vent.IsOpen()) {
            if (!m_bUnscrew1 && Has(kScrewdriver))
                return SpendHint("zoom_1_screw1", LOC_GET_STRING("The screwdriver can be used here..."));
            if (!m_bUnscrew2 && Has(kScrewdriver))
                return SpendHint("zoom_1_screw2", LOC_GET_STRING("The screwdriver can be used here..."));
            if (IsTapeWanted())
                return SpendHint("zoom_1_knife_1", LOC_GET_STRING("The tape can be used here..."));
            if (IsKnifeWaiting())
                return false;
            return FreeHint(kBesideCloseUp);
        }
        if (HasWorkInVent())
            return FreeHint("Target_Zoom1");
        if (HasWorkIn(Screen_4_4G1))
            return FreeHint("Target_404G1");
        if (HasWorkIn(Screen_4_4G2))
            return FreeHint("Target_404G2");
        if (HasWorkIn(Screen_4_4H1))
            return FreeHint("Target_404H1");
        // The next room is asked about only after its door has opened, so no hint leads to a
        // target that is not there yet.
        if (m_bBasementDoorOpened && HasWorkIn(Screen_4_15))
            return FreeHint("Target_NextRoom");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The room's own flags come first, and the neighbours are asked only if the vent has
        // nothing left. Unlike in the room below the stairs, the way back to Screen_4_5 counts as
        // well. The same visited is handed on to each neighbour, so that the whole search shares
        // one record of the scenes.
        return HasWorkInVent() || HasWorkIn(Screen_4_4G1, visited) || HasWorkIn(Screen_4_4G2, visited) || HasWorkIn(Screen_4_4H1, visited) || (m_bBasementDoorOpened && HasWorkIn(Screen_4_15, visited)) || HasWorkIn(Screen_4_5, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // These strings are the keys in the saved game and must stay as they are, whatever the
        // members are called. The two screw animations are saved beside the flags they belong to.
        saved.Field("m_bZoom1", m_Vent.m_bOpen);
        saved.Field("m_bKnifeTaken", m_bKnifeTaken);
        saved.Field("m_bKnifeMade", m_bKnifeMade);
        saved.Field("m_bUnscrew1", m_bUnscrew1);
        saved.Field("m_bUnscrew2", m_bUnscrew2);
        saved.Field("m_bBasementDoorOpened", m_bBasementDoorOpened);
        saved.Animations(kKnifeMade, m_Screw1, m_Screw2, kVentOpens, kDoorOpens);
    }

    bool m_bKnifeMade = false;
    bool m_bUnscrew1 = false;
    bool m_bUnscrew2 = false;
    bool m_bKnifeTaken = false;
    bool m_bBasementDoorOpened = false;

    // The screws are members, not constants like the other animations, because their callbacks
    // need this scene. Both share one callback, which tells first from second by the flags.
    TSceneAnimation m_Screw1{"screen\\Screen4_4\\zoom_1\\screw1.xml", [this] { OnScrewOut(); }};
    TSceneAnimation m_Screw2{"screen\\Screen4_4\\zoom_1\\screw2.xml", [this] { OnScrewOut(); }};

    TCloseUp m_Vent{*this,
                    {.layout = "screen\\Screen4_4\\zoom_1\\layout.xml",
                     .closeAction = "S404_ZOOM1_CLOSE",
                     .origin = {700, 211},
                     .frame = ZoomFrameKind::Small,
                     .clipped = true,
                     .pickables = {"zoom_1_knife_2"}}};
};

} // namespace

SCENE_FACTORY(Screen_4_4)
