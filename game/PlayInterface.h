// What the shell needs of hidden-object play (game/play/): the inventory, the hints, the in-game menu, the zoom frames
// and the other managers, taken together. The application owns them through this.
#pragma once

#include <string_view>

class TiXmlElement;

class TPlayInterface {
public:
    virtual ~TPlayInterface() = default;

    // Every update, in every state but not in editor mode; the cursor's update comes between the two.
    virtual void UpdateBeforeCursor() = 0; // the in-game menu, the inventory
    virtual void UpdateAfterCursor() = 0;  // the tutorial, the hint window, the zoom frames

    // Every press of a mouse button, before the screen and the widgets see it.
    virtual void OnMousePress() = 0;
    // The widgets are gone already.
    virtual void OnLayoutCleared() = 0;
    virtual void OnScreenActivated() = 0;
    virtual void OnTaskAdded() = 0;

    virtual void StopZoomAnimations() = 0;
    virtual bool IsZoomAnimating() const = 0;
    // The game clock stands still meanwhile.
    virtual bool IsFastMenuOpen() const = 0;
    // Whether the game may be saved as it stands when the window closes: no found window, flight or close effect is
    // under way, the game-menu bar is shown, and nothing covers its menu button.
    virtual bool IsAtRest() const = 0;

    // An item goes back unused. True when the inventory has it, its name is not registered, and the hint window's
    // text is not newer than `quietSince` on the game clock.
    virtual bool DeservesRemark(std::string_view item, float quietSince) const = 0;
    virtual void ShowRemark(std::string_view text) = 0;

    // All scenes are about to be destroyed: forgets the listeners, the hint maker and every pending action, and
    // returns to the state of a new game. The engine may not be running yet.
    virtual void Reset() = 0;
    // After the ending.
    virtual void ResetInventoryAndHints() = 0;

    // The managers' own elements below the root of the saved game.
    virtual void WriteState(TiXmlElement& root) const = 0;
    virtual void ReadStateBeforeEnter(const TiXmlElement& root) = 0; // the tutorial, the inventory
    virtual void ReadStateAfterEnter(const TiXmlElement& root) = 0;  // the hint manager
};
