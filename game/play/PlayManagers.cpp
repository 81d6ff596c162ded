/*
 * Passes the application's calls on to the managers, and answers the questions that need several
 * of them at once. The update is split into a part before the cursor's and a part after it, and
 * restoring a save is split around the entry into the scene. IsAtRest and DeservesRemark change
 * nothing and only combine the managers' present states.
 */
#include "game/play/PlayManagers.h"

#include "engine/widgets/hxDrawing.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/play/HiddenObjectGame.h"
#include "game/play/HitTest.h"
#include "game/stage/WidgetRef.h"

#include <algorithm>

namespace {

bool IsFoundObjectFlying()
{
    TGameScreen* screen = GetApp().GetCurrentScreen();
    // Without a current screen, or on one that has no hidden-object game, nothing counts as
    // flying.
    const THiddenObjectGame* scene = screen ? screen->GetHiddenObjectGame() : nullptr;
    return scene && scene->IsAnyObjectFlying();
}

// As by a trailer or a dialog, which a saved game would not bring back.
bool IsMenuButtonCovered()
{
    const TWidgetRef button = OptionalWidget("GAMEMENU_menu");
    const TPoint centre = hxTruncate(button.GetCentre());
    // Tests what a press at the button's centre would reach. A button that does not exist counts
    // as uncovered.
    return button && GetWidgetNameAt(centre.x, centre.y) != button.GetName();
}

} // namespace

void TPlayManagers::UpdateBeforeCursor()
{
    inGameMenu.Update();
    inventory.Update();
}

void TPlayManagers::UpdateAfterCursor()
{
    tutorial.Update();
    hintWindow.Update();
    for (TZoomScreenFrame& frame : zoomFrames)
        frame.Update();
}

void TPlayManagers::OnLayoutCleared()
{
    hintManager.EndSkipMode();
    inventory.ClearFlyingItems();
}

void TPlayManagers::StopZoomAnimations()
{
    for (TZoomScreenFrame& frame : zoomFrames)
        frame.StopAnimations();
}

bool TPlayManagers::IsZoomAnimating() const
{
    return std::ranges::any_of(zoomFrames, &TZoomScreenFrame::IsAnimating);
}

bool TPlayManagers::IsAtRest() const
{
    const bool isClosingCloseUp = std::ranges::any_of(zoomFrames, &TZoomScreenFrame::IsClosingWithEffect);
    // Tested before the menu's windows, so an open journal or map does not make the game count as
    // at rest while one of these goes on.
    if (foundWindow.IsShown() || IsFoundObjectFlying() || isClosingCloseUp || inventory.IsHudHidden())
        return false;
    // The in-game menu's own windows cover its button too, but the scene under them can be saved as ever.
    return inGameMenu.IsCoveringScene() || !IsMenuButtonCovered();
}

bool TPlayManagers::DeservesRemark(std::string_view item, float quietSince) const
{
    // A text time of 0 counts as no remark at all. With quietSince at 10, a text from 12 holds the
    // new remark back, and one from exactly 10 does not.
    const bool hasJustRemarked = hintWindow.GetTextTime() != 0 && hintWindow.GetTextTime() > quietSince;
    return inventory.HasItem(item) && !inventory.IsItemNameRegistered(item) && !hasJustRemarked;
}

void TPlayManagers::Reset()
{
    ResetInventoryAndHints();
    // The inventory's own Reset keeps its listener, so it is cleared separately.
    inventory.SetListener(nullptr);
    hintManager.SetHintMaker(nullptr);
    textList = {};
    pictureList.RemoveAll();
    hintWindow.Reset();
    foundWindow.Reset();
    inGameMenu.Reset();
    tutorial.Reset();
    for (TZoomScreenFrame& frame : zoomFrames)
        frame.Reset();
}

void TPlayManagers::ResetInventoryAndHints()
{
    inventory.Reset();
    hintManager.Reset();
}

void TPlayManagers::WriteState(TiXmlElement& root) const
{
    inventory.WriteState(root);
    hintManager.WriteState(root);
    tutorial.WriteState(root);
}

void TPlayManagers::ReadStateBeforeEnter(const TiXmlElement& root)
{
    tutorial.ReadState(root);
    inventory.ReadState(root);
}
