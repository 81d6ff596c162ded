/*
 * Hands out counted references to images kept in a map under upper-case file name and variant. Get
 * enters a new pair under the lock first and loads its image afterwards.
 */
#include "framework/app/SharedImages.h"

#include "framework/app/AppParts.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDImage.h"

namespace Fw {

SharedImages::SharedImages(AppBase& app)
    : m_App(app)
{
}

SharedImageRef SharedImages::Get(std::string_view fileName, std::string_view variant, bool* created)
{
    std::unique_lock lock(m_App.Parts().images.GetLock());
    const auto [position, isNew] = m_Entries.try_emplace({StringToUpper(fileName), StringToUpper(variant)});
    if (isNew)
        position->second = std::make_shared<SharedImage>();
    // This copy keeps the use count above one, so DeleteUnused spares the entry during the load.
    std::shared_ptr<SharedImage> entry = position->second;
    lock.unlock(); // loading takes too long to keep the display waiting

    if (created)
        *created = isNew;
    // A name with a leading '!' is not loaded through GetImage but gets a new DDImage.
    if (isNew && fileName.starts_with('!'))
        entry->image = std::make_unique<DDImage>(m_App.GetDisplay());
    else if (isNew)
        entry->image = m_App.GetImage(fileName, false);
    return SharedImageRef(std::move(entry));
}

void SharedImages::DeleteUnused()
{
    const Os::LockGuard guard(m_App.Parts().images.GetLock());
    // A count of one is the map's own.
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void SharedImages::DeleteAll()
{
    for (const auto& [key, entry] : m_Entries)
        entry->image.reset();
    m_Entries.clear();
}

} // namespace Fw
