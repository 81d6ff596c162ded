/*
 * Hides the bar while a trailer plays over its scene and gives control back at its end.
 */
#include "scenes/common/SceneTrailer.h"

#include "game/play/Inventory.h"
#include "scenes/common/Scene.h"

TSceneTrailer::TSceneTrailer(TScene& scene, int code, std::string folder, hxAction onEnd)
    : TSceneFeature(scene)
    , m_Trailer(scene.GetScreenId(), code, std::move(folder))
    , m_OnEnd(std::move(onEnd))
{
}

void TSceneTrailer::Start()
{
    GetInventory().HideHud();
    m_Trailer.Start([this] {
        // The bar and the music return first, so the end action may change either.
        GetInventory().ShowHud();
        PlayMusic(Track::Search);
        m_OnEnd.Run();
    });
}
