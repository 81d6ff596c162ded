// All scenes of the game.
#pragma once

#include "game/GameScreen.h"

SceneTable GetSceneTable();
