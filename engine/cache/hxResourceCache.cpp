/*
 * Serves images, masks and videos by name through one path: Fetch first takes in files changed on
 * disk, then looks the name up, loads it on a miss, and stamps the entry with the time and the
 * game state. Trim reads those stamps to choose what to drop once the estimated size passes the
 * budget. An image replaced by a reload is set aside until the next Trim, so that pointers handed
 * out since the last one still point at live pixels. Fonts have a map of their own and are neither
 * stamped nor dropped.
 */
#include "engine/cache/hxResourceCache.h"

#include "engine/cache/hxCachedVideo.h"
#include "engine/hxUtilities.h"
#include "framework/AppBase.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/graphics/BitMask.h"
#include "framework/graphics/DDImage.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/fonts/ImageFont.h"

#include <utility>

hxResourceCache* gHxResourceCache = nullptr;

namespace {

constexpr int64_t kMegabyte = 1 << 20;
constexpr int64_t kBytesPerPixel = 8; // the pixels, and their copy in a surface or a texture
constexpr int64_t kVideoCompression = 5;

} // namespace

hxResourceCache::hxResourceCache(Fw::AppBase& app)
    : m_App(app)
    , m_ChangedFiles(hxGetModuleDir())
{
}

hxResourceCache::~hxResourceCache() = default;

Fw::Image* hxResourceCache::GetImage(std::string_view name, int frame, const ChromaKey* key)
{
    hxCacheEntry* entry = Fetch(name);
    // A video has a single image for all requests, so asking for two different frames returns the
    // same pointer twice.
    if (entry && entry->video && !entry->video->Show(frame, *entry->image, key))
        ++m_iLoadCounter;
    return entry ? entry->image.get() : nullptr;
}

const BitMask* hxResourceCache::GetMask(std::string_view name)
{
    hxCacheEntry* entry = Fetch(name);
    return entry ? entry->mask.get() : nullptr;
}

const hxVideoController* hxResourceCache::FindVideo(std::string_view name) const
{
    // Only the exact key is tried, so the name must include ".ogg". The entry is not stamped, so
    // asking here does not protect a video from Trim.
    const auto found = m_Images.find(Fw::StringToLower(name));
    return found != m_Images.end() && found->second.video ? &found->second.video->GetController() : nullptr;
}

Fw::ImageFont& hxResourceCache::GetFont(std::string_view name)
{
    auto found = m_Fonts.find(name);
    if (found == m_Fonts.end()) {
        found = m_Fonts.emplace(name, std::make_unique<Fw::ImageFont>(m_App, name)).first;
        // An empty name gets a font object like any other, but is not reported as missing.
        if (!name.empty() && !found->second->IsLoaded())
            Fw::ReportMissing("font", name);
    }
    return *found->second;
}

hxResourceCache::hxCacheEntry* hxResourceCache::Fetch(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // This comes before the lookup, so that the request already gets the new picture.
    CheckChangedFiles();

    hxCacheEntry* entry = Find(Fw::StringToLower(name));
    if (!entry)
        entry = Load(name);
    if (entry) {
        entry->lastUse = hxGetTime();
        // An image shared by several states counts as belonging to the one that asked last.
        entry->lastState = GetCurrentState();
    }
    return entry;
}

hxResourceCache::hxCacheEntry* hxResourceCache::Find(std::string key)
{
    const size_t length = key.size();
    for (const char* extension : {"", ".png", ".jpg"}) {
        // Cuts off the extension of the previous round: "menu" is tried as "menu", "menu.png" and
        // "menu.jpg", and the first hit wins.
        key.resize(length);
        key += extension;
        if (const auto found = m_Images.find(key); found != m_Images.end())
            return &found->second;
    }
    return nullptr;
}

hxResourceCache::hxCacheEntry* hxResourceCache::Load(std::string_view name)
{
    hxCacheEntry entry;
    if (hxStrEndsWith(Fw::StringToLower(name), ".ogg"))
        LoadVideo(name, entry);
    else
        Fw::LoadImageWithMask(m_App, std::string(name), entry.image, entry.mask);
    // A failed load leaves before the map is touched, so every stored entry has an image.
    if (!entry.image) {
        Fw::ReportMissing("image", name);
        return nullptr;
    }
    // Fetch has just missed this key, so the insertion takes place. Map nodes do not move, so the
    // pointer holds while other entries come and go.
    return &m_Images.emplace(Fw::StringToLower(name), std::move(entry)).first->second;
}

// Videos are read straight from the disk, so they cannot be packed into a group file.
void hxResourceCache::LoadVideo(std::string_view name, hxCacheEntry& entry)
{
    try {
        entry.video = std::make_unique<hxCachedVideo>(hxGetModuleDir().append(name));
    } catch (const char* reason) {
        Fw::OutputDebug("%s: %s\n", std::string(name).c_str(), reason);
        // The image is still null here, which makes Load report the name and store nothing.
        return;
    }

    const hxVideoDecoder& decoder = entry.video->GetController().GetDecoder();
    const int width = decoder.GetFrameWidth();
    const int height = decoder.GetFrameHeight();
    entry.image = std::make_unique<Fw::DDImage>(m_App.GetDisplay());
    entry.image->m_strPath = name;
    entry.image->Create(width, height);
    // Gives the image defined pixels before any frame is shown. The cast widens the product before
    // it is multiplied.
    std::fill_n(entry.image->GetBits(), size_t(width) * height, Color::White.ToArgb());
    entry.image->MarkBitsChanged();
    entry.mask = std::make_unique<BitMask>();
    entry.mask->InitFull(width, height);
}

int hxResourceCache::GetCurrentState() const
{
    return m_StateQuery ? m_StateQuery() : 0;
}

int64_t hxResourceCache::hxCacheEntry::EstimateBytes() const
{
    const int64_t maskBits = mask ? int64_t(mask->GetWidth()) * mask->GetHeight() : 0;
    const int64_t pixels = int64_t(image->m_iWidth) * image->m_iHeight;
    const int64_t frames = video ? std::max(video->GetController().GetFrameCount(), 0) : 0;
    // A 1000 x 1000 image with a mask of that size counts 8,000,000 + 125,000 bytes. As a video of
    // 100 frames it counts 100 * 1,000,000 * 4 / 5 = 80,000,000 more.
    return pixels * kBytesPerPixel + maskBits / 8 + frames * pixels * 4 / kVideoCompression;
}

int hxResourceCache::GetMemoryUseMB() const
{
    int64_t bytes = 0;
    for (const auto& [key, entry] : m_Images)
        bytes += entry.EstimateBytes();
    return Fw::SaturateToInt(bytes / kMegabyte);
}

void hxResourceCache::Trim()
{
    m_vReplacedImages.clear();
    // The size is rounded down to whole megabytes, so 300.9 still passes and dropping starts at
    // 301.
    while (GetMemoryUseMB() > kBudgetMB) {
        const auto stalest = FindStalest();
        // What is left belongs to the current state, so the cache stays over its budget. Without a
        // state query each entry has state 0, and nothing is dropped.
        if (stalest == m_Images.end())
            return;
        m_Images.erase(stalest);
    }
}

hxResourceCache::Entries::iterator hxResourceCache::FindStalest()
{
    const int state = GetCurrentState();
    auto stalest = m_Images.end();
    for (auto candidate = m_Images.begin(); candidate != m_Images.end(); ++candidate) {
        const hxCacheEntry& entry = candidate->second;
        if (entry.lastState != state && (stalest == m_Images.end() || entry.lastUse < stalest->second.lastUse))
            stalest = candidate;
    }
    return stalest;
}

void hxResourceCache::CheckChangedFiles()
{
    // Taking empties the collector, so this batch must be dealt with now: it is not offered again.
    const std::set<std::string> changedNames = m_ChangedFiles.Take();
    if (changedNames.empty())
        return;

    // The store still has each file's old size, and would read one that has grown only in part.
    for (const std::string& name : changedNames)
        GroupStoreFileInfo(name);
    for (auto& [key, entry] : m_Images)
        ReloadIfChanged(key, entry, changedNames);
}

// Layouts name their images without an extension, so the changed file's name is longer than the key.
void hxResourceCache::ReloadIfChanged(const std::string& key, hxCacheEntry& entry,
                                      const std::set<std::string>& changedNames)
{
    const std::string prefix = Fw::StringToUpper(key);
    // In the sorted set, names that extend the prefix follow it directly, so testing the first one
    // is enough: "IMAGES/MENU" finds "IMAGES/MENU.PNG".
    const auto longer = changedNames.upper_bound(prefix);
    if (entry.video || longer == changedNames.end() || !longer->starts_with(prefix))
        return;
    // If the new file does not load, the old image stays in use.
    if (std::unique_ptr<Fw::DDImage> fresh = m_App.GetImage(key))
        m_vReplacedImages.push_back(std::exchange(entry.image, std::move(fresh)));
}
