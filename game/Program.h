// The program from start to end: the developer tools, or else the game.
#pragma once

#include "game/GameScreen.h"

#include <string>

namespace Os {
class Platform;
}

// Gives the exit code. `commandLine` begins with the program's path. It leaves nothing behind, so it can run again.
int RunProgram(Os::Platform& platform, const std::string& commandLine, SceneTable scenes);
