// The library: a door that opens once its circle holds four leaves, a box that the skull puzzle's key unlocks, and a
// lock of twelve zodiac signs whose answer the hands of the lodge's clock gave.
#include "scenes/common/ItemSocket.h"
#include "scenes/common/Scene.h"

#include <algorithm>

namespace {

// Runs a room with three close-ups, each a puzzle of its own. OnTargetClick passes a click to a
// method that tests it, sets a flag and starts an animation; the box and the signs then add things
// to pick up, and OnPicked finishes their close-ups once these are taken. The door goes a longer
// way: the full socket adds the red button, the button finishes the close-up, and only then does
// PlayDoorOpening run. The same flags steer visuals, hints and HasWork.
constexpr std::string_view kBoxKey = "inventory_key2_07g2";
constexpr int kLeafCount = 4;
constexpr int kSignCount = 12;
// The signs that the hands of the clock in the lodge point at.
constexpr int kAnswer[] = {5, 9, 11};

constexpr TAnimationRef kDoorOpens{"screen\\Screen2_07\\open.xml"};
constexpr TAnimationRef kCircle{"screen\\Screen2_07\\zoom_1\\circle.xml"};
constexpr TAnimationRef kBoxOpens{"screen\\Screen2_07\\zoom_2\\open.xml"};
constexpr TAnimationRef kZodiacOpens{"screen\\Screen2_07\\zoom_3\\open.xml"};
constexpr TAnimationRef kLight{"screen\\Screen2_07\\light.xml"};

// Must give the very names listed in m_Leaves, since TryLeaf passes the result to Place. Leaves
// count from 1, so Leaf(2) is "inventory_leaf2".
std::string Leaf(int leaf)
{
    return Numbered("inventory_leaf", leaf);
}

std::string Sign(int number)
{
    return Numbered("zoom3_z", number);
}

// Whether the first three presses were the three signs of the answer, in any order. Later presses do not count.
bool IsAnswer(const std::vector<int>& presses)
{
    // Taking the first three of a shorter span would be undefined behaviour, so fewer presses are
    // turned away here.
    if (presses.size() < std::size(kAnswer))
        return false;
    const auto firstThree = std::span(presses).first(std::size(kAnswer));
    // Three different signs must all occur in three presses, which leaves no room for a wrong or
    // repeated one: 11, 5, 9 passes, while 5, 5, 9 fails for want of 11.
    return std::ranges::all_of(kAnswer, [&](int sign) { return std::ranges::count(firstThree, sign) > 0; });
}

class TScreen_2_7 final : public TScene {
public:
    TScreen_2_7()
        : TScene({.state = Screen_2_7, .key = 207, .layout = "screen\\Screen2_07\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_screen2_09", CursorKind::GoForward},
            {"target_zoom1", CursorKind::Zoom},
            {"target_zoom2", CursorKind::Zoom},
            {"target_zoom3", CursorKind::Zoom},
        });
        // The red button is not registered along with the slots; the callback of m_Leaves adds it
        // once all four are filled.
        for (int leaf = 1; leaf <= kLeafCount; ++leaf)
            AddTargetObject(Numbered("zoom1_leaf", leaf), CursorKind::Action);
        AddTargetObject("zoom2_target_key", CursorKind::Action);
        for (int sign = 1; sign <= kSignCount; ++sign)
            AddTargetObject(Sign(sign), CursorKind::Action);
        AddTargetObject("target_screen2_07G2", CursorKind::Zoom);
        GiveTesterItem(LOC_GET_PICITEM("inventory_key2_07g2", "Key"), kBoxKey);
        GiveTesterItem(LOC_GET_PICITEM("inventory_leaf1", "Leaf"), "inventory_leaf1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_leaf2", "Leaf"), "inventory_leaf2");
        GiveTesterItem(LOC_GET_PICITEM("inventory_leaf3", "Leaf"), "inventory_leaf3");
        GiveTesterItem(LOC_GET_PICITEM("inventory_leaf4", "Leaf"), "inventory_leaf4");
        StartAmbience(kOutdoors);
        // Has to start before PlayDoorOpening may be called below, which stops it. Started
        // afterwards, the light would go on playing beside the opened door.
        kLight.Loop();
        Restore();

        // The door was opened, but the game ended before its close-up had gone.
        if (m_bDoorOpened && !m_bDoorOpenPlayed)
            PlayDoorOpening();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // At 0 the left skull shows, from 1 on the right one, and from 2 on the way into
        // Screen_2_7G2 is gone. At 1 the skull has changed sides but the puzzle can still be
        // entered.
        const int skulls = ProgressOf(Screen_2_7G2);
        SparkleWhen({
            {"Particle_door", !m_bDoorOpened},
            {"Particle_box", !IsBoxEmpty()},
            {"Particle_skull", skulls == 0},
            {"Particle_zodiak", !m_bBeltTaken},
        });
        // Those of the things in the box and the lock, before these are there to take.
        AllowSparkleWhen({
            {"zoom2_particle_rag", m_bKeyUsed},
            {"zoom2_particle_leaf", m_bKeyUsed},
            {"zoom3_particle_zoom", m_bZ3DoorOpened},
        });
        ShowWhen({
            {"target_screen2_09", m_bDoorOpened},
            {"skull_l", skulls == 0},
            {"skull_r", skulls >= 1},
            {"box_open", IsBoxEmpty()},
            {"target_zoom1", !m_bDoorOpened},
            {"zodiak_open", m_bZ3DoorOpened},
            {"target_screen2_07G2", skulls < 2},
        });
        // A sign pressed twice is lit just as if pressed once. After a wrong third press PressSign
        // has already emptied the list when this runs, so all the signs go dark together.
        for (int sign = 1; sign <= kSignCount; ++sign)
            PaintWhen({{Sign(sign) + "_l", std::ranges::count(m_viZodiacPresses, sign) > 0}});
        for (int leaf = 1; leaf <= kLeafCount; ++leaf) {
            PaintWhen({{Numbered("zoom1_leaf", leaf), IsLeafSet(leaf)}});
            ShowWhen({{Numbered("leaf", leaf), IsLeafSet(leaf)}});
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_zoom1"))
            return m_Door.Open();
        if (Is(target, "target_zoom2"))
            return m_Box.Open();
        if (Is(target, "target_zoom3"))
            return m_Zodiac.Open();
        if (Is(target, "target_screen2_09"))
            return GoTo(Screen_2_9);
        if (Is(target, "target_screen2_07G2"))
            return GoTo(Screen_2_7G2, target);
        if (Is(target, "target_back"))
            return GoTo(Screen_2_4);
        if (Is(target, "zoom2_target_key"))
            return TryBoxKey();
        if (Is(target, "zoom1_red"))
            return PressRedButton();
        // A name such as "zoom1_leaf3" gives slot 3. Any name without that beginning gives no
        // number and goes on to the test for signs.
        if (const std::optional<int> slot = NumberAfter(NameOf(target), "zoom1_leaf"))
            return TryLeaf(*slot);
        if (const std::optional<int> sign = NumberAfter(NameOf(target), "zoom3_z"))
            return PressSign(*sign);
    }

    void TryBoxKey()
    {
        if (!UseUp(kBoxKey))
            return RemarkIfEmptyHanded(LOC_GET_STRING("The box is locked..."));
        m_bKeyUsed = true;
        kBoxOpens.Play();
        // Both things are added only after the unlocking, so neither can be picked or hinted
        // before. Their widget names must agree with the pickables of m_Box and the comparisons in
        // OnPicked.
        AddPickableObject("zoom2_rag", "inventory_rag1_2_01z1", LOC_GET_PICITEM("inventory_rag1_2_01z1", "Rag"), {.particle = "zoom2_particle_rag"});
        AddPickableObject("zoom2_leaf2", "inventory_leaf2", LOC_GET_PICITEM("inventory_leaf2", "Leaf"), {.particle = "zoom2_particle_leaf"});
    }

    // A slot accepts only the leaf of its own number. An empty hand and a wrong leaf each get a
    // remark, while any other item in hand is passed over in silence.
    void TryLeaf(int slot)
    {
        if (IsEmptyHanded())
            return Remark(LOC_GET_STRING("It seems the leaf is missing here..."));
        const std::optional<int> leaf = NumberAfter(HeldName(), "inventory_leaf");
        if (!leaf)
            return;
        // Tested before UseUp, so that a leaf in the wrong slot is not spent: inventory_leaf3 at
        // slot 2 compares 3 with 2 and stays with the player.
        if (*leaf != slot)
            return Remark(LOC_GET_STRING("It doesn't fit..."));
        if (!UseUp(Leaf(slot)))
            return;
        // For the fourth leaf this also sets off the socket's callback, which adds the red button.
        m_Leaves.Place(Leaf(slot));
        RemoveTargetObject(Numbered("zoom1_leaf", slot));
        Refresh();
    }

    void PressRedButton()
    {
        // Set at once, whereas m_bDoorOpenPlayed waits until the close-up has gone. OnEnter
        // recognises an interrupted opening by the first being true and the second false.
        m_bDoorOpened = true;
        kCircle.Play();
        RemoveTargetObject("zoom1_red");
        RemoveTargetObject("target_zoom1");
        // The room's own animation is handed over as a callback, so it starts when the close-up is
        // done and not behind it.
        m_Door.Finish([this] { PlayDoorOpening(); });
    }

    void PlayDoorOpening()
    {
        // Marked when the opening starts, not when it ends, so that OnEnter does not begin it
        // again on the next visit.
        m_bDoorOpenPlayed = true;
        AddTask("task_loc2_7_p2");
        kDoorOpens.Play();
        kLight.Stop();
        Refresh();
    }

    // A wrong triple goes dark again; the right one leaves its signs lit.
    void PressSign(int sign)
    {
        m_viZodiacPresses.push_back(sign);
        if (m_viZodiacPresses.size() >= std::size(kAnswer)) {
            if (IsAnswer(m_viZodiacPresses)) {
                OpenZodiacLock();
            } else {
                Remark(LOC_GET_STRING("I need to remember on what signs of zodiac on the clock in lodge pointers were directed."));
                // Emptied so that the next press starts a new triple. Otherwise the wrong first
                // three would stay in front, and no later press could open the lock.
                m_viZodiacPresses.clear();
            }
        }
        Refresh();
    }

    void OpenZodiacLock()
    {
        m_bZ3DoorOpened = true;
        AddPickableObject("zoom3_belt", "inventory_belt2_07z3", LOC_GET_PICITEM("inventory_belt2_07z3", "Belt"), {.particle = "zoom3_particle_zoom"});
        kZodiacOpens.Play();
        AddTask("task_loc2_6_p2");
    }

    void OnPicked(std::string_view widget) override
    {
        // Adds to the flag instead of replacing it: with plain assignment, picking the leaf after
        // the rag would set m_bRagTaken back to false.
        m_bRagTaken |= widget == "zoom2_rag";
        m_bLeafTaken |= widget == "zoom2_leaf2";
        // The name is tested as well as the empty box, or else taking the belt after the box was
        // emptied would finish the box a second time.
        if ((widget == "zoom2_rag" || widget == "zoom2_leaf2") && IsBoxEmpty()) {
            m_Box.Finish();
            RemoveTargetObject("target_zoom2");
        }
        if (widget == "zoom3_belt") {
            m_bBeltTaken = true;
            Refresh();
            m_Zodiac.Finish();
            RemoveTargetObject("target_zoom3");
        }
    }

    // Leaves count from 1 and the socket from 0, so leaf 4 is index 3. A leaf of 0 must not be
    // passed: the index would wrap to the largest size_t.
    bool IsLeafSet(int leaf) const { return m_Leaves.IsPlaced(size_t(leaf - 1)); }
    bool IsBoxEmpty() const { return m_bRagTaken && m_bLeafTaken; }

    // The first leaf that is at hand and not yet in its slot.
    std::optional<int> LeafToSet() const
    {
        // The socket answers with an item name and callers want a number: "inventory_leaf3"
        // becomes 3, from which HintAtDoor builds the slot's name.
        const std::optional<std::string_view> leaf = m_Leaves.FindPlaceable();
        return leaf ? NumberAfter(*leaf, "inventory_leaf") : std::nullopt;
    }

    bool CanPressRedButton() const { return m_Leaves.IsFull() && !m_bDoorOpened; }
    bool CanUnlockBox() const { return !m_bKeyUsed && Has(kBoxKey); }
    // True from the unlocking until the second thing is taken, so also with the rag gone and the
    // leaf still inside.
    bool IsBoxOpenAndFull() const { return m_bKeyUsed && !IsBoxEmpty(); }
    bool IsBeltWaiting() const { return m_bZ3DoorOpened && !m_bBeltTaken; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // An open close-up answers for itself, even if only to point outside. With all three shut,
        // the tests that follow run in order of priority: door, box, signs, then the neighbouring
        // rooms.
        if (m_Door.IsOpen())
            return HintAtDoor();
        if (m_Box.IsOpen())
            return HintAtBox();
        if (m_Zodiac.IsOpen())
            return HintAtZodiac();

        if (LeafToSet() || CanPressRedButton())
            return FreeHint("target_zoom1");
        if (CanUnlockBox() || IsBoxOpenAndFull())
            return FreeHint("target_zoom2");
        // The signs need nothing from the inventory, so a lock still shut counts as something to
        // do from the first visit on, here and in HasWork.
        if (!m_bZ3DoorOpened || IsBeltWaiting())
            return FreeHint("target_zoom3");
        if (m_bDoorOpened && HasWorkIn(Screen_2_9))
            return FreeHint("target_screen2_09");
        if (HasWorkIn(Screen_2_7G2))
            return FreeHint("target_screen2_07G2");
        return HintNothingToDo();
    }

    bool HintAtDoor() const
    {
        // A step of the puzzle itself goes through SpendHint, while mere directions go through
        // FreeHint. A leaf comes before the button, which needs all the slots filled.
        if (const std::optional<int> leaf = LeafToSet())
            return SpendHint(Numbered("zoom1_leaf", *leaf), LOC_GET_STRING("The leaf is missing here..."));
        if (CanPressRedButton())
            return SpendHint("zoom1_red");
        return FreeHint(kBesideCloseUp);
    }

    bool HintAtBox() const
    {
        if (CanUnlockBox())
            return SpendHint("zoom2_target_key", LOC_GET_STRING("The key I found can help me open the box..."));
        if (IsBoxOpenAndFull())
            return false; // what is left inside is hinted as a pickable
        return FreeHint(kBesideCloseUp);
    }

    bool HintAtZodiac() const
    {
        // The signs are not given away: the player gets a remark about the clock, and neither kind
        // of hint is used.
        if (!m_bZ3DoorOpened) {
            Remark(LOC_GET_STRING("I saw the right three zodiac symbols in the lodge on the clock..."));
            return false;
        }
        if (IsBeltWaiting())
            return false;
        return FreeHint(kBesideCloseUp);
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // The room's own tests come first, and other rooms are asked only if all of these fail.
        // Screen_2_4 may ask this room in return, so visited goes along. Screen_2_9 counts only
        // behind an opened door.
        return LeafToSet() || CanPressRedButton() || CanUnlockBox() || IsBoxOpenAndFull() || !m_bZ3DoorOpened
               || IsBeltWaiting() || HasWorkIn(Screen_2_4, visited) || HasWorkIn(Screen_2_7G2, visited)
               || (m_bDoorOpened && HasWorkIn(Screen_2_9, visited));
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bZoom1", m_Door.m_bOpen);
        saved.Field("m_bZoom2", m_Box.m_bOpen);
        saved.Field("m_bZoom3", m_Zodiac.m_bOpen);
        saved.Field("m_bDoorOpened", m_bDoorOpened);
        saved.Field("m_bRagTaken", m_bRagTaken);
        saved.Field("m_bLeafTaken", m_bLeafTaken);
        saved.Field("m_bKeyUsed", m_bKeyUsed);
        saved.Field("m_bZ3DoorOpened", m_bZ3DoorOpened);
        saved.Field("m_bBeltTaken", m_bBeltTaken);
        saved.Field("m_bDoorOpenPlayed", m_bDoorOpenPlayed);
        // Saved by socket index, not by leaf number: leaf 1 goes under the number 0. A change in
        // the order of m_Leaves would assign saved flags to other leaves.
        for (size_t leaf = 0; leaf < m_Leaves.GetSize(); ++leaf)
            saved.Field(Numbered("m_bLeafSet", int(leaf)), m_Leaves.PlacedFlag(leaf));
        saved.Animation("open", kDoorOpens);
        saved.Animation("z1_circle", kCircle);
        saved.Animation("z2_open", kBoxOpens);
        saved.Animation("z3_open", kZodiacOpens);
        saved.Animation("light", kLight);
    }

    bool m_bDoorOpened = false; // the red button was pressed
    bool m_bDoorOpenPlayed = false;
    // Each in a slot of its own; the last one brings the red button into play.
    TItemSocket m_Leaves{{"inventory_leaf1", "inventory_leaf2", "inventory_leaf3", "inventory_leaf4"},
                         [this] { AddTargetObject("zoom1_red", CursorKind::Hand); }};
    bool m_bKeyUsed = false; // the box is unlocked
    bool m_bRagTaken = false;
    bool m_bLeafTaken = false;
    bool m_bZ3DoorOpened = false;
    bool m_bBeltTaken = false;
    // Not saved, and kept from one visit to the next.
    std::vector<int> m_viZodiacPresses;

    // PressRedButton starts the circle before it calls Finish, and staysOpen holds the close-up
    // open as long as the circle plays.
    TCloseUp m_Door{*this,
                    {.layout = "screen\\Screen2_07\\zoom_1\\layout.xml",
                     .closeAction = "S27_ZOOM1_CLOSE",
                     .origin = {867, 240},
                     .clipped = true,
                     .task = "task_loc2_7_p1",
                     .staysOpen = [] { return kCircle.IsPlaying(); }}};
    TCloseUp m_Box{*this,
                   {.layout = "screen\\Screen2_07\\zoom_2\\layout.xml",
                    .closeAction = "S27_ZOOM2_CLOSE",
                    .origin = {470, 436},
                    .clipped = true,
                    .pickables = {"zoom2_rag", "zoom2_leaf2"}}};
    TCloseUp m_Zodiac{*this,
                      {.layout = "screen\\Screen2_07\\zoom_3\\layout.xml",
                       .closeAction = "S27_ZOOM3_CLOSE",
                       .origin = {620, 254},
                       .clipped = true,
                       .pickables = {"zoom3_belt"},
                       .onOpen = [] { Remark(LOC_GET_STRING("I've seen the same zodiac circle on the clock in lodge. On what signs of zodiac pointers were directed exactly?")); }}};
};

} // namespace

SCENE_FACTORY(Screen_2_7)
