// The graveyard path: a crossing with no work of its own. It leads to the grave and to the gates, which open on
// chapter 3 once their puzzle is solved.
#include "scenes/common/Scene.h"
#include "scenes/common/TutorialSteps.h"

namespace {

// This has to agree with the enum Progress in Screen_1_4G1.cpp, where CoinsMissing is 0, Playing 1
// and Solved 2.
constexpr int kGatePuzzleSolved = 2; // the progress of 1_4G1

class TScreen_1_4 final : public TScene {
public:
    TScreen_1_4()
        : TScene({.state = Screen_1_4, .key = 104, .layout = "screen\\Screen1_04\\layout.xml"})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({
            {"target_back", CursorKind::GoBack},
            {"target_Scr303", CursorKind::GoForward},
            {"target_Scr104H1", CursorKind::Zoom},
            {"target_Scr104G1", CursorKind::Zoom},
        });
        StartAmbience(kOutdoors);
        Restore();

        // State 0 means the first visit. Setting it to 1 keeps later visits from advancing the
        // tutorial again, and the check follows Restore() so that it sees the saved state.
        if (m_iCurState == 0) {
            m_Tutorial.Next();
            m_iCurState = 1;
        }
        m_Tutorial.Resume();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        // One answer drives both the sparkle and the target, so the grave can be clicked exactly
        // while it sparkles.
        const bool hasGraveWork = HasWorkIn(Screen_1_4H1);
        SparkleWhen({
            {"Particle_Scr104H1", hasGraveWork},
            {"Particle_Scr104G1", !HasWorkIn(Screen_1_4G1)}, // unlike the others, it marks where nothing can be done
        });
        // The gates offer one of two targets: the puzzle while they are shut, and the way to
        // Screen_3_3 once its progress reaches 2.
        ShowWhen({
            {"target_Scr104H1", hasGraveWork},
            {"target_Scr104G1", !AreGatesOpen()},
            {"target_Scr303", AreGatesOpen()},
            {"gates_open", AreGatesOpen()},
        });
    }

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "target_back"))
            return GoTo(Screen_1_3);
        // Clicking the grave is what the only tutorial step asks for, so the tutorial moves on
        // before the scene is left.
        if (Is(target, "target_Scr104H1")) {
            m_Tutorial.Next();
            return GoTo(Screen_1_4H1, target);
        }
        if (Is(target, "target_Scr104G1"))
            return GoTo(Screen_1_4G1, target);
        if (Is(target, "target_Scr303"))
            return GoTo(Screen_3_3, target);
    }

    static bool AreGatesOpen() { return ProgressOf(Screen_1_4G1) >= kGatePuzzleSolved; }

    bool MakeHint() override
    {
        if (HintPickableObject())
            return true;
        // The hints go by order of need: the grave first, then the lock, and Screen_3_3 last.
        const std::string_view remark = LOC_GET_STRING("I should look here...");
        if (HasWorkIn(Screen_1_4H1))
            return FreeHint("target_Scr104H1", remark);
        if (HasWorkIn(Screen_1_4G1))
            return FreeHint("target_Scr104G1", remark);
        if (AreGatesOpen() && HasWorkIn(Screen_3_3))
            return FreeHint("target_Scr303", remark);
        return HintNothingToDo();
    }

    bool HasWork(VisitedScenes& visited) override
    {
        // Screen_3_3 counts only with the gates open; otherwise work behind them would be reported
        // although the player cannot get there.
        return HasWorkIn(Screen_1_4H1, visited) || HasWorkIn(Screen_1_4G1, visited) || (AreGatesOpen() && HasWorkIn(Screen_3_3, visited));
    }

    void ListSaved(TSavedState& saved) override { saved.Field("m_iCurrentMessage", m_Tutorial.m_iCurrentMessage); }

    // A tab parts the two sentences.
    TTutorialSteps m_Tutorial{
        {"target_Scr104H1", LOC_GET_STRING("Sparkling areas require careful examination.	Click on the sparkling area to examine it.")},
    };
};

} // namespace

SCENE_FACTORY(Screen_1_4)
