// The room below the stairs, behind the bas-relief. A plug sits in a socket by the floor: pulled out and cut off its
// wire with a knife, it will give the lathe its power. A painting hides the key to a door of the fireplace hall, and a
// board of knights and dragons waits to be played.
#include "scenes/common/Scene.h"

namespace {

// Runs a room with two close-ups and a way on to the board scene Screen_4_2G1. Clicks arrive in
// OnTargetClick, and the steps it starts set a flag, play an animation and refresh the room.
// OnPicked then closes a strand once its item has been taken. The wire goes through unplugged, cut
// and taken in that order, the painting through opened and key taken. UpdateVisuals, the hints,
// HasWork and the saved game all read these same flags, so a new step has to be added to each of
// them.
constexpr std::string_view kKnife = "inventory_knife";

constexpr TAnimationRef kPlugOut{"screen\\Screen4_2\\zoom_1\\wire.xml"};
constexpr TAnimationRef kWireCut{"screen\\Screen4_2\\zoom_1\\wire_2.xml"};
constexpr TAnimationRef kPaintingOpens{"screen\\Screen4_2\\zoom_2\\painting.xml"};
// Saved along with the others, though nothing plays it.
constexpr TAnimationRef kPaintingSkull{"screen\\Screen4_2\\zoom_2\\painting_scull.xml"};
constexpr TAnimationRef kLight{"screen\\Screen4_2\\light.xml"};
constexpr TAnimationRef kLight2{"screen\\Screen4_2\\light2.xml"};
constexpr TAnimationRef kWeb{"screen\\Screen4_2\\web.xml"};

class TScreen_4_2 final : public TScene {
public:
    TScreen_4_2()
        : TScene({.state = Screen_4_2,
                  .key = 402,
                  .layout = "screen\\Screen4_2\\layout.xml",
                  .parent = Screen_4_6,
                  .frame = ZoomFrameKind::Large})
    {
    }

private:
    void OnEnter() override
    {
        // The target for cutting is not in this list: Unplug adds it, so the wire cannot be cut
        // while the plug is still in its socket.
        AddTargets({
            {"Target_Zoom1", CursorKind::Zoom},
            {"Target_Zoom2", CursorKind::Zoom},
            {"Target_Puzzle", CursorKind::Zoom},
            {"Target_Back", CursorKind::GoBack},
            {"zoom_1_target_unplug", CursorKind::Hand},
            {"zoom2_target_pic", CursorKind::Hand},
        });
        StartAmbience(kIndoors);
        GiveTesterItem(LOC_GET_PICITEM("inventory_knife", "Knife"), kKnife);
        Restore();
        kLight.Loop();
        kLight2.Loop();
        kWeb.Loop();
        // The fade comes last, after the targets, the restored state and the loops, so that the
        // room is not seen being put together.
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // The board's own HasWork stays true until its sign has been picked, so the sparkle and
        // the target outlast the solving of the puzzle.
        const bool puzzleHasWork = HasWorkIn(Screen_4_2G1);
        SparkleWhen({
            {"Particle_zoom_1", !m_bWireTaken},
            {"Particle_zoom_2", !m_bKeyTaken},
            {"Particle_zoom_3", puzzleHasWork},
        });
        // One of the three paintings shows at a time: opened gives painting_2, otherwise
        // m_bPictureFixed chooses between the other two. With the starting flags, false and true,
        // that is painting_no_hole. The wire has a third state with neither picture: wire_2 while
        // plugged in, wire_1 once pulled out, nothing after the plug is taken.
        ShowWhen({
            {"Target_Zoom1", !m_bWireTaken},
            {"Target_Zoom2", !m_bKeyTaken},
            {"Target_Puzzle", puzzleHasWork},
            {"painting", !m_bPictureOpened && !m_bPictureFixed},
            {"painting_no_hole", !m_bPictureOpened && m_bPictureFixed},
            {"painting_2", m_bPictureOpened},
            {"wire_1", m_bWireUnplugged && !m_bWireTaken},
            {"wire_2", !m_bWireUnplugged},
        });
        // The widgets of a close-up are touched only while it is open.
        if (m_Wire.IsOpen())
            ShowWhen({{"zoom_1_target_cut", !m_bWireCut}});
        if (m_Painting.IsOpen()) {
            ShowWhen({
                {"zoom2_target_pic", m_bPictureFixed && !m_bPictureOpened},
                {"zoom2_target_picmissing", !m_bPictureFixed},
            });
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Zoom1"))
            return m_Wire.Open();
        if (Is(target, "Target_Zoom2"))
            return m_Painting.Open();
        if (Is(target, "Target_Back"))
            return GoTo(Screen_4_6);
        if (Is(target, "Target_Puzzle"))
            return GoTo(Screen_4_2G1, target);
        if (Is(target, "zoom_1_target_unplug"))
            return Unplug();
        if (Is(target, "zoom_1_target_cut"))
            return CutWire();
        if (Is(target, "zoom2_target_pic"))
            return OpenPainting();
    }

    void Unplug()
    {
        RemoveTargetObject("zoom_1_target_unplug");
        m_bWireUnplugged = true;
        kPlugOut.Play();
        AddTargetObject("zoom_1_target_cut", CursorKind::Action);
        Refresh();
    }

    void CutWire()
    {
        // This check stands before every change, so a click without the knife leaves the flags and
        // the target as they were and can be repeated.
        if (!UseUp(kKnife))
            return RemarkIfEmptyHanded(LOC_GET_STRING("I can cut the plug if I have something sharp..."));
        kWireCut.Play();
        RemoveTargetObject("zoom_1_target_cut");
        m_bWireCut = true;
        // The widget name ties three places together: it must match the pickables of m_Wire and
        // the test in OnPicked, or taking the plug would not finish the strand.
        AddPickableObject("zoom_1_wire_3", "inventory_plug", LOC_GET_PICITEM("inventory_plug", "Plug"));
        Refresh();
    }

    void OpenPainting()
    {
        RemoveTargetObject("zoom2_target_pic");
        kPaintingOpens.Play();
        m_bPictureOpened = true;
        // The painting's widgets begin with "zoom2_", without the underscore before the number
        // that the wire's have.
        AddPickableObject("zoom2_key", "inventory_key_1", LOC_GET_PICITEM("inventory_key_1", "Key"));
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        // Only here is the way into a close-up removed for good. The taken flag then ends the
        // strand's sparkle and its share of HasWork.
        if (widget == "zoom_1_wire_3") {
            m_Wire.Finish();
            RemoveTargetObject("Target_Zoom1");
            m_bWireTaken = true;
        } else if (widget == "zoom2_key") {
            m_Painting.Finish();
            RemoveTargetObject("Target_Zoom2");
            m_bKeyTaken = true;
        }
    }

    bool CanGoBack() const override { return true; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // An open close-up is answered for first and never falls through to the room's hints. With
        // the plug pulled out but no knife to be had, nothing in it can be done, and the hint
        // points beside the close-up to send the player out.
        if (m_Wire.IsOpen()) {
            if (!m_bWireUnplugged)
                return SpendHint("zoom_1_target_unplug");
            if (CanCutWire())
                return SpendHint("zoom_1_target_cut", LOC_GET_STRING("I can cut the plug using knife..."));
            if (IsPlugLeft())
                return false; // it is on its way into view
            return FreeHint(kBesideCloseUp);
        }
        if (m_Painting.IsOpen()) {
            if (!m_bPictureOpened)
                return SpendHint("zoom2_target_pic");
            if (IsKeyLeft())
                return false;
            return FreeHint(kBesideCloseUp);
        }
        if (HasWireWork())
            return FreeHint("Target_Zoom1");
        if (HasPaintingWork())
            return FreeHint("Target_Zoom2");
        if (HasWorkIn(Screen_4_2G1))
            return FreeHint("Target_Puzzle");
        return HintNothingToDo();
    }

    // The knife is part of the condition, so a wire that waits for it does not count as work.
    // Unplugged without a knife, HasWireWork is false; it turns true again when the knife is
    // found, stays true through IsPlugLeft after the cut, and ends when the plug is taken.
    bool CanCutWire() const { return m_bWireUnplugged && !m_bWireCut && Has(kKnife); }
    bool IsPlugLeft() const { return m_bWireCut && !m_bWireTaken; }
    bool IsKeyLeft() const { return m_bPictureOpened && !m_bKeyTaken; }
    bool HasWireWork() const { return !m_bWireUnplugged || CanCutWire() || IsPlugLeft(); }
    bool HasPaintingWork() const { return !m_bPictureOpened || IsKeyLeft(); }

    // The way back is never counted.
    bool HasWork(VisitedScenes& visited) override
    {
        return HasWireWork() || HasPaintingWork() || HasWorkIn(Screen_4_2G1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The strings are the keys of the saved game and keep the numbers of the zooms: renaming a
        // member is harmless, changing its string loses the value from existing saves.
        saved.Field("m_bZoom1", m_Wire.m_bOpen);
        saved.Field("m_bZoom2", m_Painting.m_bOpen);
        saved.Field("m_bPictureOpened", m_bPictureOpened);
        saved.Field("m_bPuzzleSolved", m_bPuzzleSolved);
        saved.Field("m_bPictureFixed", m_bPictureFixed);
        saved.Field("m_bWireCut", m_bWireCut);
        saved.Field("m_bWireUnplugged", m_bWireUnplugged);
        saved.Field("m_bWireTaken", m_bWireTaken);
        saved.Field("m_bKeyTaken", m_bKeyTaken);
        saved.Animations(kWireCut, kPaintingSkull, kPlugOut, kPaintingOpens);
    }

    bool m_bPictureOpened = false;
    bool m_bPuzzleSolved = false; // kept in saved games, though nothing sets it
    bool m_bWireUnplugged = false;
    // Kept in saved games, though nothing clears it: a painting that is not whole would show its hole.
    bool m_bPictureFixed = true;
    bool m_bWireCut = false;
    bool m_bWireTaken = false; // the plug
    bool m_bKeyTaken = false;

    // The close-ups are built with a reference to this scene, and their m_bOpen is saved by
    // ListSaved, so one left open is part of the saved game.
    TCloseUp m_Wire{*this,
                    {.layout = "screen\\Screen4_2\\zoom_1\\layout.xml",
                     .closeAction = "S402_ZOOM1_CLOSE",
                     .origin = {714, 500},
                     .frame = ZoomFrameKind::Small,
                     .clipped = true,
                     .pickables = {"zoom_1_wire_3"}}};
    TCloseUp m_Painting{*this,
                        {.layout = "screen\\Screen4_2\\zoom_2\\layout.xml",
                         .closeAction = "S402_ZOOM2_CLOSE",
                         .origin = {764, 318},
                         .frame = ZoomFrameKind::Large,
                         .clipped = true,
                         .pickables = {"zoom2_key"}}};
};

} // namespace

SCENE_FACTORY(Screen_4_2)
