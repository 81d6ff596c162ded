// The way to the managers of hidden-object play, without their headers. They live as long as the application.
#pragma once

#include <string_view>

class THiddenObjectsList;
class THiddenObjectsListDummy;
class THiddenObjectsListPic;
class THintManager;
class THintWindow;
class THOFoundWindow;
class TInGameMenu;
class TInventory;
class TTutorialWindow;
class TZoomScreenFrame;

enum class ZoomFrameKind {
    Large,  // "global_zoom_frame", 800 by 600
    Medium, // "global_zoom_frame2", 635 by 516
    Small,  // "global_minizoom_frame", 404 by 404
};

THiddenObjectsList& GetHiddenObjectsList();
THiddenObjectsListPic& GetHiddenObjectsListPic();
THiddenObjectsListDummy& GetHiddenObjectsListDummy();
TInventory& GetInventory();
THintManager& GetHintManager();
THintWindow& GetHintWindow();
THOFoundWindow& GetFoundWindow();
TInGameMenu& GetInGameMenu();
TTutorialWindow& GetTutorialWindow();
TZoomScreenFrame& GetZoomFrame(ZoomFrameKind kind);

// Whether the names or the pictures of objects to find are on show.
bool IsObjectsListShown();

// Lets a tester who starts at any scene have what it needs. Other players get nothing.
void GiveTesterItem(std::string_view displayName, std::string_view widget);
