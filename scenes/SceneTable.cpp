#include "scenes/SceneTable.h"

// The build writes the list: one SCENE(Screen_...) for each source file of such a name.
#define SCENE(name) std::unique_ptr<TGameScreen> Create##name();
#include "SceneList.inc"
#undef SCENE

SceneTable GetSceneTable()
{
    static constexpr SceneFactory kScenes[] = {
#define SCENE(name) {GameState::name, Create##name},
#include "SceneList.inc"
#undef SCENE
    };
    return kScenes;
}
