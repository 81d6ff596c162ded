// The fireplace room, with a search by the fire and two locked doors: the key of the cuckoo clock opens the left one,
// the key from the book the right one. Once the mirror of the hall is clean, Jayson calls from above the fireplace.
#include "scenes/common/Scene.h"

#include <array>

namespace {

// Runs a room whose two doors share one set of methods. Doors() ties each door's key, click
// targets, flag, animation and close-up together, and clicks, hints and the check for work loop
// over it. A key used at a keyhole sets the door's flag and starts its turning animation, whose
// callback finishes the close-up. The same flags tell UpdateVisuals whether a door offers its
// close-up or its exit.
constexpr std::string_view kLeftKey = "inventory_key2_02_z1";
constexpr std::string_view kRightKey = "inventory_key2_10g2";
constexpr std::string_view kPipe = "inventory_pipe2_04";

constexpr TAnimationRef kFire{"screen\\screen2_04\\fire.xml"};
constexpr TAnimationRef kJayson{"screen\\screen2_04\\jason_above_fireplace.xml"};

class TScreen_2_4 final : public TScene {
public:
    TScreen_2_4()
        : TScene({.state = Screen_2_4, .key = 204, .layout = "screen\\Screen2_04\\layout.xml"})
    {
    }

private:
    // Each door has a lock in a close-up of its own, and an exit once it is open.
    struct Door {
        std::string_view key;
        std::string_view closeUpTarget;
        std::string_view keyhole;
        std::string_view exit;
        GameState beyond;
        // A reference to the scene's own flag, so TryKey can set it through a const Door and the
        // saved member changes. A Door must therefore not outlive the scene.
        bool& isUnlocked;
        TSceneAnimation& turn;
        TCloseUp& lock;
    };

    void OnEnter() override
    {
        // The exits are registered here even while their doors are locked; UpdateVisuals keeps
        // them out of view until the flag is set.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_zoom1", CursorKind::Zoom},
            {"target_zoom2", CursorKind::Zoom},
            {"target_207", CursorKind::GoForward},
            {"target_214", CursorKind::GoForward},
            {"target_204H1", CursorKind::Zoom},
            {"zoom1_target_key", CursorKind::Action},
            {"zoom2_target_key", CursorKind::Action},
        });
        AddPickableObject("pipe", kPipe, LOC_GET_PICITEM("inventory_pipe2_04", "Pipe"), {.particle = "Particle_pipe"});
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        GiveTesterItem(LOC_GET_PICITEM("inventory_key2_10g2", "Key"), kRightKey);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key2_02_z1", "Key"), kLeftKey);
        StartAmbience(kOutdoors);
        kFire.Loop();
        Restore();
        FadeIn();
    }

    void OnActivate() override
    {
        // Plays once at most, and not before the rag has been used in Screen_2_1. The flag is
        // saved, so a later visit does not repeat the scene.
        if (m_bJaysonPlayed || !FlagOf(Screen_2_1, "m_bRagUsed"))
            return;
        kJayson.Play();
        Remark(LOC_GET_STRING("What? I can't here you! Please calm down, I'll get you out of there."));
        m_bJaysonPlayed = true;
    }

    void UpdateVisuals() override
    {
        const bool searchHasWork = HasWorkIn(Screen_2_4H1);
        SparkleWhen({
            {"Particle_zoom_screen_ho", searchHasWork},
            {"Particle_room", !m_bZoom1KeyUsed},
            {"Particle_library", !m_bZoom2KeyUsed},
        });
        // For each door the close-up target and the exit exclude each other: once m_bZoom1KeyUsed
        // is true, target_207 appears and target_zoom1 goes.
        ShowWhen({
            {"door_open_left", m_bZoom1KeyUsed},
            {"door_open_right", m_bZoom2KeyUsed},
            {"target_204H1", searchHasWork},
            {"target_207", m_bZoom1KeyUsed},
            {"target_zoom1", !m_bZoom1KeyUsed},
            {"target_214", m_bZoom2KeyUsed},
            {"target_zoom2", !m_bZoom2KeyUsed},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_1);
        if (Is(target, "target_204H1"))
            return GoTo(Screen_2_4H1, target);
        // The six names in the table all differ, so a click matches one branch of one door at
        // most, and a target outside the table does nothing here.
        for (const Door& door : Doors()) {
            if (Is(target, door.closeUpTarget))
                return door.lock.Open();
            if (Is(target, door.exit))
                return GoTo(door.beyond, target);
            if (Is(target, door.keyhole))
                return TryKey(door);
        }
    }

    void TryKey(const Door& door)
    {
        // Nothing about the door changes until UseUp succeeds, so a wrong item or an empty hand
        // leaves the flag, the target and the animation as they were.
        if (!UseUp(door.key))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The door is locked..."));
        // Set before the turn is played: hints and HasWork count the door as open from here on,
        // while its close-up still waits for the animation.
        door.isUnlocked = true;
        RemoveTargetObject(door.closeUpTarget);
        door.turn.Play();
        PlaySound(Sound::KeyRotate);
    }

    void OnPicked(std::string_view widget) override
    {
        // Hints and HasWork go by this flag and not by the inventory, so what becomes of the pipe
        // later makes no difference here.
        if (widget == "pipe")
            m_bPipeTaken = true;
        Refresh();
    }

    // Built anew for each call, with references into this scene. The order matters where both keys
    // are at hand: the left door is hinted first.
    std::array<Door, 2> Doors()
    {
        return {{
            {kLeftKey, "target_zoom1", "zoom1_target_key", "target_207", Screen_2_7, m_bZoom1KeyUsed, m_LeftTurn, m_LeftLock},
            {kRightKey, "target_zoom2", "zoom2_target_key", "target_214", Screen_2_14, m_bZoom2KeyUsed, m_RightTurn, m_RightLock},
        }};
    }

    static bool CanUnlock(const Door& door) { return !door.isUnlocked && Has(door.key); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // An open close-up takes over the hint: the answer is its keyhole if the key is at hand,
        // and otherwise the way out of the close-up.
        for (const Door& door : Doors()) {
            if (!door.lock.IsOpen())
                continue;
            if (CanUnlock(door))
                return SpendHint(door.keyhole, LOC_GET_STRING("The door can be opened with the key..."));
            return FreeHint(kBesideCloseUp);
        }
        // The pipe lies in plain view, and is its own hint.
        if (!m_bPipeTaken)
            return false;

        // From here the order is the priority: a door whose key is at hand, then the search, then
        // a room behind an open door.
        for (const Door& door : Doors()) {
            if (CanUnlock(door))
                return FreeHint(door.closeUpTarget);
        }
        if (HasWorkIn(Screen_2_4H1))
            return FreeHint("target_204H1");
        for (const Door& door : Doors()) {
            if (door.isUnlocked && HasWorkIn(door.beyond))
                return FreeHint(door.exit);
        }
        return HintNothingToDo();
    }

    // The visited scenes are handed on with each question because rooms ask one another: this one
    // asks Screen_2_7, which asks this one back. Without a record of the rooms already asked, that
    // would not end.
    bool HasWork(VisitedScenes& visited) override
    {
        if (!m_bPipeTaken)
            return true;
        for (const Door& door : Doors()) {
            if (CanUnlock(door))
                return true;
        }
        if (HasWorkIn(Screen_2_4H1, visited))
            return true;
        // A locked door's room is left out. With the left door open and the right one locked,
        // Screen_2_7 is asked and Screen_2_14 is not.
        for (const Door& door : Doors()) {
            if (door.isUnlocked && HasWorkIn(door.beyond, visited))
                return true;
        }
        return HasWorkIn(Screen_2_1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // Whether a close-up is open is saved apart from whether its door is unlocked, as an
        // unlocked door's close-up is normally shut.
        saved.Field("m_bZoom1", m_LeftLock.m_bOpen);
        saved.Field("m_bZoom2", m_RightLock.m_bOpen);
        saved.Field("m_bPipeTaken", m_bPipeTaken);
        saved.Field("m_bJaysonPlayed", m_bJaysonPlayed);
        saved.Field("m_bZoom1KeyUsed", m_bZoom1KeyUsed);
        saved.Field("m_bZoom2KeyUsed", m_bZoom2KeyUsed);
        saved.Animation("open1", m_LeftTurn);
        saved.Animation("open2", m_RightTurn);
        saved.Animation("jason_above_fireplace", kJayson);
    }

    bool m_bZoom1KeyUsed = false; // the left door is unlocked
    bool m_bZoom2KeyUsed = false;
    bool m_bPipeTaken = false;
    bool m_bJaysonPlayed = false;

    // A door that has turned its lock closes its close-up with a flourish, and the door stands open behind it.
    TSceneAnimation m_LeftTurn{"screen\\Screen2_04\\zoom_1\\open.xml", [this] { m_LeftLock.Finish(); }};
    // The lambda names m_RightLock, which is declared below and constructed later. It is touched
    // only when the callback runs, not while the members are being built.
    TSceneAnimation m_RightTurn{"screen\\Screen2_04\\zoom_2\\open.xml", [this] { m_RightLock.Finish(); }};

    // Close-up and animation refer to each other: the turn holds the close-up open while it plays,
    // and its callback then finishes it.
    TCloseUp m_LeftLock{*this,
                        {.layout = "screen\\Screen2_04\\zoom_1\\layout.xml",
                         .closeAction = "S24_ZOOM1_CLOSE",
                         .origin = {213, 341},
                         .staysOpen = [this] { return m_LeftTurn.IsPlaying(); }}};
    TCloseUp m_RightLock{*this,
                         {.layout = "screen\\Screen2_04\\zoom_2\\layout.xml",
                          .closeAction = "S24_ZOOM2_CLOSE",
                          .origin = {757, 298},
                          .staysOpen = [this] { return m_RightTurn.IsPlaying(); }}};
};

} // namespace

SCENE_FACTORY(Screen_2_4)
