// Holds the images, videos, hit masks and fonts that widgets ask for by name. When it grows large it drops the images
// that other game states used longest ago, and it reloads an image whose file is changed while the game runs. So keep
// no pointer to an image or a mask beyond the next Trim: fetch it again. Main thread only.
#pragma once

#include "engine/cache/hxChangedFiles.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BitMask;
class hxCachedVideo;
class hxVideoController;
struct ChromaKey;

namespace Fw {
class AppBase;
class DDImage;
class Image;
class ImageFont;
} // namespace Fw

class hxResourceCache {
public:
    static constexpr int kNoFrame = -1;
    static constexpr int kBudgetMB = 300;

    explicit hxResourceCache(Fw::AppBase& app);
    ~hxResourceCache();

    // Tells the cache the game's current state, whose images it never drops. Until then the state is 0.
    void SetStateQuery(std::function<int()> query) { m_StateQuery = std::move(query); }

    // Names may have any case. Null for an empty name and for a file that does not load, which is tried again at
    // the next request. The frame and the key matter to videos only.
    Fw::Image* GetImage(std::string_view name, int frame = kNoFrame, const ChromaKey* key = nullptr);
    const BitMask* GetMask(std::string_view name);
    // Null unless the name is that of a video which has been fetched.
    const hxVideoController* FindVideo(std::string_view name) const;
    // Names are exact. A font stays for good, even one that did not load; that one draws nothing.
    Fw::ImageFont& GetFont(std::string_view name);

    // Rises whenever a fetch has brought a video only part of the way to its frame.
    int GetLoadCounter() const { return m_iLoadCounter; }
    int GetMemoryUseMB() const;

    // Once for each update.
    void Trim();

    hxChangedFiles& GetChangedFiles() { return m_ChangedFiles; }

private:
    struct hxCacheEntry {
        std::unique_ptr<Fw::DDImage> image; // never null
        std::unique_ptr<BitMask> mask;
        std::unique_ptr<hxCachedVideo> video; // of which the image is a frame
        float lastUse = 0;
        int lastState = 0;

        int64_t EstimateBytes() const;
    };
    using Entries = std::map<std::string, hxCacheEntry, std::less<>>; // by lower-case name

    hxCacheEntry* Fetch(std::string_view name);
    hxCacheEntry* Find(std::string key);
    hxCacheEntry* Load(std::string_view name);
    void LoadVideo(std::string_view name, hxCacheEntry& entry);
    int GetCurrentState() const;
    Entries::iterator FindStalest();
    void CheckChangedFiles();
    void ReloadIfChanged(const std::string& key, hxCacheEntry& entry, const std::set<std::string>& changedNames);

    Fw::AppBase& m_App;
    std::function<int()> m_StateQuery;
    Entries m_Images;
    std::vector<std::unique_ptr<Fw::DDImage>> m_vReplacedImages; // the draw in progress may still be using them
    std::map<std::string, std::unique_ptr<Fw::ImageFont>, std::less<>> m_Fonts;
    int m_iLoadCounter = 0;
    hxChangedFiles m_ChangedFiles;
};

extern hxResourceCache* gHxResourceCache;
