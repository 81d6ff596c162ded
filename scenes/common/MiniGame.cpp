/*
 * Ties a puzzle scene to the hint manager's skip mode, carrying the elapsed wait from one visit to
 * the next through m_fSkipPassedTime.
 */
#include "scenes/common/MiniGame.h"

#include "game/play/HintManager.h"

TMiniGame::TMiniGame(SceneInfo info)
    : TScene(std::move(info))
{
    if (!m_Info.skipAction.empty())
        m_Actions.Add(m_Info.skipAction, [this] { Skip(); });
}

void TMiniGame::SaveState()
{
    // Taken before the base class writes the fields, so that a ListSaved naming this one stores
    // the current wait.
    m_fSkipPassedTime = GetHintManager().GetSkipElapsed();
    TScene::SaveState();
}

void TMiniGame::StartPuzzle(std::string_view rules)
{
    StartSkipWait();
    ShowRules(rules);
}

void TMiniGame::StartSkipWait()
{
    GetHintManager().EnterSkipMode(m_Info.skipAction, m_fSkipPassedTime);
}

void TMiniGame::EndPuzzle()
{
    EndSkipWait();
    ShowRules("");
}

void TMiniGame::EndSkipWait()
{
    GetHintManager().EndSkipMode();
}

bool TMiniGame::IsSkipReady()
{
    return GetHintManager().IsSkipReady();
}
