/*
 * Finds the play managers through the application and returns references to their members, so
 * nothing is created or owned here.
 */
#include "game/play/Play.h"

#include "game/Game.h"
#include "game/GameApp.h"
#include "game/play/PlayManagers.h"

namespace {

TPlayManagers& Managers()
{
    // The cast is unchecked: the application's play object has to be a TPlayManagers.
    return static_cast<TPlayManagers&>(GetApp().GetPlay());
}

} // namespace

THiddenObjectsList& GetHiddenObjectsList()
{
    return Managers().textList;
}

THiddenObjectsListPic& GetHiddenObjectsListPic()
{
    return Managers().pictureList;
}

THiddenObjectsListDummy& GetHiddenObjectsListDummy()
{
    return Managers().dummyList;
}

TInventory& GetInventory()
{
    return Managers().inventory;
}

THintManager& GetHintManager()
{
    return Managers().hintManager;
}

THintWindow& GetHintWindow()
{
    return Managers().hintWindow;
}

THOFoundWindow& GetFoundWindow()
{
    return Managers().foundWindow;
}

TInGameMenu& GetInGameMenu()
{
    return Managers().inGameMenu;
}

TTutorialWindow& GetTutorialWindow()
{
    return Managers().tutorial;
}

TZoomScreenFrame& GetZoomFrame(ZoomFrameKind kind)
{
    // The kind serves as the index, so Medium, with value 1, is the second frame. A change to the
    // enum's order must be matched in the array.
    return Managers().zoomFrames[size_t(kind)];
}

bool IsObjectsListShown()
{
    // The dummy list does not count.
    return !GetHiddenObjectsList().IsEmpty() || !GetHiddenObjectsListPic().IsEmpty();
}

void GiveTesterItem(std::string_view displayName, std::string_view widget)
{
    if (IsTesterProfile())
        GetInventory().AddItem(displayName, widget);
}
