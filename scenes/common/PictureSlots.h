// A search whose list shows pictures: the player carries each picture to the empty slot of the board where it belongs,
// and the full board gives up a reward that leads back to the parent once taken. The object in a slot is a hidden
// object only for the count: it is found when its picture is placed, and never by a click of its own.
//
// Each object x has three widgets: "HO_x", its picture in the list (in the picture layout); "HOtarget_x", its slot;
// and x, the object as it sits in the slot once placed.
#pragma once

#include "scenes/common/Scene.h"

#include <vector>

struct PictureSlots {
    std::string_view pictureLayout;
    std::vector<std::string_view> objects; // in the order of the list and of the hints
    std::string_view rewardWidget;
    TAnimationRef rewardAnimation;
    std::string_view rewardAnimationName; // in the saved game
    float returnDelay = 2;                // after the reward is taken
    std::string_view goneOnceTaken;       // a widget that the reward takes with it, if any
};

class TPictureSlotScene : public TScene {
public:
    bool OnMouseDown(int x, int y, Fw::MouseButton button, int clickCount) override;
    // The bar's list area holds the pictures, so it never leads back; "target_back" does.
    bool CanGoBack() const override { return false; }
    void GoBack() override { ReturnToParent(); }
    void DebugComplete() override;

protected:
    enum Progress {
        Placing,
        Full,  // the reward lies there
        Taken, // and has been taken
    };

    TPictureSlotScene(SceneInfo info, PictureSlots slots);

    // These come from the scene's own file, where the export finds its texts.
    virtual std::string_view MisfitRemark() const = 0;
    // Its item in the inventory, and the item's name there.
    virtual Reward GetReward() const = 0;

private:
    void OnEnter() final;
    void UpdateVisuals() override;
    void OnTargetClick(hxWidget& target) override;
    void Place(std::string_view slot);
    void OnWidgetClick(hxWidget& object) override;
    void OnGameComplete() override;
    void OnPicked(std::string_view widget) override;
    bool MakeHint() override;
    bool HasWork(VisitedScenes& visited) override;
    void ListSaved(TSavedState& saved) override;

    const PictureSlots m_Slots;
};
