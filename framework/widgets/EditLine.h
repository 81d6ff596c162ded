// The text of an EditWidget with its caret and selection: a plain value, so that undoing is assigning.
#pragma once

#include <string>
#include <string_view>

namespace Fw {

struct EditLine {
    static constexpr int kNoAnchor = -1;

    std::string text;
    int caret = 0;
    int anchor = kNoAnchor; // the other end of the selection

    int Length() const { return int(text.size()); }
    bool HasAnchor() const { return anchor != kNoAnchor; }
    bool HasSelection() const { return HasAnchor() && anchor != caret; }
    // Without an anchor both are the caret.
    int SelectionStart() const;
    int SelectionEnd() const;

    // Inserts at the caret if nothing is selected. Leaves the caret behind the new text, and no anchor.
    void ReplaceSelection(std::string_view replacement);
    // Brings the caret and the anchor back into the text.
    void Clamp();
};

} // namespace Fw
