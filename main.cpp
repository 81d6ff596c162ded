/*
 * Joins the arguments into one line, runs the program on the SDL platform with the scene table,
 * and returns its result as the exit code.
 */
#include "game/Program.h"
#include "platform/CommandLine.h"
#include "platform/ProgramImage.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/SceneTable.h"

OS_PRODUCT_VERSION("1.0");

int main(int argc, char* argv[])
{
    Os::SdlPlatform platform;
    return RunProgram(platform, Os::JoinCommandLine({argv, size_t(argc)}), GetSceneTable());
}
