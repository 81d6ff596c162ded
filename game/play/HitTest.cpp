/*
 * Finds the name of the widget at a point or under the mouse, or an empty name when there is no
 * hxWidget.
 */
#include "game/play/HitTest.h"

#include "engine/layout/hxLayoutManager.h"
#include "framework/AppBase.h"
#include "framework/base/Numbers.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

std::string GetWidgetNameAt(int x, int y)
{
    // Added in 64 bits and then limited, since an extreme x plus the margin could overflow an int.
    const int windowX = Fw::SaturateToInt(int64_t(x) + hxGetScreenMarginX());
    const auto* widget = dynamic_cast<hxWidget*>(gHxLayoutManager->GetApp().GetWidgetManager().GetWidgetAt(windowX, y));
    return widget ? widget->GetName() : "";
}

std::string GetWidgetNameUnderPointer()
{
    return GetWidgetNameAt(hxGetMouseX(), hxGetMouseY());
}
