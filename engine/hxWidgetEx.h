// Joins a framework widget class with hxWidget. Each of the framework's operations first gets the class's own
// handling, and then the engine's: the content of the widget, its named callbacks, and the editor's behaviour.
#pragma once

#include "engine/hxWidget.h"
#include "framework/widgets/Widget.h"

#include <utility>

template <class T>
class hxWidgetEx : public T, public hxWidget {
public:
    const char* GetName() const override { return hxWidget::GetName().c_str(); }
    Fw::ScaledPosition GetScaledPosition() const override { return GetZoomedPosition(); }

    void Draw(Fw::Graphics& g) override
    {
        T::Draw(g);
        HandleDraw(g);
    }
    void DrawOverlay(Fw::Graphics& g) override
    {
        T::DrawOverlay(g);
        HandleDrawOverlay(g);
    }
    void MouseEnter() override
    {
        T::MouseEnter();
        HandleHover(true);
    }
    void MouseLeave() override
    {
        T::MouseLeave();
        HandleHover(false);
    }
    void MouseMove(int x, int y) override
    {
        T::MouseMove(x, y);
        HandleMouseMove(x, y);
    }
    void MouseDrag(int x, int y) override
    {
        T::MouseDrag(x, y);
        HandleMouseDrag(x, y);
    }
    void MouseDown(int x, int y, Fw::MouseButton button, int clickCount) override
    {
        LogMouseDown(x, y);
        T::MouseDown(x, y, button, clickCount);
        HandleMouseDown(x, y, button, clickCount);
    }
    void MouseUp(int x, int y, Fw::MouseButton button, int clickCount) override
    {
        T::MouseUp(x, y, button, clickCount);
        HandleMouseUp(x, y, button, clickCount);
    }

protected:
    // The further arguments go to the framework class.
    template <class... Arguments>
    hxWidgetEx(const hxWidgetDesc& desc, const hxPropertyTable& properties, Arguments&&... arguments)
        : T(std::forward<Arguments>(arguments)...)
        , hxWidget(*this, desc, properties)
    {
        this->m_bTranslucent = true;
        this->m_iZOrder = 1;
    }
};
