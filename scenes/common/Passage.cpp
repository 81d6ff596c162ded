/*
 * Runs a whole scene from its Passage table. Entering registers the exits and starts the sound and
 * the loops; clicks and hints then walk the exits in table order, and the first that fits wins.
 */
#include "scenes/common/Passage.h"

#include <algorithm>

TPassage::TPassage(SceneInfo info, Passage passage)
    : TScene(std::move(info))
    , m_Passage(std::move(passage))
{
}

void TPassage::OnEnter()
{
    for (const PassageExit& exit : m_Passage.exits)
        AddTargetObject(exit.widget, exit.cursor);
    if (m_Passage.ambience)
        StartAmbience(*m_Passage.ambience);
    Restore();
    for (const TAnimationRef& loop : m_Passage.loops)
        loop.Loop();
    FadeIn();
}

void TPassage::UpdateVisuals()
{
    for (const PassageExit& exit : m_Passage.exits) {
        // An exit without a condition is left alone here, so no Refresh touches its widget.
        if (!exit.isOpen)
            continue;
        const bool open = exit.isOpen();
        ShowWhen({{exit.widget, open}});
        if (!exit.sparkle.empty())
            SparkleWhen({{exit.sparkle, open}});
    }
}

void TPassage::OnTargetClick(hxWidget& target)
{
    for (const PassageExit& exit : m_Passage.exits) {
        if (Is(target, exit.widget))
            return GoTo(exit.to, exit.way == PassageExit::Zooming ? exit.widget : std::string_view{});
    }
}

bool TPassage::MakeHint()
{
    if (HintPickableObject())
        return true;
    for (const PassageExit& exit : m_Passage.exits) {
        // IsOpen is asked before HasWorkIn, so a closed exit starts no search in the scene behind
        // it.
        if (exit.way != PassageExit::Back && IsOpen(exit) && HasWorkIn(exit.to))
            return FreeHint(exit.widget);
    }
    return m_Passage.saysNothingToDo ? HintNothingToDo() : false;
}

bool TPassage::HasWork(VisitedScenes& visited)
{
    // The list of visited scenes is handed on, so one search does not ask the same scene twice.
    return std::ranges::any_of(m_Passage.askedForWork, [&](GameState scene) { return HasWorkIn(scene, visited); });
}
