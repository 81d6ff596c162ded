// One image for each file name and variant, whatever their case, for as long as anybody refers to it.
#pragma once

#include "framework/media/images/SharedImageRef.h"

#include <map>
#include <string>
#include <string_view>

namespace Fw {

class AppBase;

class SharedImages {
public:
    explicit SharedImages(AppBase& app);

    // A file that fails to load is not tried again while its entry lasts.
    SharedImageRef Get(std::string_view fileName, std::string_view variant, bool* created);
    void DeleteUnused();
    // References that are still held become empty.
    void DeleteAll();

private:
    AppBase& m_App;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<SharedImage>> m_Entries;
};

} // namespace Fw
