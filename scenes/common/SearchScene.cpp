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

void TSearchScene::UnlockHiddenObject(std::string_view widget)
{
    SetHiddenObjectAccessible(widget);
    ShowHiddenObject(widget);
    SetHiddenObjectDependency(widget, false);
}

void TSearchScene::OnWidgetClick(hxWidget& hiddenObject)
{
    const std::string& widget = NameOf(hiddenObject);
    const bool wasTaken = IsHiddenObjectTaken(widget);
    TScene::OnWidgetClick(hiddenObject);
    if (!wasTaken && IsHiddenObjectTaken(widget))
        OnTaken(widget);
}

void TSearchScene::OnGameComplete()
{
    TScene::OnGameComplete();
    OfferReward(GetReward(), [this] { OnRewardTaken(); });
    m_iCurState = 1;
}
