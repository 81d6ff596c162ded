#include "framework/widgets/EditLine.h"

#include <algorithm>

namespace Fw {

int EditLine::SelectionStart() const
{
    return HasAnchor() ? std::min(anchor, caret) : caret;
}

int EditLine::SelectionEnd() const
{
    return HasAnchor() ? std::max(anchor, caret) : caret;
}

void EditLine::ReplaceSelection(std::string_view replacement)
{
    const int start = SelectionStart();
    text.replace(start, SelectionEnd() - start, replacement);
    caret = start + int(replacement.size());
    anchor = kNoAnchor;
}

void EditLine::Clamp()
{
    caret = std::clamp(caret, 0, Length());
    anchor = std::min(anchor, Length());
}

} // namespace Fw
