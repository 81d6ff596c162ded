// A hidden-object scene: its progress is 0 until all objects of its list are found, which earns a reward and leads back
// to its parent. OnEnter adds the objects and calls FillObjectsList before Restore.
#pragma once

#include "scenes/common/Scene.h"

class TSearchScene : public TScene {
public:
    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;
    bool CanGoBack() const override { return !IsComplete(); }
    void GoBack() override { ReturnToParent(); }
    bool MakeHint() override { return HintHiddenObject() || HintPickableObject() || HintUsableObject(); }
    void DebugComplete() override;

protected:
    using TScene::TScene;

    virtual Reward GetReward() const = 0;
    virtual void OnRewardTaken() { ReturnToParent(); }
    // A click has taken that hidden object, which now flies to the list.
    virtual void OnTaken(std::string_view /*widget*/) {}

    bool IsComplete() const { return m_iCurState != 0; }
    // The `hasDependency` of an object that needs an action first: on the hardest difficulty the list does not tell.
    static bool MarksDependencies() { return GetDifficulty() != Difficulty::Professional; }
    // That action is done: the object shows, can be found, and is listed like any other.
    void UnlockHiddenObject(std::string_view widget);
    // The rest of entering a search that is only its word list, once the objects are added: the list, the indoor
    // noises, the way back by that target, the last visit and the fade-in.
    void EnterWordList(std::string_view backTarget);

    bool HasWork(VisitedScenes& /*visited*/) override { return !IsComplete(); }
    void OnWidgetClick(hxWidget& hiddenObject) override;
    // The way back of a word list; other searches have targets of their own.
    void OnTargetClick(hxWidget& target) override;
    void OnGameComplete() override;

private:
    std::string_view m_BackTarget;
};
