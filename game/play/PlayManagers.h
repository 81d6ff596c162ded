// Owns the managers of hidden-object play, and drives them for the application.
#pragma once

#include "game/PlayInterface.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/HiddenObjectsListDummy.h"
#include "game/play/HiddenObjectsListPic.h"
#include "game/play/HintManager.h"
#include "game/play/HintWindow.h"
#include "game/play/InGameMenu.h"
#include "game/play/Inventory.h"
#include "game/play/TutorialWindow.h"
#include "game/play/ZoomScreenFrame.h"

#include <array>

// Play.cpp casts the application's play object to this type and hands out references to the
// members, which is why they are public. Calls that concern a single manager are mostly forwarded
// right here.
struct TPlayManagers final : TPlayInterface {
    void UpdateBeforeCursor() override;
    void UpdateAfterCursor() override;

    void OnMousePress() override { hintWindow.Dismiss(); }
    void OnLayoutCleared() override;
    void OnScreenActivated() override { inventory.OnScreenActivated(); }
    // Needs no menu object, as the notice is a static animation call.
    void OnTaskAdded() override { TInGameMenu::PlayJournalNotice(); }

    void StopZoomAnimations() override;
    bool IsZoomAnimating() const override;
    bool IsFastMenuOpen() const override { return inGameMenu.IsFastMenuOpen(); }
    bool IsAtRest() const override;

    bool DeservesRemark(std::string_view item, float quietSince) const override;
    void ShowRemark(std::string_view text) override { hintWindow.ShowText(text); }

    void Reset() override;
    // Unlike Reset, leaves the inventory's listener, the object lists and the windows as they are.
    void ResetInventoryAndHints() override;

    void WriteState(TiXmlElement& root) const override;
    void ReadStateBeforeEnter(const TiXmlElement& root) override;
    // The second half of restoring a save; the tutorial and the inventory have been read in the
    // first.
    void ReadStateAfterEnter(const TiXmlElement& root) override { hintManager.ReadState(root); }

    THiddenObjectsList textList;
    THiddenObjectsListPic pictureList;
    // IsObjectsListShown does not ask this list, so it does not make the bar's panel count as in
    // use.
    THiddenObjectsListDummy dummyList;
    TInventory inventory;
    THintManager hintManager;
    THintWindow hintWindow;
    THOFoundWindow foundWindow;
    // This and the inventory question each other, about scrolling and about the panel, through the
    // getters of Play.h, so neither holds a pointer to the other.
    TInGameMenu inGameMenu;
    TTutorialWindow tutorial;
    // In the order of their kinds.
    std::array<TZoomScreenFrame, 3> zoomFrames{TZoomScreenFrame(ZoomFrameKind::Large),
                                               TZoomScreenFrame(ZoomFrameKind::Medium),
                                               TZoomScreenFrame(ZoomFrameKind::Small)};
};
