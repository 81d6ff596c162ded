/*
 * Turns clicks on hidden objects into progress: taking one is reported to OnTaken, and completing
 * the list offers the reward, whose end action calls OnRewardTaken.
 */
#include "scenes/common/SearchScene.h"

bool TSearchScene::OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount)
{
    PlaySound(Sound::Click);
    return TScene::OnMouseDown(x, y, button, clickCount);
}

void TSearchScene::DebugComplete()
{
    if (!IsComplete())
        OnGameComplete();
}

void TSearchScene::EnterWordList(std::string_view backTarget)
{
    // Only a view is kept, so the text must outlive the scene's use of it, as a literal does.
    m_BackTarget = backTarget;
    FillObjectsList();
    StartAmbience(kIndoors);
    AddTargets({{std::string(backTarget), CursorKind::GoBack}});
    Restore();
    FadeIn();
}

void TSearchScene::OnTargetClick(hxWidget& target)
{
    // The name stays empty in a search that never called EnterWordList.
    if (!m_BackTarget.empty() && Is(target, m_BackTarget))
        ReturnToParent();
}

void TSearchScene::UnlockHiddenObject(std::string_view widget)
{
    SetHiddenObjectAccessible(widget);
    ShowHiddenObject(widget);
    SetHiddenObjectDependency(widget, false);
}

void TSearchScene::OnWidgetClick(hxWidget& hiddenObject)
{
    const std::string& widget = NameOf(hiddenObject);
    // Comparing before and after the base class has handled the click keeps OnTaken from running
    // for a refused click or an object taken earlier.
    const bool wasTaken = IsHiddenObjectTaken(widget);
    TScene::OnWidgetClick(hiddenObject);
    if (!wasTaken && IsHiddenObjectTaken(widget))
        OnTaken(widget);
}

void TSearchScene::OnGameComplete()
{
    TScene::OnGameComplete();
    OfferReward(GetReward(), [this] { OnRewardTaken(); });
    // From here on IsComplete holds, so CanGoBack and HasWork are false.
    m_iCurState = 1;
}
