// The lock of the mansion's gates. Once the three symbols that it lacks are back, its eight symbols slide round until
// each glows in its place; then the gates open.
#include "scenes/chapter1/GateLock.h"
#include "scenes/common/MiniGame.h"

#include <array>

namespace {

constexpr std::string_view kSymbol1 = "inventory_symbol_chp1_cnt1";
constexpr std::string_view kSymbol2 = "inventory_symbol_chp1_cnt2";
constexpr std::string_view kSymbol3 = "inventory_symbol_chp1_cnt3";

constexpr std::string_view kSymbolPicture = "Screen\\Screen1_07g1\\z";

// By cell of the ring. A symbol glows while it stands in its place, and this is all that tells the player the goal.
struct Glow {
    TAnimationRef on;
    TAnimationRef off;
};

constexpr Glow kGlows[GateLock::kRingLength] = {
    {TAnimationRef("screen\\screen1_07g1\\zx0_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx0_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx1_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx1_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx2_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx2_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx3_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx3_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx4_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx4_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx5_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx5_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx6_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx6_end.xml")},
    {TAnimationRef("screen\\screen1_07g1\\zx7_r.xml"), TAnimationRef("screen\\screen1_07g1\\zx7_end.xml")},
};

enum Progress {
    SymbolsMissing,
    Playing, // and also once the lock is open
};

class TScreen_1_7G1 final : public TMiniGame {
public:
    TScreen_1_7G1()
        : TMiniGame({.state = Screen_1_7G1,
                     .key = 1071,
                     .layout = "screen\\Screen1_07G1\\layout.xml",
                     .parent = Screen_1_7,
                     .skipAction = "S17G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        AddTargets({
            {"Target_Back1", CursorKind::GoBack},
            {"Target_Back2", CursorKind::GoBack},
            {"Target_Back", CursorKind::GoBack},
            {"Target_S", CursorKind::Action},
        });
        Restore();

        // An open lock opens once more, and sends the player on.
        if (m_bDone)
            OpenLock();
        else if (AreSymbolsSet())
            StartSkipWait();
        ShowRules(AreSymbolsSet() ? Rules() : "");
        AddTask("task_loc1_gate_p1");
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt1", "Symbol"), kSymbol1);
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt2", "Symbol"), kSymbol2);
        GiveTesterItem(LOC_GET_PICITEM("inventory_symbol_chp1_cnt3", "Symbol"), kSymbol3);
        StartIfComplete();
        // The saved ones could have been those of a damaged board.
        if (AreSymbolsSet())
            RegisterSlotTargets();
        FadeIn();
    }

    static std::string_view Rules() { return LOC_GET_STRING("I need to set all icons on their places to open the lock..."); }

    // A slot's widget is also the picture of its symbol. Before the symbols are set, the layout shows the start.
    void UpdateVisuals() override
    {
        if (AreSymbolsSet()) {
            for (int cell = 0; cell < GateLock::kCellCount; ++cell) {
                const int symbol = m_Lock.At(cell);
                Widget("z", cell).Show(symbol != GateLock::kEmpty);
                if (symbol != GateLock::kEmpty)
                    Widget("z", cell).SetImage(Numbered(kSymbolPicture, symbol));
            }
        } else {
            ShowWhen({{"z1", m_bS1}, {"z3", m_bS3}, {"z6", m_bS6}, {"z8", false}});
        }
        ShowWhen({{"Target_S", !AreSymbolsSet() && !m_Symbols.AreAllSet()}});
    }

    // Every symbol beside the gap can move into it.
    void RegisterSlotTargets()
    {
        const int gap = m_Lock.Find(GateLock::kEmpty);
        for (int cell = 0; cell < GateLock::kCellCount; ++cell) {
            RemoveTargetObject(Numbered("z", cell));
            if (m_Lock.CanMove(cell, gap))
                AddTargetObject(Numbered("z", cell), CursorKind::Hand);
        }
    }

    bool AreSymbolsSet() const { return m_iCurState != SymbolsMissing; }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_S"))
            return SetSymbol();
        if (Is(target, "Target_Back1") || Is(target, "Target_Back2") || Is(target, "Target_Back"))
            return ReturnToParent();
        if (const std::optional<int> cell = NumberAfter(NameOf(target), "z"); cell && *cell < GateLock::kCellCount)
            return MoveSymbol(*cell);
    }

    void SetSymbol()
    {
        if (m_Symbols.SetHeld(Match::Containing))
            StartIfComplete();
        else
            RemarkIfEmptyHanded(MissingSymbols());
        Refresh();
    }

    static std::string_view MissingSymbols() { return LOC_GET_STRING("Some symbols are still missing..."); }

    void StartIfComplete()
    {
        if (AreSymbolsSet() || !m_Symbols.AreAllSet())
            return;
        PlayTaskDoneSound();
        m_iCurState = Playing;
        m_fSkipPassedTime = 0;
        StartPuzzle(Rules());
        RegisterSlotTargets();
    }

    // The symbol that leaves its place stops glowing; one that is clicked in its place without moving glows anew.
    void MoveSymbol(int cell)
    {
        if (!AreSymbolsSet())
            return Remark(MissingSymbols());
        if (m_bDone)
            return;
        SetGlow(cell, false);
        const int gap = m_Lock.Find(GateLock::kEmpty);
        const int destination = m_Lock.Move(cell, gap) ? gap : cell;
        SetGlow(destination, true);
        RegisterSlotTargets();
        Refresh();
        // The skip stays on while the gates open.
        if (m_Lock.IsSolved()) {
            m_bDone = true;
            OpenLock();
        }
    }

    void SetGlow(int cell, bool on)
    {
        if (!m_Lock.IsInPlace(cell))
            return;
        (on ? kGlows[cell].on : kGlows[cell].off).Play();
        m_bHighlighted[cell] = on;
    }

    // The glows are left as they are.
    void Skip() override
    {
        EndSkipWait();
        m_Lock.Solve();
        m_bDone = true;
        Refresh();
        OpenLock();
    }

    void OpenLock()
    {
        PlayTaskDoneSound();
        m_GatesOpen.Play();
        AddTask("task_loc1_gate_p2");
    }

    // Hints

    bool MakeHint() override
    {
        if (HintHiddenObject() || HintPickableObject())
            return true;
        if (m_Symbols.CanSetOne())
            return SpendHint("Target_S", LOC_GET_STRING("I need to set symbol here..."));
        return FreeHint("Target_Back");
    }

    bool HasWork(VisitedScenes& /*visited*/) override
    {
        return m_Symbols.CanSetOne() || (m_Symbols.AreAllSet() && !m_bDone);
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDone", m_bDone);
        saved.Board("m_iCode", m_Lock);
        // Only a damaged game could hold such a board, and no moves would ever open the lock.
        if (saved.IsReading() && !m_Lock.CanBeSolved())
            m_Lock.Reset();
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bS1", m_bS1);
        saved.Field("m_bS3", m_bS3);
        saved.Field("m_bS6", m_bS6);
        saved.Fields("m_bHighlighted", m_bHighlighted);
        // A glow goes with a symbol in its place, whatever the board was replaced by.
        for (int cell = 0; cell < GateLock::kRingLength && saved.IsReading(); ++cell)
            m_bHighlighted[cell] = m_bHighlighted[cell] && m_Lock.IsInPlace(cell);

        saved.Animations(m_GatesOpen);
        // Both are written, and the one that matches the glow is resumed.
        for (int cell = 0; cell < GateLock::kRingLength; ++cell) {
            if (!saved.IsReading() || !m_bHighlighted[cell])
                saved.Animations(kGlows[cell].off);
            if (!saved.IsReading() || m_bHighlighted[cell])
                saved.Animations(kGlows[cell].on);
        }
    }

    bool m_bDone = false; // the gates are open
    GateLock m_Lock;
    // Named by the cells where their symbols show.
    bool m_bS1 = false;
    bool m_bS3 = false;
    bool m_bS6 = false;
    std::array<bool, GateLock::kRingLength> m_bHighlighted{};
    TMissingPieces m_Symbols{{kSymbol1, m_bS1}, {kSymbol3, m_bS3}, {kSymbol2, m_bS6}};

    TSceneAnimation m_GatesOpen{"screen\\screen1_07g1\\bat.xml", [this] { ReturnToParent(); }};
};

} // namespace

SCENE_FACTORY(Screen_1_7G1)
