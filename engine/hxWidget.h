// What the game, the layouts, the animations and the editor see of a widget: a name, a place in the layout and a
// table of properties that are read and written as text. An unknown property reads as "" or 0 and ignores writes.
// The layout manager owns every widget; a deleted one stays usable until the main loop's next safe point.
#pragma once

#include "engine/hxCallbackArgs.h"
#include "engine/hxPropertyType.h"
#include "framework/base/Color.h"
#include "framework/base/Maths.h"
#include "framework/base/TPoint.h"
#include "framework/widgets/MouseClick.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {
class Graphics;
class Widget;
struct ScaledPosition;
} // namespace Fw
struct hxMarqueeMessage;
struct hxMessage;
struct hxPropertyInfo;
enum class hxMessageCode : int32_t;
enum class hxSelectMode : int32_t;
class hxWidget;

using hxPropertyTable = std::vector<hxPropertyInfo>;

// What the factory hands to a widget's constructor.
struct hxWidgetDesc {
    std::string_view name;
    hxWidget* parent = nullptr;
    std::string_view className;
    std::string_view layoutFile; // "" for the editor's creations and for particle copies
};

// A magnification about a point.
struct hxZoom {
    hxVec2 point;
    float scale = 1;

    hxVec2 Apply(hxVec2 position) const { return (position - point) * scale + point; }
};

class hxWidget {
public:
    hxWidget(const hxWidget&) = delete;
    hxWidget& operator=(const hxWidget&) = delete;
    virtual ~hxWidget() = default;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetClassName() const { return m_strClassName; }
    hxWidget* GetParent() const { return m_pLayoutParent; }
    Fw::Widget* GetFrameworkWidget() const { return &m_FrameworkPart; }
    bool IsDeleted() const { return m_Life == Life::Deleted; }

    // Properties by name. A number is written and read through its text: a float keeps six significant digits on
    // the way in, and an integer is the decimal number that the text begins with, so a colour reads as 0.
    std::string GetPropertyByName(std::string_view name);
    int GetPropertyIntByName(std::string_view name);
    float GetPropertyFloatByName(std::string_view name);
    Color GetPropertyColorByName(std::string_view name);
    void SetPropertyByName(std::string_view name, std::string_view text, int flags = 0);
    void SetPropertyIntByName(std::string_view name, int value, int flags = 0);
    void SetPropertyFloatByName(std::string_view name, float value, int flags = 0);
    void SetPropertyColorByName(std::string_view name, Color value, int flags = 0);

    // Properties by their index in the table.
    int FindProperty(std::string_view name) const; // -1 when there is none
    int GetPropertyCount() const;
    const char* GetPropertyName(int index) const;
    std::string GetProperty(int index);
    int GetPropertyInt(int index);
    float GetPropertyFloat(int index);
    void SetProperty(int index, std::string_view text, int flags = 0);
    void SetPropertyInt(int index, int value, int flags = 0);
    void SetPropertyFloat(int index, float value, int flags = 0);

    // Shorthands for the properties that the game uses most.
    bool IsShown() { return GetPropertyIntByName("Visible") != 0; }
    void Show(bool shown = true) { SetPropertyIntByName("Visible", shown); }
    void Hide() { Show(false); }
    void SetClickable(bool clickable) { SetPropertyIntByName("IgnoreMouseClicks", !clickable); }
    void SetOnClick(std::string_view callbackName) { SetPropertyByName("OnClickCallback", callbackName); }
    void SetImage(std::string_view file) { SetPropertyByName("Image", file); }
    void SetCaption(std::string_view text) { SetPropertyByName("Text", text); }
    void SetTint(Color color) { SetPropertyColorByName("Color", color); }
    void SetRotation(float degrees) { SetPropertyFloatByName("Rotate", degrees); }
    void SetLayer(int layer) { SetPropertyIntByName("Layer", layer); }
    void SetZOrder(int zOrder) { SetPropertyIntByName("zOrder", zOrder); }
    int GetZOrder() const;
    void MoveTo(hxVec2 position); // "Left", then "Top"
    // A bitmap's hot spot, relative to its top-left corner.
    hxVec2 GetPointer() { return {GetPropertyFloatByName("PointerX"), GetPropertyFloatByName("PointerY")}; }

    // The place in the layout: game coordinates, before the layer's offset and the margin of a wide screen.
    float GetLeft() const { return m_fLeft; }
    float GetTop() const { return m_fTop; }
    hxVec2 GetPosition() const { return {m_fLeft, m_fTop}; }
    hxVec2 GetCentre() const;
    int GetWidth() const;
    int GetHeight() const;
    int GetRight() const;
    int GetBottom() const;
    int GetLayer() const { return m_iLayer; }
    virtual void SetLeft(float left);
    virtual void SetTop(float top);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);

    // The place in the window.
    virtual float GetLayerOffsetX() const;
    virtual float GetLayerOffsetY() const;
    virtual void UpdatePosition();
    Fw::ScaledPosition GetScaledPosition() const;

    // State that is no property but belongs in the layout file.
    virtual int GetRawDataCount() const { return 0; }
    virtual std::string GetRawData(int /*item*/) const { return {}; }
    virtual void SetRawData(int /*item*/, std::string_view /*text*/) {}

    // Fetches ahead what the next draw will need.
    virtual void ReloadImages() {}

    // An answer other than 0 ends the message's delivery.
    virtual int OnMessage(const hxMessage& message);

    bool IsSelected() const { return m_Editor.selected; }
    void SetSelected(hxSelectMode mode);

protected:
    hxWidget(Fw::Widget& frameworkPart, const hxWidgetDesc& desc, const hxPropertyTable& properties);

    // What a widget class fills in. In editor mode presses, releases and drags go to the editor instead.
    virtual void DrawContent(Fw::Graphics&) {}
    virtual void DrawContentOverlay(Fw::Graphics&) {}
    virtual void OnClick(int /*x*/, int /*y*/, Fw::MouseButton, int /*clickCount*/) {}
    virtual void OnMouseUp(int /*x*/, int /*y*/, Fw::MouseButton, int /*clickCount*/) {}
    virtual void OnMouseDrag(int /*x*/, int /*y*/) {}
    virtual void OnMouseMove(int /*x*/, int /*y*/) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual int SelectInRect(const hxMarqueeMessage& marquee);

    // Each reads a property's new value from its text, and in editor mode reports the change.
    std::string ApplyStringProperty(int index, const std::string& old, std::string_view text, int flags);
    int ApplyIntProperty(int index, int old, std::string_view text, int flags);
    Color ApplyColorProperty(int index, Color old, std::string_view text, int flags);
    float ApplyFloatProperty(int index, float old, std::string_view text, int flags);

    // Only layer 0 follows the application's zoom.
    hxZoom GetZoom() const;
    void ClipToLayer(Fw::Graphics& g) const;
    // Runs a named callback with this widget as the sender.
    void RunCallback(std::string_view name, hxCallbackArgs event = {});
    bool IsHovered() const { return m_bHover; }

    // The engine's share of the framework's operations, which hxWidgetEx routes here.
    void HandleDraw(Fw::Graphics& g); // DrawContentAndFlash, then DeferSelectionFrame
    void DrawContentAndFlash(Fw::Graphics& g);
    void DeferSelectionFrame();
    void HandleDrawOverlay(Fw::Graphics& g);
    void LogMouseDown(int x, int y) const;
    void HandleMouseDown(int x, int y, Fw::MouseButton button, int clickCount);
    void HandleMouseUp(int x, int y, Fw::MouseButton button, int clickCount);
    void HandleMouseDrag(int x, int y);
    void HandleMouseMove(int x, int y);
    void HandleHover(bool hover);
    Fw::ScaledPosition GetZoomedPosition() const;

private:
    friend class hxLayoutManager;
    friend class hxLayoutFile;
    friend struct hxCommonProperty;

    struct EditorState {
        bool selected = false;
        bool frozen = false;
        bool hidden = false;
        std::optional<TPoint> lastDragPoint;
        std::optional<uint32_t> selectedAtTick;
    };

    enum class Life { Registered, Leaving, Deleted };

    const hxPropertyInfo* GetPropertyInfo(int index) const;
    template <class Value>
    Value Reported(int index, const Value& old, Value value, int flags);
    void ParseAndWrite(const hxPropertyInfo& property, int index, std::string_view text, int flags);
    void ChangeZOrder(int zOrder);
    void EnterTree();
    void LeaveTree();

    void Lock(bool& lock, bool locked);
    bool IsLockedInEditor() const;
    void MoveBy(int dx, int dy);
    void DescribeProperties();
    void SendReport();
    hxVec2 ToWindow(int x, int y) const;
    // Gives the point in the window.
    TPoint SendMouseMessage(hxMessageCode code, int x, int y, Fw::MouseButton button, int clickCount);
    void DrawAnimationPath(Fw::Graphics& g);

    Fw::Widget& m_FrameworkPart;
    const hxPropertyTable& m_Properties;
    std::string m_strName;
    std::string m_strClassName;
    hxWidget* m_pLayoutParent;
    float m_fLeft = 0;
    float m_fTop = 0;
    int m_iLayer = 0;
    bool m_bHover = false;
    Life m_Life = Life::Registered;
    EditorState m_Editor;
};
