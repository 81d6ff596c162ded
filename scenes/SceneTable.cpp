#include "scenes/SceneTable.h"

SceneTable GetSceneTable()
{
    return {};
}
