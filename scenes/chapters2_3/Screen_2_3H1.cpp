// The overgrown corner of the garden, searched for the step that the window of the side wall needs. Four of its
// objects must first be freed: the step lies under a board, the hedgehog under a hat, the note is bent from a tuning
// fork and the rose must be cut.
#include "scenes/common/SearchScene.h"

namespace {

constexpr std::string_view kFork = "fork1";
constexpr std::string_view kSecateurs = "secateurs2";

constexpr TAnimationRef kStep{"screen\\screen2_03_h1\\step.xml"};
constexpr TAnimationRef kHat{"screen\\screen2_03_h1\\hat.xml"};
constexpr TAnimationRef kNote{"screen\\screen2_03_h1\\note.xml"};

constexpr float kReturnDelay = 2;

class TScreen_2_3H1 final : public TSearchScene {
public:
    TScreen_2_3H1()
        : TSearchScene({.state = Screen_2_3H1,
                        .key = 2031,
                        .layout = "Screen\\Screen2_03_H1\\layout.xml",
                        .parent = Screen_2_3,
                        // The reward may be taken as the player leaves, which starts the return all the same.
                        .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        AddUsableObject(kFork, "fork");
        AddUsableObject(kSecateurs, "Target_Rose");
        AddTargets({{"step1", CursorKind::Arrow}, {"hat", CursorKind::Arrow}});
        AddHiddenObject(LOC_GET_HOITEM("Step"), "step", {.accessible = false});
        AddHiddenObject(LOC_GET_HOITEM("Coin"), "euro");
        AddHiddenObject(LOC_GET_HOITEM("Envelope"), "envelope");
        AddHiddenObject(LOC_GET_HOITEM("Rake"), "rake");
        AddHiddenObject(LOC_GET_HOITEM("Frog"), "frog");
        AddHiddenObject(LOC_GET_HOITEM("Ball"), "ball");
        AddHiddenObject(LOC_GET_HOITEM("Bottle"), "bottle");
        AddHiddenObject(LOC_GET_HOITEM("Heron"), "heron");
        AddHiddenObject(LOC_GET_HOITEM("Bow"), "bow");
        PickRandomObjects(9);
        const bool marked = MarksDependencies();
        AddHiddenObject(LOC_GET_HOITEM("Note"), "note", {.accessible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Hedgehog"), "hedgehog", {.accessible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Rose"), "roze", {.accessible = false, .hasDependency = marked});
        FillObjectsList();
        StartAmbience(kIndoors);
        AddTargetObject("Target_Back", CursorKind::GoBack);
        Restore();
        FadeIn();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "step1"))
            return LiftBoard();
        if (Is(target, "hat")) {
            kHat.Play();
            UnlockHiddenObject("hedgehog");
            return RemoveTargetObject("hat");
        }
        if (Is(target, "Target_Rose"))
            return RemarkIfEmptyHanded(LOC_GET_STRING("Oh, it pricks! I’ll better cut it."));
        if (Is(target, "fork"))
            return RemarkIfEmptyHanded(LOC_GET_STRING("This tuning fork can bend something thin."));
    }

    // The step is found as the board comes up, unless the hand is busy.
    void LiftBoard()
    {
        kStep.Play();
        RemoveTargetObject("step1");
        SetHiddenObjectAccessible("step");
        if (const TWidgetRef step = Widget("step"))
            OnWidgetClick(*step.Get());
    }

    void OnUsableObjectUsed(const UsableObject& usable) override
    {
        if (usable.widget == kFork && usable.target == "fork") {
            Remark(LOC_GET_STRING("Music instruments can make music in extraordinary way too."));
            UnlockHiddenObject("note");
            RemoveUsableObject(kFork, /*dropHeld=*/false);
            LetGo();
            kNote.Play();
        } else if (usable.widget == kSecateurs && usable.target == "Target_Rose") {
            Remark(LOC_GET_STRING("Mmm, what a smell!"));
            RemoveUsableObject(kSecateurs, /*dropHeld=*/false);
            LetGo();
            m_RoseCut.Play();
        } else {
            TSearchScene::OnUsableObjectUsed(usable);
        }
    }

    // Every press with one of the tools held says where it does not belong; its own target answers instead.
    bool OnPress(TPoint /*point*/) override
    {
        if (Holds(kSecateurs))
            Remark(LOC_GET_STRING("No, I want beautiful red flower."));
        else if (Holds(kFork))
            Remark(LOC_GET_STRING("I can’t bent from it a note in such a way."));
        return false;
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_step_2_03h1", .displayName = LOC_GET_PICITEM("inventory_step_2_03h1", "Step")};
    }

    void OnRewardTaken() override { ReturnAfter(kReturnDelay); }
    bool CanGoBack() const override { return false; }

    // Hints

    // Once the board is up the step is pointed at itself, as the board has gone; and a search that is over points at
    // nothing, since its objects have been cleared away.
    bool MakeHint() override
    {
        if (IsComplete())
            return false;
        if (!IsHiddenObjectFound("step"))
            return SpendHint(HasTargetObject("step1") ? "step1" : "step");
        if (HintHiddenObject() || HintUsableObject())
            return true;
        if (!IsHiddenObjectFound("hedgehog"))
            return SpendHint("hat");
        return false;
    }

    // State

    void ListSaved(TSavedState& saved) override { saved.Animations(kStep, kHat, kNote, m_RoseCut); }

    TSceneAnimation m_RoseCut{"screen\\screen2_03_h1\\roze.xml", [this] { UnlockHiddenObject("roze"); }};
};

} // namespace

SCENE_FACTORY(Screen_2_3H1)
