// The root of the widget tree and the one gate between the application and its widgets. It keeps the pointer, the
// keyboard focus and the modal layers, and redraws what is dirty. Points are in logical screen coordinates.
#pragma once

#include "framework/widgets/DeferredOverlays.h"
#include "framework/widgets/MouseClick.h"
#include "framework/widgets/WidgetContainer.h"

#include <bitset>
#include <vector>

namespace Fw {

class Image;
class WidgetHost;

class WidgetManager : public WidgetContainer {
public:
    explicit WidgetManager(WidgetHost& host);
    ~WidgetManager() override;

    WidgetHost& GetHost() const { return m_Host; }

    // `source`, in window coordinates, shows `destination`, which is centred in the logical screen.
    void Resize(const TRect& mouseDestination, const TRect& mouseSource);
    TPoint RemapMouse(TPoint windowPoint) const;
    // What DrawScreen draws on; null while there is no display.
    void SetScreenImage(Image* image) { m_pScreenImage = image; }
    Image* GetScreenImage() const { return m_pScreenImage; }

    // Both tell whether there is something to draw.
    bool UpdateFrame();
    bool UpdateFrameF(float fraction);
    // Whether anything was drawn. Clean widgets keep their pixels from earlier frames.
    bool DrawScreen();
    // During DrawScreen: draws the overlays queued with a lower priority.
    void FlushDeferredOverlays(int maxPriority);

    // `clickCode` is one of ClickCode.
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, int clickCode);
    void MouseUp(int x, int y, int clickCode);
    void MouseExit();
    void MouseWheel(int delta); // goes to the focus widget
    // Sends the pressed widget, if any, a release of every held button. None is held afterwards.
    void ReleaseAllButtons();
    // Looks again at what is under the resting pointer, after the tree has changed.
    void RehupMouse();
    void MousePosition(int x, int y);
    // The topmost widget at the point, or null if that one is disabled.
    Widget* GetWidgetAt(int x, int y, TPoint* local = nullptr) const;

    TPoint GetLastMouse() const { return m_LastMouse; }
    bool IsMouseIn() const { return m_bMouseIn; }
    int GetDownButtons() const { return m_iDownButtons; } // see MouseClick::ButtonBit
    Widget* GetOverWidget() const { return m_pOverWidget; }
    Widget* GetLastDownWidget() const { return m_pLastDownWidget; }

    void KeyDown(int key);
    void KeyUp(int key);
    void KeyChar(char c);
    bool IsKeyDown(int key) const;
    // Forgets the held keys without telling any widget.
    void ClearKeysDown() { m_KeysDown.reset(); }

    void SetFocus(Widget* widget);
    Widget* GetFocusWidget() const { return m_pFocusWidget; }
    // The window became active or inactive. The focus widget stays the same, but hears of both.
    void GotFocus();
    void LostFocus();
    bool HasFocus() const { return m_bHasFocus; }

    // Applies `belowModal` to everything drawn before `widget`, until the layer is removed.
    void AddBaseModal(Widget& widget, const FlagModifier& belowModal = kDefaultBelowModal);
    // Only the newest layer can be removed; covered ones whose widgets have gone go with it.
    void RemoveBaseModal(Widget& widget);
    Widget* GetBaseModalWidget() const { return m_pBaseModalWidget; }

    // Takes the pointer, the held buttons, the focus and the modal role away from a widget.
    void DisableWidget(Widget& widget);

    static constexpr FlagModifier kDefaultBelowModal{.remove = WidgetFlag::kMouse | WidgetFlag::kFocus};

    int m_iWidgetFlags = WidgetFlag::kDefault;
    FlagModifier m_LostFocusModifier; // applied while the window is inactive

private:
    friend class Widget;
    friend class WidgetContainer;

    static constexpr int kKeyCount = 255;

    struct ModalLayer {
        const Widget* widget;
        Widget* previousBaseModal;
        Widget* previousFocus;
        FlagModifier previousBelowModal;
    };

    int GetWidgetFlags() const;
    ModalFlags GetModalFlags() const;
    bool DrawDirtyWidgets(const Graphics& screen);

    WidgetHit HitTest(TPoint point) const;
    void MouseDrag(int x, int y);
    void EnterWidget(Widget& widget);
    void LeaveOverWidget();
    static void SendRelease(Widget& widget, TPoint point, int clickCode);
    bool IsControlTab(int key) const;
    void SetKeyDown(int key, bool down);
    void DropFocus();

    void SetBaseModal(Widget* widget, const FlagModifier& belowModal);
    void ForgetWidget(Widget& widget);

    WidgetHost& m_Host;
    Image* m_pScreenImage = nullptr;
    const Graphics* m_pScreenGraphics = nullptr; // during DrawScreen
    DeferredOverlays m_Overlays;

    TRect m_MouseDestination;
    TRect m_MouseSource;
    TPoint m_LastMouse;
    bool m_bMouseIn = false;
    int m_iDownButtons = 0;
    Widget* m_pOverWidget = nullptr;
    Widget* m_pLastDownWidget = nullptr; // gets every drag, press and release until no button is held

    bool m_bHasFocus = true;
    Widget* m_pFocusWidget = nullptr;
    std::bitset<kKeyCount> m_KeysDown;

    Widget* m_pBaseModalWidget = nullptr;
    FlagModifier m_BelowModalModifier;
    std::vector<ModalLayer> m_vModalLayers;
};

} // namespace Fw
