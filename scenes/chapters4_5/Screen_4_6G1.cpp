// The painting on the bas-relief door. With both eyes set into the face it swings open on a keypad, and the number
// shown in the mirror room opens the door.
#include "framework/base/Random.h"
#include "scenes/common/ItemSocket.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kReturnDelay = 2;
constexpr int kCodeLength = 4;
using Digits = std::array<int, kCodeLength>;
constexpr Digits kRightCode = {1, 0, 8, 4};
// The digit on each button "b0" to "b9": the keypad is laid out in no order.
constexpr std::array<int, 10> kDigitOfButton = {9, 5, 3, 2, 4, 6, 7, 1, 0, 8};

constexpr std::string_view kLeftEyeItem = "inventory_eye_l";
constexpr std::string_view kRightEyeItem = "inventory_eye_r";

constexpr TAnimationRef kPaintingOpens{"screen\\screen4_6g1\\open.xml"};
// Saved with the scene, though nothing here plays it.
constexpr TAnimationRef kCodeOnPaper{"screen\\screen4_6g1\\code_on_paper.xml"};

enum Progress {
    Eyes,   // the painting is shut
    Code,   // it is open, and the number is being entered
    Solved, // the number is in; the player goes back to the door
};

class TScreen_4_6G1 final : public TMiniGame {
public:
    TScreen_4_6G1()
        : TMiniGame({.state = Screen_4_6G1,
                     .key = 4061,
                     .layout = "screen\\Screen4_6G1\\layout.xml",
                     .parent = Screen_4_6,
                     .skipAction = "S46G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"eye_target", CursorKind::Action},
            {"Target_OpenPicture", CursorKind::Hand},
            {"painting", CursorKind::Arrow},
        });
        for (int button = 0; button < int(kDigitOfButton.size()); ++button)
            AddTargetObject(Numbered("b", button), CursorKind::Hand);
        Restore();
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_l", "Left Eye"), kLeftEyeItem);
        GiveTesterItem(LOC_GET_PICITEM("inventory_eye_r", "Right Eye"), kRightEyeItem);
        // The number is not saved, and the scene lives on between visits: each visit begins with an empty one.
        ClearNumber();
        if (m_iCurState == Solved) {
            PlayTaskDoneSound();
            ReturnAfter(kReturnDelay);
        }
        if (m_iCurState == Code)
            StartRules();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        const bool bothEyesIn = m_Eyes.IsFull();
        ShowWhen({
            {"eye_l", m_Eyes.IsPlaced(kLeftEye)},
            {"eye_r", m_Eyes.IsPlaced(kRightEye)},
            {"eye_target", !bothEyesIn},
            {"Target_OpenPicture", bothEyesIn},
        });
        for (int position = 1; position <= kCodeLength; ++position) {
            const bool entered = position <= m_iCodeLength;
            for (int digit = 0; digit <= 9; ++digit) {
                const bool shows = entered && m_aiCode[size_t(position - 1)] == digit;
                Widget("n" + std::to_string(position) + "_" + std::to_string(digit)).Set("Color", Paint(shows));
            }
            Widget("nx", position).Set("Color", Paint(!entered));
        }
    }

    static const char* Paint(bool shows) { return shows ? "0xFFFFFFFF" : "0"; }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        const std::string& name = NameOf(target);
        if (name == "eye_target")
            return TrySetEye();
        if (name == "target_back")
            return ReturnToParent();
        if (name == "Target_OpenPicture")
            return OpenPainting();
        if (name.size() == 2 && name.starts_with('b')) {
            if (const std::optional<int> button = NumberAfter(name, "b"))
                return Press(kDigitOfButton.at(size_t(*button)));
        }
        if (name == "painting")
            return Remark(LOC_GET_STRING("I need to open it again, do I? It’s so good that I already know how to do it."));
    }

    void TrySetEye()
    {
        if (m_Eyes.PlaceHeld())
            return Refresh();
        RemarkIfEmptyHanded(LOC_GET_STRING("The eyes are missing. I need to find them if I want to open secret room."));
    }

    void OpenPainting()
    {
        m_bPictureOpen = true;
        kPaintingOpens.Play();
        RemoveTargetObject("Target_OpenPicture");
        m_iCurState = Code;
        StartRules();
    }

    void StartRules() { StartPuzzle(LOC_GET_STRING("I need to enter right code...")); }

    // A press after four digits begins a new number. The buttons answer in every stage.
    void Press(int digit)
    {
        if (m_iCodeLength == kCodeLength)
            ClearNumber();
        m_aiCode[size_t(m_iCodeLength++)] = digit;
        if (m_iCodeLength == kCodeLength) {
            if (m_aiCode == kRightCode)
                SolveCode();
            else if (Fw::Rand() & 1)
                Remark(LOC_GET_STRING("This world is a mirror reflection of reality. Maybe the number is the same too, but only inverted."));
            else
                Remark(LOC_GET_STRING("There is a prompt about number to enter in this house for sure."));
        }
        Refresh();
    }

    void Skip() override { SolveCode(); }

    void SolveCode()
    {
        m_iCurState = Solved;
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
        EndPuzzle();
        for (int button = 0; button < int(kDigitOfButton.size()); ++button)
            RemoveTargetObject(Numbered("b", button));
        // Also after a skip the display shows the number.
        ShowNumber(kRightCode);
        Refresh();
    }

    void ShowNumber(const Digits& digits)
    {
        m_aiCode = digits;
        m_iCodeLength = kCodeLength;
    }

    void ClearNumber()
    {
        m_aiCode = {};
        m_iCodeLength = 0;
    }

    // Hints

    // There is none on the keypad: once the painting is open, the hint points back.
    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (m_Eyes.CanPlace())
            return SpendHint("eye_target", LOC_GET_STRING("I have found the eye I could use here..."));
        if (m_Eyes.IsFull() && !m_bPictureOpen)
            return SpendHint("Target_OpenPicture");
        return FreeHint("target_back");
    }

    // The tower of the chapter before leads here too, since its solution is the first sign of the painting's secret.
    bool HasWork(VisitedScenes& /*visited*/) override
    {
        if (m_iCurState >= Solved)
            return false;
        return m_Eyes.CanPlace() || (m_Eyes.IsFull() && !m_bPictureOpen) || (!m_bPictureOpen && ProgressOf(Screen_2_7G2) > 0) || m_iCurState == Code;
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bEyeLeft", m_Eyes.PlacedFlag(kLeftEye));
        saved.Field("m_bEyeRight", m_Eyes.PlacedFlag(kRightEye));
        saved.Field("m_bPictureOpen", m_bPictureOpen);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animation("open", kPaintingOpens);
        saved.Animation("code_on_paper", kCodeOnPaper);
    }

    static constexpr size_t kLeftEye = 0;
    static constexpr size_t kRightEye = 1;
    TItemSocket m_Eyes{kLeftEyeItem, kRightEyeItem};
    bool m_bPictureOpen = false;
    Digits m_aiCode{}; // not saved
    int m_iCodeLength = 0;
};

} // namespace

SCENE_FACTORY(Screen_4_6G1)
