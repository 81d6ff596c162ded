// The search in the basement, which yields a pipe. A toy train and the blood lie in a box that opens and shuts with a
// click, and can be found only while it is open.
#include "scenes/common/SearchScene.h"

namespace {

constexpr TAnimationRef kBoxOpens{"screen\\Screen2_08_h1\\jashik_open.xml"};
// Only the opening animation is saved; this one just plays the way back to the layout's look.
constexpr TAnimationRef kBoxShuts{"screen\\Screen2_08_h1\\jashik_close.xml"};
constexpr float kReturnDelay = 2;

// These must match the widget names given to AddHiddenObject in OnEnter, since OpenBox and ShutBox
// find the two objects by them.
constexpr std::string_view kInBox[] = {"i_train", "i_blood"};

// m_bBoxOpened decides what a click on the box does, whether its two objects can be found, what
// the hint points at and whether the open look is restored.
class TScreen_2_8H1 final : public TSearchScene {
public:
    TScreen_2_8H1()
        : TSearchScene({.state = Screen_2_8H1,
                        .key = 2801,
                        .layout = "Screen\\Screen2_08_H1\\layout.xml",
                        .parent = Screen_2_8,
                        .forgetsPendingReturn = true})
    {
    }

private:
    void OnEnter() override
    {
        AddTargets({{"Target_Back", CursorKind::GoBack}, {"Target_click_jashik", CursorKind::Hand}});
        const bool marked = MarksDependencies();
        AddHiddenObject(LOC_GET_HOITEM("Heart"), "i_heart");
        AddHiddenObject(LOC_GET_HOITEM("Eye"), "i_eye");
        AddHiddenObject(LOC_GET_HOITEM("Glass"), "i_glass");
        AddHiddenObject(LOC_GET_HOITEM("Key"), "i_key");
        AddHiddenObject(LOC_GET_HOITEM("Squid"), "i_octopus");
        AddHiddenObject(LOC_GET_HOITEM("Ash Tray"), "i_ash-tray");
        AddHiddenObject(LOC_GET_HOITEM("Cap"), "i_cap");
        AddHiddenObject(LOC_GET_HOITEM("Hammer"), "i_hammer");
        AddHiddenObject(LOC_GET_HOITEM("Knife"), "i_knife");
        AddHiddenObject(LOC_GET_HOITEM("Pipe"), "i_pipe");
        // The train and the blood start out of reach, in keeping with m_bBoxOpened being false at
        // first.
        AddHiddenObject(LOC_GET_HOITEM("Train"), "i_train", {.accessible = false, .hasDependency = marked});
        AddHiddenObject(LOC_GET_HOITEM("Blood"), "i_blood", {.accessible = false, .hasDependency = marked});
        FillObjectsList();
        StartAmbience(kIndoors);
        Restore();
        FadeIn();
    }

    // The story

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_click_jashik"))
            return m_bBoxOpened ? ShutBox() : OpenBox();
    }

    void OpenBox()
    {
        // The flag flips when an animation starts, not when it ends. Without this check a quick
        // second click would start the shutting while the box is still opening.
        if (IsBoxMoving())
            return;
        // Both objects come within reach as the box begins to open, without waiting for the
        // animation's end.
        for (const std::string_view widget : kInBox) {
            SetHiddenObjectAccessible(widget);
            SetHiddenObjectDependency(widget, false);
        }
        kBoxOpens.Play();
        m_bBoxOpened = true;
    }

    // What was found in it stays found.
    void ShutBox()
    {
        if (IsBoxMoving())
            return;
        for (const std::string_view widget : kInBox) {
            SetHiddenObjectInaccessible(widget);
            // Opening clears the mark without asking, but here it must be asked for, or shutting
            // the box would mark objects that OnEnter had left unmarked.
            if (MarksDependencies())
                SetHiddenObjectDependency(widget, true);
        }
        kBoxShuts.Play();
        m_bBoxOpened = false;
    }

    // Covers both directions, so neither movement can be interrupted by the other.
    static bool IsBoxMoving() { return kBoxOpens.IsPlaying() || kBoxShuts.IsPlaying(); }

    // The objects stay listed, and hidden by their records.
    void OnGameComplete() override
    {
        HideAllHiddenObjects();
        // The box has nothing more to give, and without its target it can no longer be opened or
        // shut.
        RemoveTargetObject("Target_click_jashik");
        // The search counts as complete as soon as the pipe is offered; the return to the basement
        // waits until the pipe is taken.
        OfferReward(GetReward(), [this] { OnRewardTaken(); });
        m_iCurState = 1;
    }

    Reward GetReward() const override
    {
        return {.item = "inventory_pipe2_08", .displayName = LOC_GET_PICITEM("inventory_pipe2_08", "Pipe")};
    }

    void OnRewardTaken() override { ReturnAfter(kReturnDelay); }

    // Hints

    bool MakeHint() override
    {
        if (HintHiddenObject())
            return true;
        // Reached with the box shut when no hidden object can be hinted, for instance when only
        // the train and the blood are left. Opening the box brings them within reach, so this
        // costs the charge, while the way back below is free.
        if (!m_bBoxOpened)
            return SpendHint("Target_click_jashik");
        return FreeHint("Target_Back");
    }

    // State

    void ListSaved(TSavedState& saved) override
    {
        // Must come before the animation below: on reading, the condition there needs the value
        // just loaded. A game saved with the box shut loads false and skips the animation, and one
        // saved with it open restores it.
        saved.Field("m_bBoxOpened", m_bBoxOpened);
        saved.Field("m_bBloodTaken", m_bBloodTaken);
        // A shut box keeps the look of its layout.
        if (!saved.IsReading() || m_bBoxOpened)
            saved.Animations(kBoxOpens);
    }

    bool m_bBoxOpened = false;
    bool m_bBloodTaken = false; // saved, but nothing in the scene sets it
};

} // namespace

SCENE_FACTORY(Screen_2_8H1)
