// The answers of MakeHint. Each gives its hint and returns whether the charge is spent, so a rule is one statement:
//
//     if (Has(kCrowbar))
//         return SpendHint("zoom_lock");
#pragma once

#include "framework/base/TPoint.h"

#include <string_view>

// Beside the open frame, where a click closes it.
inline constexpr TPoint kBesideCloseUp{112, 273};

// Point at a widget or a place, with a remark if one is given.
bool SpendHint(std::string_view widget, std::string_view remark = {});
bool SpendHint(TPoint point, std::string_view remark = {});
// The same, but the hint stays charged: for what only shows the way.
bool FreeHint(std::string_view widget, std::string_view remark = {});
bool FreeHint(TPoint point, std::string_view remark = {});
// Free as well.
bool HintNothingToDo();

// A second pointer, at where the thing under the first belongs.
void HintDestination(std::string_view widget);
