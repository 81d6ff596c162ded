/*
 * Registers a click, an enter and a leave action under their names, and ties widgets to them by
 * writing those names into the widgets' callback properties. Hook can be repeated on a widget, as
 * it only sets the same names again.
 */
#include "game/play/ObjectCallbacks.h"

#include "game/stage/WidgetRef.h"

namespace {

void SetCallbacks(TWidgetRef widget, std::string_view click, std::string_view enter, std::string_view leave)
{
    widget.SetOnClick(click).Set("OnMouseEnterCallback", enter).Set("OnMouseLeaveCallback", leave);
}

} // namespace

ObjectCallbacks::ObjectCallbacks(Handler click, Handler enter, Handler leave)
    : m_strClick(std::move(click.name))
    , m_strEnter(std::move(enter.name))
    , m_strLeave(std::move(leave.name))
{
    // The names have been moved into the members, so the members are used here and not the
    // arguments.
    m_Scope.Add(m_strClick, std::move(click.action));
    m_Scope.Add(m_strEnter, std::move(enter.action));
    m_Scope.Add(m_strLeave, std::move(leave.action));
}

void ObjectCallbacks::Hook(std::string_view widget) const
{
    SetCallbacks(Widget(widget), m_strClick, m_strEnter, m_strLeave);
}

void ObjectCallbacks::Unhook(std::string_view widget)
{
    SetCallbacks(OptionalWidget(widget), "", "", "");
}
