/*
 * Translates between piece numbers and widget names, and hands the carrying itself to the game
 * cursor. No piece is remembered here: PickUp attaches the widget, Held reads its number back from
 * the attachment's name, and Drop detaches it.
 */
#include "scenes/common/CarriedPieces.h"

#include "engine/layout/hxLayoutManager.h"
#include "game/Game.h"
#include "game/stage/WidgetRef.h"

TCarriedPieces::TCarriedPieces(std::string_view prefix, int first, int last)
    : m_strPrefix(prefix)
    , m_iFirst(first)
    , m_iLast(last)
{
}

std::string TCarriedPieces::Name(int number) const
{
    return m_strPrefix + std::to_string(number);
}

std::optional<int> TCarriedPieces::NumberOf(std::string_view widget) const
{
    // Whole names are compared and no digits are parsed, so with 1 to 4 only "red1" to "red4" can
    // match.
    for (int number = m_iFirst; number <= m_iLast; ++number) {
        if (widget == Name(number))
            return number;
    }
    return std::nullopt;
}

std::optional<int> TCarriedPieces::Held() const
{
    return GetGameCursor().GetAttachment() ? NumberOf(GetGameCursor().GetAttachmentName()) : std::nullopt;
}

void TCarriedPieces::PickUp(int number, Carry carry) const
{
    GetGameCursor().AttachWidget(Widget(Name(number)).Get(), carry);
}

hxVec2 TCarriedPieces::Drop()
{
    GetGameCursor().DetachWidget();
    return {float(hxGetMouseX()), float(hxGetMouseY())};
}
