// The hall with the cuckoo clock. The clock lacks its weight and its hands; set to twelve, its cuckoo brings out a key.
// Beside it the bas-relief hides the secret door to the basement.
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "game/play/HitTest.h"
#include "scenes/chapters2_3/ClockHands.h"
#include "scenes/common/Scene.h"

namespace {

// Routes clicks by widget name in OnTargetClick and spends held items in TrySinker and TryHands,
// whose two flags together allow OnPress to pass a drag to m_Hands. A release that leaves the
// hands at twelve runs CheckClock, which offers the key; picking it plays m_CuckooHides, and the
// end of that animation finishes the close-up. Door, picture and code conditions are not stored
// here but read from the progress and flags of other scenes. UpdateVisuals and the hints work from
// the same flags that ListSaved lists.
constexpr std::string_view kSinker = "inventory_sinker2_03z1";
constexpr std::string_view kHands = "inventory_clocks1_13z2";
constexpr std::string_view kKey = "zoom1_key5";
// The order is that of m_Hands.m_fAngles: OnUpdate turns entry i by angle i, so swapping the names
// would swap the hands.
constexpr std::string_view kHandWidgets[ClockHands::kHandCount] = {"zoom1_hand", "zoom1_hand2"};

constexpr TAnimationRef kCuckooComesOut{"screen\\Screen2_02\\zoom1\\kyky.xml"};
constexpr TAnimationRef kSinkerHung{"screen\\screen2_02\\zoom1\\set_sinker.xml"};
constexpr TAnimationRef kHandsPut{"screen\\screen2_02\\zoom1\\set_arrows.xml"};
constexpr TAnimationRef kDoorOpens{"screen\\screen2_02\\door.xml"};
constexpr TAnimationRef kEye{"screen\\screen2_02\\eye1.xml"};

// Equals Solved in the Phase enum of Screen_2_2G1 (BeforeCode 0, CodeEntry 1, Solved 2); a phase
// inserted there must be matched here.
constexpr int kLockSolved = 2;

class TScreen_2_2 final : public TScene {
public:
    TScreen_2_2()
        : TScene({.state = Screen_2_2, .key = 202, .layout = "screen\\Screen2_02\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        // The two hand widgets are missing from this list on purpose: TrySinker registers them
        // once the weight hangs.
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen2_02g1", CursorKind::Zoom},
            {"target_screen2_03", CursorKind::GoForwardRight},
            {"target_screen2_08", CursorKind::GoForward},
            {"target_zoom_1", CursorKind::Zoom},
            {"zoom1_kukushka_24", CursorKind::Action},
            {"zoom1_target_sinker", CursorKind::Action},
            {"zoom1_target_hand", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_pliers1_11", "Pliers"), "inventory_pliers1_11");
        GiveTesterItem(LOC_GET_PICITEM("inventory_sinker2_03z1", "Sinker"), kSinker);
        GiveTesterItem(LOC_GET_PICITEM("inventory_clocks1_13z2", "Arrows"), kHands);
        StartAmbience(kOutdoors);
        Restore();

        // The eye loops anew on each entry, so it is left out of the animations in ListSaved.
        kEye.Loop();
        FadeIn();
    }

    // The door opens on the first arrival after the lock is solved.
    void OnActivate() override
    {
        // m_bDoorOpened is saved, so the task and the animation come once only. Progress 1 in the
        // lock scene, where the code is still being entered, does not open the door.
        if (m_bDoorOpened || !IsLockSolved())
            return;
        AddTask("task_loc2_3_p2");
        kDoorOpens.Play();
        m_bDoorOpened = true;
    }

    void UpdateVisuals() override
    {
        SparkleWhen({{"Particle_clock", !m_bKeyTaken}});
        // The first two targets exclude each other: the bas-relief can be entered until the lock
        // is solved, and from then on the passage to Screen_2_8 takes its place.
        ShowWhen({
            {"target_screen2_02g1", !IsLockSolved()},
            {"target_screen2_08", IsLockSolved()},
            {"sinker", m_bSinkerSet},
            {"b_up", IsPictureOpen()},
            {"code", IsPictureOpen() && IsCodeKnown()},
        });
    }

    void OnUpdate() override
    {
        for (int hand = 0; hand < ClockHands::kHandCount; ++hand) {
            // A hand without a widget at the moment is skipped; its angle stays in m_Hands and is
            // applied again as soon as the widget exists. The angle goes from radians to degrees
            // with its sign turned: pi / 2 becomes -90.
            if (const TWidgetRef widget = OptionalWidget(kHandWidgets[hand]))
                widget.SetRotation(-m_Hands.m_fAngles[hand] * 180 / hxPi);
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_2_1);
        if (Is(target, "target_screen2_02g1"))
            return GoTo(Screen_2_2G1, target);
        if (Is(target, "target_screen2_03"))
            return GoTo(Screen_2_3, target);
        if (Is(target, "target_screen2_08"))
            return GoTo(Screen_2_8, target);
        if (Is(target, "target_zoom_1"))
            return m_Clock.Open();
        // After the clock is set the remark no longer fits, so the click matches no rule and does
        // nothing.
        if (Is(target, "zoom1_kukushka_24") && !m_bArrowsDone)
            return Remark(LOC_GET_STRING("It seems the cuckoo is inside..."));
        if (Is(target, "zoom1_target_sinker"))
            return TrySinker();
        if (Is(target, "zoom1_target_hand"))
            return TryHands();
    }

    void TrySinker()
    {
        // Nothing changes unless the weight was really used up, so a failed try can be repeated.
        if (!UseUp(kSinker))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems the sinker is missing..."));
        // The hands become targets here even if they are not on the clock yet. That alone does not
        // let them turn, since CanTurnHands also asks for m_bHandSet.
        for (const std::string_view hand : kHandWidgets)
            AddTargetObject(hand, CursorKind::Hand);
        m_bSinkerSet = true;
        kSinkerHung.Play();
        RemoveTargetObject("zoom1_target_sinker");
        Refresh();
    }

    void TryHands()
    {
        // Weight and hands may be put on in either order, as neither method looks at the other's
        // flag.
        if (!UseUp(kHands))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The clock doesn’t work. Let’s see why... Ou, the weight and arrows are missing, that is why!"));
        m_bHandSet = true;
        kHandsPut.Play();
        RemoveTargetObject("zoom1_target_hand");
        Refresh();
    }

    // The hands turn only on a whole clock: a press on them before that is swallowed.
    bool OnPress(TPoint point) override
    {
        // Once twelve was reached no press captures a hand again, so CheckClock cannot run a
        // second time and offer another key.
        if (m_bArrowsDone)
            return false;
        const std::string pressed = GetWidgetNameAt(point.x, point.y);
        if (std::ranges::find(kHandWidgets, pressed) == std::end(kHandWidgets))
            return false;
        if (!CanTurnHands())
            return true;
        // The press is passed on although a hand was captured, so the widgets see both it and the
        // release.
        m_Hands.Capture(hxToVec2(point));
        return false;
    }

    // Unlike a press, a move comes with the margin of a wide screen.
    void OnMouseMove(int x, int y) override { m_Hands.Follow(hxVec2Set(float(x - hxGetScreenMarginX()), float(y))); }

    // The widgets see the release too: else they would still hold the pressed hand down and give it the next press,
    // which would be lost for the key.
    bool OnMouseUp(int /*x*/, int /*y*/, Fw::MouseButton button, int /*clickCount*/) override
    {
        // The time is checked only when a held hand is let go, so sweeping past twelve in a drag
        // does not count.
        if (button == Fw::MouseButton::Left && m_Hands.Release())
            CheckClock();
        return false;
    }

    void CheckClock()
    {
        if (!m_Hands.PointAtTwelve())
            return;
        m_bArrowsDone = true;
        // With their targets gone the hands no longer react as something to click, in step with
        // OnPress, which now lets every press through.
        for (const std::string_view hand : kHandWidgets)
            RemoveTargetObject(hand);
        AddTask("task_loc2_4_p2");
        kCuckooComesOut.Play();
        AddPickableObject(kKey, "inventory_key2_02_z1", LOC_GET_PICITEM("inventory_key2_02_z1", "Key"));
        Refresh();
    }

    void OnPicked(std::string_view widget) override
    {
        if (widget != kKey)
            return;
        m_bKeyTaken = true;
        // The close-up is not finished here but in OnCuckooHidden, so that the player sees the
        // cuckoo go back in first.
        m_CuckooHides.Play();
        Refresh();
    }

    void OnCuckooHidden()
    {
        m_Clock.Finish();
        RemoveTargetObject("target_zoom_1");
    }

    bool CanTurnHands() const { return m_bSinkerSet && m_bHandSet; }
    static bool IsLockSolved() { return ProgressOf(Screen_2_2G1) >= kLockSolved; }
    // The string must stay the name under which Screen_2_2G1 lists the flag in its ListSaved.
    static bool IsPictureOpen() { return FlagOf(Screen_2_2G1, "m_bPictureOpen"); }
    static bool IsCodeKnown() { return ProgressOf(Screen_2_7G2) > 0; }

    // Hints

    bool CanHangSinker() const { return !m_bSinkerSet && Has(kSinker); }
    bool CanPutHands() const { return !m_bHandSet && Has(kHands); }
    bool CanSetTime() const { return CanTurnHands() && !m_bArrowsDone; }
    bool CanTakeKey() const { return m_bArrowsDone && !m_bKeyTaken; }
    // Work means something that can be done now: a missing weight counts only once the player has
    // it. With the weight hung, the hands not yet found and no key out, this is false.
    bool HasWorkAtClock() const { return CanHangSinker() || CanPutHands() || CanSetTime() || CanTakeKey(); }

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // An open close-up answers for itself, since the targets below lie in the hall behind it.
        if (m_Clock.IsOpen())
            return HintAtClock();
        if (HasWorkAtClock())
            return FreeHint("target_zoom_1");
        if (HasWorkIn(Screen_2_2G1))
            return FreeHint("target_screen2_02g1");
        // The passage must be open before its scene may be suggested.
        if (IsLockSolved() && HasWorkIn(Screen_2_8))
            return FreeHint("target_screen2_08");
        if (HasWorkIn(Screen_2_3))
            return FreeHint("target_screen2_03");
        return HintNothingToDo();
    }

    // Follows the order of the puzzle, and the first step that can be done wins. If none can, the
    // hint points beside the close-up, which tells the player to leave it.
    bool HintAtClock() const
    {
        if (CanHangSinker())
            return SpendHint("zoom1_target_sinker", LOC_GET_STRING("The sinker is missing here..."));
        if (CanPutHands())
            return SpendHint("zoom1_target_hand", LOC_GET_STRING("The arrows are missing here..."));
        if (CanSetTime())
            return SpendHint("zoom1_hand2", LOC_GET_STRING("I need to set the 12:00 time to see cuckoo..."));
        if (CanTakeKey())
            return SpendHint("zoom1_kukushka_24");
        return FreeHint(kBesideCloseUp);
    }

    // Scenes ask each other in a circle: this one asks Screen_2_3, which asks back. Handing on the
    // same visited set is what lets the round come to an end.
    bool HasWork(VisitedScenes& visited) override
    {
        return HasWorkAtClock() || HasWorkIn(Screen_2_2G1, visited)
               || (IsLockSolved() && HasWorkIn(Screen_2_8, visited)) || HasWorkIn(Screen_2_3, visited)
               || HasWorkIn(Screen_2_1, visited);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Clock.m_bOpen);
        saved.Field("m_iArrowCaptured", m_Hands.m_iCaptured);
        saved.Field("m_bArrowsDone", m_bArrowsDone);
        // Unlike all other numbers, the angles keep their fraction.
        saved.FieldWithFraction("m_fArrowAngle0", m_Hands.m_fAngles[0]);
        saved.FieldWithFraction("m_fArrowAngle1", m_Hands.m_fAngles[1]);
        saved.Field("m_bKeyTaken", m_bKeyTaken);
        saved.Field("m_bSinkerSet", m_bSinkerSet);
        saved.Field("m_bHandSet", m_bHandSet);
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Animations(kCuckooComesOut, m_CuckooHides, kSinkerHung, kHandsPut, kDoorOpens);
        if (m_Hands.m_iCaptured < ClockHands::kNone || m_Hands.m_iCaptured > ClockHands::kHandCount)
            m_Hands.m_iCaptured = ClockHands::kNone;
    }

    ClockHands m_Hands;
    bool m_bArrowsDone = false; // both hands were left at twelve
    bool m_bKeyTaken = false;
    bool m_bSinkerSet = false;
    bool m_bHandSet = false;
    bool m_bDoorOpened = false; // the secret door has swung open

    // The callback uses this, so the animation has to remain a member of the scene and must not
    // outlive it.
    TSceneAnimation m_CuckooHides{"screen\\Screen2_02\\zoom1\\kyky2.xml", [this] { OnCuckooHidden(); }};

    // While the cuckoo goes back in, it cannot be opened or closed by the player; a return to the scene at that
    // moment still brings it back open.
    TCloseUp m_Clock{*this,
                     {.layout = "screen\\Screen2_02\\zoom1\\layout.xml",
                      .closeAction = "S22_ZOOM1_CLOSE",
                      .origin = {260, 331},
                      .clipped = true,
                      .pickables = {kKey},
                      .task = "task_loc2_4_p1",
                      .staysOpen = [this] { return m_CuckooHides.IsPlaying(); },
                      .staysShut = [this] { return m_CuckooHides.IsPlaying(); }}};
};

} // namespace

SCENE_FACTORY(Screen_2_2)
