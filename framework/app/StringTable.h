// The texts that the framework shows, by id, so that an application can replace them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Fw {

class StringTable {
public:
    StringTable();

    std::string Get(std::string_view id, std::string_view fallback) const;
    void Set(std::string_view id, std::u16string_view text);

private:
    std::map<std::string, std::u16string, std::less<>> m_Texts;
};

} // namespace Fw
