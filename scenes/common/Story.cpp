/*
 * Passes remarks, tasks and sounds on to the app and its windows, and reaches into other scenes
 * for their progress and fields. Each such access goes through FindScene, which does the
 * reporting, so callers only choose a fallback.
 */
#include "scenes/common/Story.h"

#include "framework/base/Diagnostics.h"
#include "game/GameApp.h"
#include "game/audio/GameSounds.h"
#include "game/play/HintWindow.h"
#include "game/play/InGameMenu.h"
#include "scenes/common/Scene.h"

void Remark(std::string_view text)
{
    GetHintWindow().ShowText(text);
}

void ShowRules(std::string_view text)
{
    GetInGameMenu().SetFinalAction(text);
}

void AddTask(std::string_view id)
{
    GetApp().AddTask(id);
}

bool HasTask(std::string_view id)
{
    return GetApp().HasTask(id);
}

void LoopSound(Sound sound)
{
    GetSounds().PlaySound(sound, true);
}

void PlayTaskDoneSound()
{
    GetSounds().PlayTaskDoneSound();
}

TScene* FindScene(GameState scene)
{
    // The cast gives null for a state that is no TScene as well as for a missing one, and both are
    // reported.
    TScene* found = dynamic_cast<TScene*>(GetApp().GetScene(scene));
    if (!found)
        Fw::ReportMissing("scene", GetStateName(scene));
    return found;
}

int ProgressOf(GameState scene)
{
    const TScene* other = FindScene(scene);
    return other ? other->m_iCurState : 0;
}

void SetProgressOf(GameState scene, int progress)
{
    if (TScene* other = FindScene(scene))
        other->m_iCurState = progress;
}

int FieldOf(GameState scene, std::string_view name)
{
    TScene* other = FindScene(scene);
    // A missing scene counts as a found 0, since FindScene has reported it already. Only a name
    // unknown to an existing scene leaves this empty.
    const std::optional<int> value = other ? other->FindField(name) : 0;
    if (!value)
        Fw::OutputDebug("Missing field %s of %s\n", std::string(name).c_str(), GetStateName(scene).c_str());
    return value.value_or(0);
}

bool FlagOf(GameState scene, std::string_view name)
{
    return FieldOf(scene, name) != 0;
}

bool HasChapter2Begun()
{
    return ProgressOf(GameState::Screen_2_1) >= 1;
}
