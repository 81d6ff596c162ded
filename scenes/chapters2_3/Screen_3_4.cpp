// The locked door at the edge of the graveyard. A skull lies in the grass; the door waits for the key of the coffins,
// and its close-up opens only once the mirror world has been seen. Beyond it lies chapter 5.
#include "scenes/common/Lightning.h"
#include "scenes/common/Scene.h"

namespace {

// Drives the scene from two saved flags, one for the skull and one for the key, which do not
// depend on each other. A click on the door opens the close-up, the key starts the opening
// animation, and the end of that animation finishes the close-up and removes the door's target.
// Hints and HasWork take the skull first, then the lock, then the scene behind the door.
constexpr std::string_view kKey = "inventory_key3_9g1";

constexpr TAnimationRef kFog{"screen\\Screen3_4\\fog.xml"};

class TScreen_3_4 final : public TScene {
public:
    TScreen_3_4()
        : TScene({.state = Screen_3_4, .key = 304, .layout = "screen\\Screen3_4\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"Target_Back", CursorKind::GoBack},
            {"Target_screen5_1", CursorKind::GoForward},
            {"target_key", CursorKind::Action},
        });
        AddPickableObject("skull", "inventory_skull3_4", LOC_GET_PICITEM("inventory_skull3_4", "Skull"), {.particle = "particle_skull"});
        StartAmbience(kOutdoors);
        Restore();

        // Also after the door is open, when it stays unseen.
        if (IsMirrorWorldDone() && !HasTargetObject("target_zoom1"))
            AddTargetObject("target_zoom1", CursorKind::Zoom);
        kFog.Loop();
        GiveTesterItem(LOC_GET_PICITEM("inventory_key3_9g1", "Key"), kKey);
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // One flag swaps the shut door for the open one, so the way into the close-up and the way
        // forward are not offered together. It turns true when the key is used, before the opening
        // animation has ended.
        ShowWhen({
            {"target_zoom1", !m_bKeyUsed},
            {"Target_screen5_1", m_bKeyUsed},
            {"door_open", m_bKeyUsed},
        });
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return GoTo(Screen_3_3);
        if (Is(target, "Target_screen5_1"))
            return GoTo(Screen_5_1);
        if (Is(target, "target_zoom1"))
            return m_Door.Open();
        if (Is(target, "target_key"))
            return TryKey();
    }

    void TryKey()
    {
        // A failed UseUp leaves the door as it is. After a successful one the work is split: the
        // flag and the animation start here, and the rest waits for OnDoorOpen.
        if (!UseUp(kKey))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I need a key to open it..."));
        m_bKeyUsed = true;
        m_DoorOpens.Play();
        Refresh();
    }

    // Runs from the callback of m_DoorOpens and not from TryKey, so that the player sees the door
    // open before the close-up goes.
    void OnDoorOpen()
    {
        m_Door.Finish();
        RemoveTargetObject("target_zoom1");
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget == "skull")
            m_bSkullTaken = true;
    }

    // Any progress from 1 upwards counts, so the answer stays true when the mirror world moves on
    // to later stages.
    static bool IsMirrorWorldDone() { return ProgressOf(Screen_4_1) >= 1; }
    // Holding the key is not enough. With the progress of Screen_4_1 at 0 this is false even when
    // the key is held, which matches OnEnter, where the door gets no target yet.
    bool CanUnlock() const { return IsMirrorWorldDone() && !m_bKeyUsed && Has(kKey); }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Door.IsOpen()) {
            // The mirror world is not asked about again here, because the target that opens this
            // close-up is added only once it has been seen.
            if (!m_bKeyUsed && Has(kKey))
                return SpendHint("target_key", LOC_GET_STRING("I could use key to open the door..."));
            return FreeHint(kBesideCloseUp);
        }

        if (!m_bSkullTaken)
            return false; // it is on its way to the inventory
        if (CanUnlock())
            return FreeHint("target_zoom1");
        if (m_bKeyUsed && HasWorkIn(Screen_5_1))
            return FreeHint("Target_screen5_1");
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // Work in Screen_5_1 counts only once the key is used, since the way there is hidden until
        // then.
        return !m_bSkullTaken || CanUnlock() || (m_bKeyUsed && HasWorkIn(Screen_5_1, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Door.m_bOpen);
        saved.Field("m_bKeyUsed", m_bKeyUsed);
        saved.Field("m_bSkullTaken", m_bSkullTaken);
    }

    bool m_bKeyUsed = false; // the door is open
    bool m_bSkullTaken = false;

    TSceneAnimation m_DoorOpens{"screen\\Screen3_4\\zoom1\\open.xml", [this] { OnDoorOpen(); }};
    TLightning m_Lightning{*this,
                           {"screen\\Screen3_4\\lighting3.xml"},
                           {.shortest = 10, .longest = 30, .first = std::nullopt, .thunder = false}};

    // The skull lies in the scene behind, so its hint is switched off while the close-up is open
    // and on again when it closes. Both stay conditions ask m_DoorOpens: while it plays the
    // close-up neither closes nor opens, and OnDoorOpen finds it as TryKey left it. m_DoorOpens is
    // declared above and so is built before this member.
    TCloseUp m_Door{*this,
                    {.layout = "screen\\Screen3_4\\zoom1\\layout.xml",
                     .closeAction = "S34_ZOOM1_CLOSE",
                     .origin = {739, 338},
                     .onOpen = [this] { DisablePickableHint("skull"); },
                     .onClose = [this] { EnablePickableHint("skull"); },
                     .staysOpen = [this] { return m_DoorOpens.IsPlaying(); },
                     .staysShut = [this] { return m_DoorOpens.IsPlaying(); }}};
};

} // namespace

SCENE_FACTORY(Screen_3_4)
