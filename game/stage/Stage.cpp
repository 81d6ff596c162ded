#include "game/stage/Stage.h"

#include "engine/layout/hxLayoutManager.h"
#include "game/Cursor.h"
#include "game/Game.h"

void LoadCoulisseLayout()
{
    constexpr TLayoutRef kCurtains{"screen\\coulisse\\layout.xml"};
    kCurtains.Load();
    kCurtains.SetLayer(TLayoutRef::kOverlayLayer);
}

bool ShowFullScreen(TLayoutRef layout)
{
    gHxLayoutManager->ClearLayout();
    // "Screen" outlives the layouts, with whatever fade and zoom the last one left on it.
    Widget("Screen").SetFloat("Scale", 1).Set("OverlayColor", "0");
    LoadCoulisseLayout();
    const bool loaded = layout.Load();
    GetGameCursor().LoadLayout();
    return loaded;
}

void FadeOut(hxAction onDark)
{
    if (kFadeOut.Get())
        kFadeOut.Play(std::move(onDark));
    else
        onDark.Run();
}
