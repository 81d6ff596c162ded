/*
 * Passes a hint to the hint manager, adds the remark if there is one, and answers whether the
 * charge is spent. FreeHint shows exactly what SpendHint shows and differs only in its answer.
 */
#include "scenes/common/Hints.h"

#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "game/stage/WidgetRef.h"
#include "scenes/common/Story.h"

bool SpendHint(std::string_view widget, std::string_view remark)
{
    GetHintManager().PointAtWidget(Widget(widget).Get());
    if (!remark.empty())
        Remark(remark);
    return true;
}

bool SpendHint(TPoint point, std::string_view remark)
{
    GetHintManager().PointAt(point.x, point.y);
    if (!remark.empty())
        Remark(remark);
    return true;
}

bool FreeHint(std::string_view widget, std::string_view remark)
{
    SpendHint(widget, remark);
    return false;
}

bool FreeHint(TPoint point, std::string_view remark)
{
    SpendHint(point, remark);
    return false;
}

bool HintNothingToDo()
{
    GetHintManager().ShowNothingToDo();
    return false;
}

// Returns no answer, since the call that gives the first pointer already decides about the charge.
void HintDestination(std::string_view widget)
{
    GetHintManager().PointSecondAtWidget(Widget(widget).Get());
}
