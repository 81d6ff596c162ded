// The bas-relief in the hall: with both eyes in its sockets the picture swings open on a keypad whose numbers have
// worn away. The code from the skull puzzle, entered by touch, opens the secret door.
#include "scenes/common/ItemSocket.h"
#include "scenes/common/MiniGame.h"

#include <array>

namespace {

// Moves m_iCurState from BeforeCode through CodeEntry to Solved, while the eyes in m_Eyes
// separately decide whether the picture can be opened. Code entry starts on arrival or from
// OpenPicture, as soon as Screen_2_7G2 reports progress. Press turns a button into a digit,
// UpdateVisuals shows the digits entered, and the right code or Skip ends in Solve, which goes
// back to the hall after a delay.
constexpr std::string_view kLeftEye = "inventory_eye_l";
constexpr std::string_view kRightEye = "inventory_eye_r";

constexpr TAnimationRef kPictureOpens{"screen\\screen2_02g1\\open.xml"};
constexpr TAnimationRef kCodeOnPaper{"screen\\screen2_02g1\\code_on_paper.xml"};

constexpr int kButtonCount = 10;
constexpr int kPlaces = 4;
// The digit that each button enters, since its number has gone.
constexpr std::array<int, kButtonCount> kDigitOf{9, 5, 3, 2, 4, 6, 7, 1, 0, 8};
// Through kDigitOf this is entered with the buttons b4, b9, b8 and b7.
constexpr std::array<int, kPlaces> kCode{4, 8, 0, 1};

constexpr float kReturnDelay = 2;

// The order carries meaning: HasWork tests for Solved or above, and the hall compares this scene's
// progress with the number 2.
enum Phase {
    BeforeCode,
    CodeEntry,
    Solved,
};

class TScreen_2_2G1 final : public TMiniGame {
public:
    TScreen_2_2G1()
        : TMiniGame({.state = Screen_2_2G1,
                     .key = 2021,
                     .layout = "screen\\Screen2_02G1\\layout.xml",
                     .parent = Screen_2_2,
                     .skipAction = "S22G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"eye_target", CursorKind::Action},
            {"Target_OpenPicture", CursorKind::Hand},
            {"painting", CursorKind::Arrow},
        });
        // The buttons are named b0 to b9; OnTargetClick relies on these names being two characters
        // long.
        for (int button = 0; button < kButtonCount; ++button)
            AddTargetObject(Numbered("b", button), CursorKind::Hand);
        StartAmbience(kIndoors);
        m_iEnteredCount = 0;
        Restore();

        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_l", "Left Eye"), kLeftEye);
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_r", "Right Eye"), kRightEye);
        // The phase is known only after Restore, so this choice must follow it. An arrival with
        // the lock already solved just leads back again.
        if (m_iCurState == Solved) {
            PlayTaskDoneSound();
            ReturnAfter(kReturnDelay);
        } else if (m_iCurState == CodeEntry) {
            // OnActivate acts only in BeforeCode, so an entry begun on an earlier visit has to be
            // started again here.
            StartPuzzle(LOC_GET_STRING("I need to enter right code..."));
        }
        FadeIn();
    }

    // The first arrival after the code was found, whether or not the picture is open.
    void OnActivate() override
    {
        if (m_iCurState != BeforeCode || !IsCodeKnown())
            return;
        StartCodeEntry();
        kCodeOnPaper.Play();
        Remark(LOC_GET_STRING("Here we goes... It was really good idea to write down this code. Unfortunately numbers on buttons rubed away absolutely. It will be necessary to enter correct code by touch."));
    }

    void UpdateVisuals() override
    {
        ShowWhen({
            {"eye_l", m_Eyes.IsPlaced(kLeftEye)},
            {"eye_r", m_Eyes.IsPlaced(kRightEye)},
            {"eye_target", !AreEyesIn()},
            {"Target_OpenPicture", AreEyesIn()},
        });
        // For each place one of eleven pictures is chosen: a digit or the empty mark. After a
        // single 4 these are n1_4, nx2, nx3 and nx4. Digits left in the array beyond
        // m_iEnteredCount are ignored, so resetting the count is enough to clear the display.
        for (int place = 1; place <= kPlaces; ++place) {
            const bool isEntered = place <= m_iEnteredCount;
            for (int digit = 0; digit <= 9; ++digit)
                PaintWhen({{Numbered(Numbered("n", place) + "_", digit), isEntered && m_iEnteredDigits[place - 1] == digit}});
            PaintWhen({{Numbered("nx", place), !isEntered}});
        }
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (Is(target, "eye_target"))
            return TryEye();
        if (Is(target, "Target_OpenPicture"))
            return OpenPicture();
        if (Is(target, "painting"))
            return Remark(LOC_GET_STRING("I know, that such old houses like this have secret rooms frequently. This bas-relief can open an entrance to one them probably."));
        // The size test accepts only b with one digit, which keeps the index within kDigitOf;
        // longer names that begin the same way are passed over.
        if (const std::optional<int> button = NumberAfter(NameOf(target), "b"); button && NameOf(target).size() == 2)
            return Press(*button);
    }

    void TryEye()
    {
        if (!m_Eyes.PlaceHeld())
            return RemarkIfEmptyHanded(LOC_GET_STRING("The eyes are missing. I need to find them if I want to open secret room."));
        Refresh();
    }

    void OpenPicture()
    {
        m_bPictureOpen = true;
        kPictureOpens.Play();
        RemoveTargetObject("Target_OpenPicture");
        // If the code is not known yet, the phase stays BeforeCode and OnActivate starts the entry
        // on a later arrival.
        if (IsCodeKnown())
            StartCodeEntry();
    }

    // A full display clears on the next press. Before the code is known the digits only show at the next refresh.
    void Press(int button)
    {
        // Also keeps the index below in range: the fifth press finds 4, starts over at 0 and
        // leaves a count of 1.
        if (m_iEnteredCount == kPlaces)
            m_iEnteredCount = 0;
        m_iEnteredDigits[m_iEnteredCount++] = kDigitOf[button];
        // Leaves before the comparison, so even the right digits solve nothing until the code has
        // been found.
        if (!IsCodeKnown())
            return Remark(LOC_GET_STRING("What's the right code? I need to find it out."));
        // The count matters because old digits stay in the array: after 9, 8, 0, 1 a press that
        // enters 4 makes it equal to kCode with only one digit shown.
        if (m_iEnteredCount == kPlaces && m_iEnteredDigits == kCode)
            return Solve();
        Refresh();
    }

    // The picture may still be opened in the moments before a solved lock leaves, and must not start it again.
    void StartCodeEntry()
    {
        if (m_iCurState == Solved)
            return;
        m_iCurState = CodeEntry;
        StartPuzzle(LOC_GET_STRING("I need to enter right code..."));
    }

    void Skip() override
    {
        // Before code entry has begun, skipping changes nothing.
        if (m_iCurState == CodeEntry)
            Solve();
    }

    void Solve()
    {
        m_iCurState = Solved;
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
        EndPuzzle();
        // Without the buttons no press can alter the display while the return is pending.
        for (int button = 0; button < kButtonCount; ++button)
            RemoveTargetObject(Numbered("b", button));
        // Changes nothing after a correct entry, but fills in the code when Skip came with the
        // display empty or half full.
        m_iEnteredDigits = kCode;
        m_iEnteredCount = kPlaces;
        Refresh();
    }

    bool AreEyesIn() const { return m_Eyes.IsFull(); }
    static bool IsCodeKnown() { return ProgressOf(Screen_2_7G2) > 0; }

    // Hints

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Eyes.CanPlace())
            return SpendHint("eye_target", LOC_GET_STRING("I have found the eye I could use here..."));
        if (AreEyesIn() && !m_bPictureOpen)
            return SpendHint("Target_OpenPicture");
        // The code is never hinted at; the player is sent back instead.
        return FreeHint("target_back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        if (m_iCurState >= Solved)
            return false;
        // The open picture with a known code counts even in BeforeCode, because the phase moves on
        // only during a visit and the hall must learn beforehand that one is worthwhile.
        return m_Eyes.CanPlace() || (AreEyesIn() && !m_bPictureOpen) || (m_bPictureOpen && IsCodeKnown())
               || m_iCurState == CodeEntry;
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // The indices follow the order in which m_Eyes is constructed: left 0, right 1.
        saved.Field("m_bEyeLeft", m_Eyes.PlacedFlag(0));
        saved.Field("m_bEyeRight", m_Eyes.PlacedFlag(1));
        saved.Field("m_bPictureOpen", m_bPictureOpen);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animations(kPictureOpens, kCodeOnPaper);
    }

    bool m_bPictureOpen = false;
    TItemSocket m_Eyes{kLeftEye, kRightEye};
    // What the display shows, for this visit only.
    std::array<int, kPlaces> m_iEnteredDigits{};
    int m_iEnteredCount = 0;
};

} // namespace

SCENE_FACTORY(Screen_2_2G1)
