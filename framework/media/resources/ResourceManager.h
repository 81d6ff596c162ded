// A registry of images, sounds and fonts by id. They are declared in XML, group by group, and a group is loaded at
// once or one resource at a time. The game has its own cache, so in play this one stays empty.
#pragma once

#include "framework/media/images/SharedImageRef.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class XmlReader;
struct XmlItem;

namespace Fw {

class Font;
class MediaHost;

class ResourceManagerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ResourceManager {
public:
    // See ResourceRecords.h.
    struct BaseRes;
    struct ImageRes;
    struct SoundRes;
    struct FontRes;

    explicit ResourceManager(MediaHost& host);
    virtual ~ResourceManager();

    // Lets the lookups accept a "!program" record that has no data.
    void SetAllowProgramImages(bool allow) { m_bAllowProgramImages = allow; }
    // Lets a second record of one id update the first.
    void SetAllowRedefinition(bool allow) { m_bAllowRedefinition = allow; }

    // Adds the records up to the end tag of the group element, just inside which `reader` stands.
    bool ParseGroupBody(XmlReader& reader, const std::string& group);

    bool LoadGroup(const std::string& group);
    void StartLoadGroup(const std::string& group);
    // False at the end of the group, and from a failure on.
    bool LoadNextResource();
    bool IsGroupLoaded(const std::string& group) const { return m_LoadedGroups.contains(group); }
    // Drops the data and keeps the records. The empty name stands for every group.
    void DeleteGroup(const std::string& group);

    // These throw ResourceManagerException for an unknown id, and for a record that is not loaded.
    SharedImageRef GetImageOrThrow(const std::string& id);
    int GetSoundOrThrow(const std::string& id);
    Font* GetFontOrThrow(const std::string& id);

    // Null for an unknown id.
    const ImageRes* FindImageRecord(const std::string& id) const;
    const SoundRes* FindSoundRecord(const std::string& id) const;
    // Also null while the font is not loaded.
    Font* FindFont(const std::string& id) const;

    // The first failure since a group was last started.
    bool HasFailed() const { return !m_strError.empty(); }
    const std::string& ErrorText() const { return m_strError; }

protected:
    virtual void ResourceLoadedHook(BaseRes&) {}

private:
    template <class Record>
    using RecordMap = std::map<std::string, std::unique_ptr<Record>>;

    bool Fail(const std::string& message);

    bool ParseElements();
    bool ParseElement(const XmlItem& element);
    template <class Record>
    Record* ParseCommonAttributes(const XmlItem& element, RecordMap<Record>& records);
    bool ParseImageElement(const XmlItem& element);
    bool ParseSoundElement(const XmlItem& element);
    bool ParseFontElement(const XmlItem& element);
    bool ParseSetDefaults(const XmlItem& element);

    bool LoadImageResource(ImageRes& record);
    bool LoadAlphaImage(const ImageRes& record, MemoryImage& image);
    bool LoadAlphaGridImage(const ImageRes& record, MemoryImage& image);
    bool LoadAlpha(const std::string& path, MemoryImage& image, int rows, int cols, const std::string& mismatch);
    bool LoadSoundResource(SoundRes& record);
    bool LoadFontResource(FontRes& record);
    std::unique_ptr<Font> MakeFont(FontRes& record);

    template <class Record>
    const Record& GetOrThrow(const RecordMap<Record>& records, const std::string& id, const char* kind);

    MediaHost& m_Host;
    RecordMap<ImageRes> m_Images;
    RecordMap<SoundRes> m_Sounds;
    RecordMap<FontRes> m_Fonts;
    std::map<std::string, std::vector<BaseRes*>> m_Groups; // each in the order of declaration
    std::set<std::string> m_LoadedGroups;

    XmlReader* m_pReader = nullptr; // while a group body is parsed
    std::string m_strParsedGroup;
    std::string m_strDefaultPath;
    std::string m_strIdPrefix;

    const std::vector<BaseRes*>* m_pLoadList = nullptr;
    size_t m_iLoadPosition = 0;

    std::string m_strError;
    bool m_bAllowProgramImages = false;
    bool m_bAllowRedefinition = false;
};

} // namespace Fw
