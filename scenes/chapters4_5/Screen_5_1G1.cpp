// The stone door of the cave. Its lock wants the stone symbol in its slot; then twelve stones in three rows can be
// pressed, and four of them, marked on the door, open it. A wrong stone lets every pressed one spring back.
#include "engine/animation/AnimationContainer.h"
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kSymbol = "inventory_stone_symbol";
constexpr float kReturnDelay = 2;
constexpr float kPressSpeed = 2.5f;
constexpr int kRows = 3;
constexpr int kColumns = 4;

constexpr TAnimationRef kDoorOpens{"screen\\Screen5_1g1\\final.xml"};

enum Progress {
    SymbolMissing,
    EnteringCode,
    DoorOpen,
};

// A stone is named by its row and column, "2-4", and has an animation that pushes it in and one that lets it out.
struct Stone {
    std::string name;
    std::string press;
    std::string release;
};

std::array<Stone, kRows * kColumns> MakeStones()
{
    std::array<Stone, kRows * kColumns> stones;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            Stone& stone = stones[(row - 1) * kColumns + column - 1];
            stone.name = std::to_string(row) + "-" + std::to_string(column);
            stone.press = "screen\\Screen5_1G1\\" + stone.name + ".xml";
            stone.release = "screen\\Screen5_1G1\\" + stone.name + "b.xml";
        }
    }
    return stones;
}

// The order of the code is not looked at, nor whether a stone of it is pressed twice: any four presses of its stones
// in a row open the door.
bool IsInCode(std::string_view stone)
{
    constexpr std::string_view kCode[] = {"1-1", "2-2", "2-4", "3-2"};
    return std::ranges::find(kCode, stone) != std::end(kCode);
}

class TScreen_5_1G1 final : public TMiniGame {
public:
    TScreen_5_1G1()
        : TMiniGame({.state = Screen_5_1G1,
                     .key = 5011,
                     .layout = "screen\\Screen5_1g1\\layout.xml",
                     .parent = Screen_5_1,
                     .skipAction = "S51G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        m_vPressedStones.clear();
        StartAmbience(kIndoors);
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_blocker", CursorKind::Action},
        });
        GiveTesterItem(LOC_GET_PICITEM("inventory_stone_symbol", "Stone Symbol"), kSymbol);
        Restore();
        if (m_iCurState == EnteringCode)
            StartPuzzle(LOC_GET_STRING("I need to enter right code to open the door..."));
        else
            EndPuzzle();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        ShowWhen({
            {"target_blocker", m_iCurState == SymbolMissing},
            {"1-1", m_iCurState == EnteringCode},
        });
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return ReturnToParent();
        if (Is(target, "target_blocker"))
            return TrySymbol();
        Press(NameOf(target));
    }

    void TrySymbol()
    {
        if (!UseUp(kSymbol))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Something is missing."));
        RemoveTargetObject("target_blocker");
        StartCodeEntry();
        Refresh();
    }

    void StartCodeEntry()
    {
        m_iCurState = EnteringCode;
        for (const Stone& stone : m_Stones)
            AddTargetObject(stone.name, CursorKind::Hand);
        StartPuzzle(LOC_GET_STRING("I need to enter right code to open the door..."));
    }

    // Anything else that is clicked is no stone, and does nothing.
    void Press(std::string_view name)
    {
        const auto stone = std::ranges::find(m_Stones, name, &Stone::name);
        if (stone == m_Stones.end())
            return;
        const TAnimationRef press(stone->press);
        if (AnimationContainer* container = press.Get())
            container->SetSpeed(kPressSpeed);
        press.Play();

        if (IsInCode(name)) {
            m_vPressedStones.emplace_back(name);
        } else {
            // The wrong stone springs back by its own animation.
            for (const std::string& pressed : m_vPressedStones)
                TAnimationRef(std::ranges::find(m_Stones, pressed, &Stone::name)->release).Play();
            m_vPressedStones.clear();
        }
        if (m_vPressedStones.size() >= 4)
            OpenDoor();
    }

    void Skip() override { OpenDoor(); }

    // The stones keep their look until the next visit, when the door shows open.
    void OpenDoor()
    {
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
        EndPuzzle();
        m_iCurState = DoorOpen;
        for (const Stone& stone : m_Stones)
            RemoveTargetObject(stone.name);
        kDoorOpens.Play();
    }

    // Hints. While the code is entered the button skips instead.

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        if (CanSetSymbol())
            return SpendHint("target_blocker", LOC_GET_STRING("The stone symbol is missing here..."));
        return FreeHint("target_back");
    }

    bool CanSetSymbol() const { return m_iCurState == SymbolMissing && Has(kSymbol); }

    bool HasWork(VisitedScenes& /*visited*/) override { return CanSetSymbol() || m_iCurState == EnteringCode; }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Animation("final", kDoorOpens);
    }

    const std::array<Stone, kRows* kColumns> m_Stones = MakeStones();
    std::vector<std::string> m_vPressedStones; // of the code, since the last wrong one; not saved
};

} // namespace

SCENE_FACTORY(Screen_5_1G1)
