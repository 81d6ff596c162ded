/*
 * Lets callers aim the hint effects at a widget or its name: a name is looked up, the widget's
 * centre is cut to whole coordinates, and the matching virtual method of the derived class does
 * the rest.
 */
#include "game/play/HintInterface.h"

#include "engine/hxWidget.h"
#include "engine/widgets/hxDrawing.h"
#include "game/stage/WidgetRef.h"

namespace {

// Calling through the member pointer still reaches the override, so one helper serves all three
// effects.
void AtCentre(THintInterface& hints, void (THintInterface::*operation)(int, int), const hxWidget* widget)
{
    if (!widget)
        return;
    const TPoint centre = hxTruncate(widget->GetCentre());
    (hints.*operation)(centre.x, centre.y);
}

} // namespace

void THintInterface::PointAtWidget(const hxWidget* widget)
{
    AtCentre(*this, &THintInterface::PointAt, widget);
}

void THintInterface::PointAtWidgetName(std::string_view name)
{
    PointAtWidget(Widget(name).Get());
}

void THintInterface::PointSecondAtWidget(const hxWidget* widget)
{
    AtCentre(*this, &THintInterface::PointSecondAt, widget);
}

void THintInterface::PointSecondAtWidgetName(std::string_view name)
{
    PointSecondAtWidget(Widget(name).Get());
}

void THintInterface::ShowEffectAtWidget(const hxWidget* widget)
{
    AtCentre(*this, &THintInterface::ShowEffectAt, widget);
}

void THintInterface::ShowEffectAtWidgetName(std::string_view name)
{
    ShowEffectAtWidget(Widget(name).Get());
}
