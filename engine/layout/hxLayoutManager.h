// Owns every widget and finds it by name. It loads and unloads layout files as groups of widgets, and keeps the
// drawing layers with their parallax offsets and view rectangles.
#pragma once

#include "engine/hxMessage.h"
#include "engine/hxWidget.h"
#include "framework/base/TRect.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace Fw {
class AppBase;
}
class AnimationContainer;
class hxScreen;

// The widgets that one load created, in the order of their creation.
using hxLayoutGroup = std::vector<hxWidget*>;

class hxLayoutManager {
public:
    static constexpr int kLayerCount = 13;
    // The game area lies this far from either edge of the widest window.
    static constexpr int kWidestMargin = 168;
    static constexpr TRect kDefaultLayerRect{-kWidestMargin, 0, 1360, 768};

    hxLayoutManager(Fw::AppBase& app, bool editorMode);
    ~hxLayoutManager();

    Fw::AppBase& GetApp() const { return m_App; }
    bool IsEditorMode() const { return m_bEditorMode; }

    // Widgets. Names are exact.

    // For a widget that ought to exist: a miss gives null and is reported as a mistake in the data.
    hxWidget* FindWidget(std::string_view name) const;
    // For a widget that may well be absent.
    hxWidget* TryFindWidget(std::string_view name) const;
    // The widget named "Screen", if it is of that class. This is cheap enough for every draw of every widget.
    hxScreen* FindScreen() const { return m_pScreen; }
    // In name order. A copy, because nearly anything done to a widget can run a callback that changes the layout.
    std::vector<hxWidget*> GetWidgets() const;

    // Without a parent the widget goes under "Screen". A name that is taken gives its holder, an unknown class null.
    hxWidget* CreateWidget(std::string_view className, std::string_view name, hxWidget* parent = nullptr,
                           std::string_view layoutFile = {});
    // The widget's children stay registered, but are shown no more.
    void DeleteWidget(std::string_view name);
    void RenameWidget(std::string_view oldName, std::string_view newName);
    void ReloadAllImages();

    // Layout files. A group is known by the file's name exactly as it was given to LoadLayout.

    // Widgets that exist are updated. An overlay passes false, which leaves the properties of "Screen" alone.
    // A file that is missing or no layout changes nothing; a malformed one clears the whole layout.
    bool LoadLayout(std::string_view file, bool applyScreenProperties);
    void UnloadLayout(std::string_view file);
    bool SaveLayout(std::string_view file) const;
    // Deletes every widget that is not of the class "Screen", and resets the layers.
    void ClearLayout();
    // Tells the game of each ClearLayout outside editor mode, when the widgets are already gone.
    void SetClearHandler(std::function<void()> handler) { m_OnClear = std::move(handler); }

    // Null when the file is not loaded.
    const hxLayoutGroup* GetLayoutWidgets(std::string_view file) const;
    std::string GetWidgetLayoutName(std::string_view widgetName) const;
    void RemoveFromLayoutGroups(std::string_view widgetName);

    // Numbered copies of the particle trail.

    // The copy's number, or 0.
    int LoadParticleLayout();
    void UnloadParticleLayout(int number);
    void UnloadAllParticleLayouts();
    const hxLayoutGroup* GetParticleLayoutWidgets(int number) const;
    // Adds a linear integer key for every source of the copy.
    void AddParticleLayoutKeys(AnimationContainer& animation, std::string_view property, int number, int frame,
                               std::string_view value) const;

    // Layers. One that does not exist has the offsets of the last and the default rectangle.

    int GetLayerWidth(int layer) const;
    int GetWidestLayer() const;
    int GetScrollRange() const;
    void SetLayerScroll(float position);
    float GetLayerOffsetX(int layer) const;
    float GetLayerOffsetY(int /*layer*/) const { return 0; } // layers scroll sideways only
    // How far the layer has scrolled; 0 for one that does not exist.
    float GetLayerScreenOffset(int layer) const;
    void RepositionWidgets();

    TRect GetLayerRect(int layer) const;
    void SetLayerRect(int layer, const TRect& rect);
    void ResetLayerRect(int layer) { SetLayerRect(layer, kDefaultLayerRect); }
    void InitLayerRects() { m_vLayerRects.fill(kDefaultLayerRect); }

    // The editor's side.

    // The editor stores its hook here.
    hxMessageHandler& EditorHook() { return m_pEditorHook; }
    void ExecuteEditorCommand(const hxMessage& message);
    static void ListWidgetClasses();
    // The last step of hxSendMessage.
    int SendToWidgets(const hxMessage& message, int flags, const char* name);

private:
    template <class Action>
    void ForEachWidget(Action action);
    void Delete(hxWidget& widget);
    void OrphanChildren(const hxWidget& parent);
    void LeaveGroups(const hxWidget* widget);
    void RefreshScreen();
    // By how much the layer is wider than the game area.
    int GetOverhang(int layer) const;

    Fw::AppBase& m_App;
    bool m_bEditorMode;
    hxMessageHandler m_pEditorHook = nullptr;
    std::function<void()> m_OnClear;
    std::map<std::string, std::unique_ptr<hxWidget>, std::less<>> m_Widgets;
    hxScreen* m_pScreen = nullptr;
    std::map<std::string, hxLayoutGroup, std::less<>> m_Groups;
    int m_iNextParticleLayout = 1;
    std::array<float, kLayerCount> m_vLayerOffsetX{};
    std::array<TRect, kLayerCount> m_vLayerRects;
};

extern hxLayoutManager* gHxLayoutManager;

// Sets a property on every widget of a group. A layout that is not loaded has no group, and nothing happens.
void hxSetPropertyOnAll(const hxLayoutGroup* group, std::string_view property, std::string_view value);

// The distance from the window's left edge to the game area.
int hxGetScreenMarginX();
// The pointer, in game coordinates.
int hxGetMouseX();
int hxGetMouseY();
