// A widget that may be missing from the data: changes to a missing one do nothing, and it reads as 0, false or "".
//     Widget("door").Hide();
// Use it at once and keep the name instead, because every change of scene deletes all widgets.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/Maths.h"

#include <string>
#include <string_view>

class hxWidget;

class TWidgetRef {
public:
    TWidgetRef(hxWidget* widget = nullptr)
        : m_pWidget(widget)
    {
    }
    TWidgetRef(hxWidget& widget)
        : m_pWidget(&widget)
    {
    }

    explicit operator bool() const { return m_pWidget != nullptr; }
    hxWidget* Get() const { return m_pWidget; }
    // The widget as a class of its own, or null.
    template <class Class>
    Class* As() const
    {
        return dynamic_cast<Class*>(m_pWidget);
    }

    // Changes can be chained.
    TWidgetRef Set(std::string_view property, std::string_view text) const;
    TWidgetRef SetInt(std::string_view property, int value) const;
    TWidgetRef SetFloat(std::string_view property, float value) const;
    TWidgetRef Show(bool shown = true) const { return SetInt("Visible", shown); }
    TWidgetRef Hide() const { return Show(false); }
    TWidgetRef SetClickable(bool clickable) const { return SetInt("IgnoreMouseClicks", !clickable); }
    TWidgetRef SetOnClick(std::string_view action) const { return Set("OnClickCallback", action); }
    TWidgetRef SetImage(std::string_view file) const { return Set("Image", file); }
    TWidgetRef SetText(std::string_view text) const { return Set("Text", text); }
    TWidgetRef SetColor(Color color) const;
    TWidgetRef SetRotation(float degrees) const { return SetFloat("Rotate", degrees); }
    TWidgetRef SetZOrder(int zOrder) const { return SetInt("zOrder", zOrder); }
    TWidgetRef SetSize(int width, int height) const { return SetInt("Width", width).SetInt("Height", height); }
    TWidgetRef MoveTo(hxVec2 position) const { return SetFloat("Left", position.x).SetFloat("Top", position.y); }
    // Of a particle source, its source.
    TWidgetRef CentreOn(hxVec2 point) const;

    std::string GetName() const;
    std::string GetText(std::string_view property = "Text") const;
    int GetInt(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    bool IsShown() const { return GetInt("Visible") != 0; }
    // In game coordinates.
    hxVec2 GetPosition() const;
    hxVec2 GetCentre() const;

private:
    hxWidget* m_pWidget;
};

// A miss is reported on the debug output as a mistake in the data.
TWidgetRef Widget(std::string_view name);
// The widget whose name is `prefix` followed by the number.
TWidgetRef Widget(std::string_view prefix, int number);
// For a widget that may well be absent.
TWidgetRef OptionalWidget(std::string_view name);
