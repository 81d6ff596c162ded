/*
 * Hands the scene a reference while the derived part is still unbuilt.
 */
#include "scenes/common/SceneFeature.h"

#include "scenes/common/Scene.h"

TSceneFeature::TSceneFeature(TScene& scene)
{
    scene.AddFeature(*this);
}
