// Telling the story: remarks, journal tasks and sounds, and what has happened in other scenes.
#pragma once

#include "game/GameState.h"
#include "game/audio/Sound.h"

#include <string_view>

class TScene;

// The heroine says this, until the next press.
void Remark(std::string_view text);
// The text in the middle of the bar; "" takes it away.
void ShowRules(std::string_view text);

void AddTask(std::string_view id);
bool HasTask(std::string_view id);

// Until the scene is left.
void LoopSound(Sound sound);
void PlayTaskDoneSound();

// Other scenes, whether visited or not. Every scene exists from the start of a game; one that does not is reported on
// the debug output, and reads as null, progress 0 and no flag set.

TScene* FindScene(GameState scene);
int ProgressOf(GameState scene);
void SetProgressOf(GameState scene, int progress);
// A field goes by the name under which its scene saves it. A wrong name is reported on the debug output.
int FieldOf(GameState scene, std::string_view name);
bool FlagOf(GameState scene, std::string_view name);

// The cut-scene of its first location has been seen, which opens several places of chapter 1.
bool HasChapter2Begun();
