/*
 * Keeps texts as UTF-16 under their ids and converts them on each read. An id outside the initial
 * set gives the caller's fallback until Set adds it.
 */
#include "framework/app/StringTable.h"

#include "framework/base/Strings.h"

namespace Fw {

StringTable::StringTable()
    : m_Texts{
        {"DIALOG_BUTTON_OK", u"OK"},
        {"DIALOG_BUTTON_CANCEL", u"CANCEL"},
        {"UPDATE_CHECK_TITLE", u"Update Check"},
        {"UPDATE_CHECK_BODY", u"Checking if there are any updates available for this product ..."},
        {"UP_TO_DATE_TITLE", u"Up to Date"},
        {"UP_TO_DATE_BODY", u"There are no updates available for this product at this time."},
        {"NEW_VERSION_TITLE", u"New Version"},
        {"NEW_VERSION_BODY",
         u"There is an update available for this product.  Would you like to visit the web site to download it?"},
    }
{
}

std::string StringTable::Get(std::string_view id, std::string_view fallback) const
{
    // The map's std::less<> lets find take the string_view without building a string.
    const auto found = m_Texts.find(id);
    return found == m_Texts.end() ? std::string(fallback) : WStringToString(found->second);
}

void StringTable::Set(std::string_view id, std::u16string_view text)
{
    // Adds the id if it is new, or else replaces its text.
    m_Texts[std::string(id)] = text;
}

} // namespace Fw
