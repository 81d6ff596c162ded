/*
 * Keeps records of images, sounds and fonts that are declared in XML, and loads, finds and deletes
 * the resources behind them by group. ParseGroupBody turns each element into a record, stored by
 * id in a map and listed under its group. StartLoadGroup then picks a group and LoadNextResource
 * loads one record per call; LoadGroup does both in one go. The default path and id prefix carry
 * over from element to element, so the order of declarations matters. Errors collect in m_strError
 * through Fail, which stops loading until StartLoadGroup clears it.
 */
#include "framework/media/resources/ResourceManager.h"

#include "framework/base/Environment.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDImage.h"
#include "framework/media/MediaHost.h"
#include "framework/media/fonts/ImageFont.h"
#include "framework/media/fonts/SysFont.h"
#include "framework/media/resources/ResourceRecords.h"
#include "framework/media/resources/XmlReader.h"

#include <algorithm>

namespace Fw {
namespace {

using Kind = XmlItem::Kind;

constexpr std::string_view kProgramPath = "!program";
constexpr std::string_view kSystemFontPrefix = "!sys:";
constexpr std::string_view kFontReferencePrefix = "!ref:";
constexpr int kMaxCels = 1 << 16; // an animation may keep a table of them
constexpr const char* kImageNotLoaded = "Failed to load image: ";

// "none" has to stay first: ParseAnimation takes the first entry when an element has no "anim"
// attribute.
constexpr std::pair<std::string_view, AnimType> kAnimationTypes[] = {
    {"none", AnimType::None}, {"once", AnimType::Once}, {"pingpong", AnimType::PingPong}, {"loop", AnimType::Loop}};

constexpr std::pair<std::string_view, int> kTextureFlags[] = {{"a4r4g4b4", MemoryImage::kTextureA4R4G4B4},
                                                              {"a8r8g8b8", MemoryImage::kTextureA8R8G8B8},
                                                              {"minsubdivide", MemoryImage::kTextureMinSubdivide}};

// Returns a pointer into the map, or null, and unlike operator[] does not insert a missing key.
template <class Map>
auto* FindIn(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Record>
const Record* FindRecord(const std::map<std::string, std::unique_ptr<Record>>& records, const std::string& id)
{
    const auto* record = FindIn(records, id);
    return record ? record->get() : nullptr;
}

// `prefix` and the value of the attribute, or nothing at all without one.
std::string GetText(const XmlItem& element, const std::string& name, const std::string& prefix = "")
{
    const std::string* value = FindIn(element.attributes, name);
    return value ? prefix + *value : "";
}

int GetInt(const XmlItem& element, const std::string& name, int otherwise = 0)
{
    const std::string* value = FindIn(element.attributes, name);
    return value ? ParseInt(*value) : otherwise;
}

// Keeps empty parts: "a,b" gives "a" and "b", "a," gives "a" and "", and an empty text gives one
// empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    // Without a further separator the count is huge and substr cuts it to the rest of the text.
    // The step then goes past the end and stops the loop.
    for (size_t start = 0; start <= text.size(); start += parts.back().size() + 1)
        parts.push_back(text.substr(start, text.find_first_of(separators, start) - start));
    return parts;
}

std::vector<int> ParseIntList(const XmlItem& element, const std::string& name)
{
    std::vector<int> numbers;
    if (const std::string* list = FindIn(element.attributes, name)) {
        for (const std::string_view number : Split(*list, ","))
            numbers.push_back(ParseInt(number));
    }
    return numbers;
}

// Nothing when the type is not known.
std::optional<AnimInfo> ParseAnimation(const XmlItem& element, int celCount)
{
    const std::string* typeName = FindIn(element.attributes, "anim");
    const auto* type = std::find_if(std::begin(kAnimationTypes), std::end(kAnimationTypes), [&](const auto& known) {
        // Without the attribute each entry matches, so the search stops at the first one,
        // AnimType::None.
        return !typeName || EqualsNoCase(known.first, *typeName);
    });
    if (type == std::end(kAnimationTypes))
        return std::nullopt;

    AnimInfo animation{.type = type->second,
                       .frameDelay = GetInt(element, "framedelay", AnimInfo().frameDelay),
                       .perFrameDelays = ParseIntList(element, "perframedelay"),
                       .frameMap = ParseIntList(element, "framemap")};
    // The type and the lists must be filled in before Compute runs on them. The cel count comes
    // from the XML, so it is capped first.
    if (animation.type != AnimType::None)
        animation.Compute(std::min(celCount, kMaxCels), GetInt(element, "begindelay"), GetInt(element, "enddelay"));
    return animation;
}

// A default path ends in '/', but the file store knows only backslashes. A leading '/' marks an absolute path.
std::string ToLoaderPath(std::string path)
{
    std::replace(path.begin() + (path.empty() ? 0 : 1), path.end(), '/', '\\');
    return path;
}

// Gives each cel of the image the alpha of `cel`.
void ApplyAlpha(MemoryImage& image, const ImageLib::Image& cel, int rows, int cols)
{
    uint32_t* bits = image.GetBits();
    // The caller has checked that rows by cols cels fit into the image, which keeps the index in
    // range. An image 100 wide with 3 columns has cels of 33, and its last pixel column stays as
    // it was.
    for (size_t y = 0; bits && y < size_t(rows) * cel.height; ++y) {
        for (size_t x = 0; x < size_t(cols) * cel.width; ++x) {
            uint32_t& pixel = bits[y * image.m_iWidth + x];
            // The remainders repeat the cel: with a cel 10 wide, image column 23 takes its alpha
            // from cel column 3.
            pixel = ImageLib::WithAlphaOf(pixel, cel.bits[y % cel.height * cel.width + x % cel.width]);
        }
    }
    image.MarkBitsChanged();
}

// Settings of the record go onto an image that other records may share. Texture flags add up and
// an animation replaces the old one only if the record has one, while the purge flag and the cel
// counts are those of the latest record.
void ApplySettings(const ResourceManager::ImageRes& record, MemoryImage& image)
{
    auto* displayImage = dynamic_cast<DDImage*>(&image);
    // The alpha images may just have changed the bits, so this comes before m_bHasAlpha is
    // consulted.
    image.RecalcTransparency();
    image.m_bPurged = record.purgeBits;
    // A surface is only wanted for images without alpha, and asking for one also marks the bits
    // for purging.
    if (record.wantsSurface && displayImage && !image.m_bHasAlpha)
        displayImage->m_bWantSurface = image.m_bPurged = true;

    // With a surface already in place the palette is only requested; otherwise the bits are
    // converted at once.
    if (record.palletize && displayImage && displayImage->HasSurface())
        image.m_bWantPalette = true;
    else if (record.palletize)
        image.Palletize();

    image.m_iTextureFlags |= record.textureFlags;
    if (record.animation.type != AnimType::None)
        image.m_Animation = record.animation;
    image.m_iCelRows = record.rows;
    image.m_iCelColumns = record.cols;
    // Purging comes last because the steps above, such as Palletize, may still need the bits.
    if (image.m_bPurged)
        image.PurgeBits();
}

std::unique_ptr<Font> MakeSystemFont(const MediaHost& host, const ResourceManager::FontRes& record)
{
    // On Windows 9x bold is made by overstriking instead of a bold face, so the two are not
    // combined.
    const bool overstrike = record.bold && IsWin9x();
    const SysFontStyle style{
        .bold = record.bold && !overstrike, .italic = record.italic, .underline = record.underline};
    auto font = std::make_unique<SysFont>(&host, record.path, record.pointSize, CharSet::Ansi, style);
    font->SetOverstrikeBold(overstrike);
    font->SetShadow(record.shadow);
    return font;
}

} // namespace

ResourceManager::ResourceManager(MediaHost& host)
    : m_Host(host)
{
}

ResourceManager::~ResourceManager() = default;

// Returns false in either case, so callers can write `return Fail(...)`. The first message is
// kept, since later ones tend to follow from it. Line and file are added only while a reader is
// set, that is, during parsing.
bool ResourceManager::Fail(const std::string& message)
{
    if (HasFailed())
        return false;
    m_strError = message;
    if (m_pReader && m_pReader->GetLineNumber() > 0)
        m_strError += " on Line " + std::to_string(m_pReader->GetLineNumber());
    if (m_pReader && !m_pReader->GetFileName().empty())
        m_strError += " in File '" + m_pReader->GetFileName() + "'";
    return false;
}

// Declaring

bool ResourceManager::ParseGroupBody(XmlReader& reader, const std::string& group)
{
    m_pReader = &reader;
    m_strParsedGroup = group;
    const bool parsed = ParseElements();
    // The reader belongs to the caller and is only borrowed for this call. Resetting it also keeps
    // Fail from naming a stale line once loading begins.
    m_pReader = nullptr;
    return parsed;
}

bool ResourceManager::ParseElements()
{
    // Reads until the end tag that closes the group. Each element must be followed directly by its
    // own end tag, so nested elements and text are errors, while other items between elements are
    // skipped.
    for (XmlItem item; m_pReader->ReadItem(&item);) {
        if (item.kind == Kind::EndTag)
            return true;
        if (item.kind == Kind::Text)
            return Fail("Element Not Expected '" + item.text + "'");
        if (item.kind != Kind::StartTag)
            continue;
        if (!ParseElement(item))
            return false;
        if (!m_pReader->ReadItem(&item))
            break;
        if (item.kind != Kind::EndTag)
            return Fail("Unexpected element found.");
    }
    // Reached when the reader gives no more items before the group was closed, either through an
    // error of its own or because the file ended.
    return Fail(m_pReader->HasFailed() ? m_pReader->GetErrorText() : "Unexpected End of File");
}

bool ResourceManager::ParseElement(const XmlItem& element)
{
    if (element.text == "Image")
        return ParseImageElement(element);
    if (element.text == "Sound")
        return ParseSoundElement(element);
    if (element.text == "Font")
        return ParseFontElement(element);
    if (element.text == "SetDefaults")
        return ParseSetDefaults(element);
    return Fail("Invalid Section '" + element.text + "'");
}

template <class Record>
Record* ResourceManager::ParseCommonAttributes(const XmlItem& element, RecordMap<Record>& records)
{
    const std::string path = GetText(element, "path");
    if (path.empty()) {
        Fail("No path specified.");
        return nullptr;
    }

    const std::string* givenId = FindIn(element.attributes, "id");
    // Without an "id" the file name of the path serves as one, and the prefix is put before
    // either.
    const std::string id = m_strIdPrefix + (givenId ? *givenId : GetFileName(path));
    std::unique_ptr<Record>& record = records[id];
    if (!record) {
        record = std::make_unique<Record>();
        record->id = id;
        record->group = m_strParsedGroup;
        record->fromProgram = path == kProgramPath;
        // The group lists a plain pointer, while the map owns the record. Only a new record is
        // added, so a redefined one keeps its place and is not listed twice.
        m_Groups[m_strParsedGroup].push_back(record.get());
    } else if (m_bAllowRedefinition) {
        m_strError.clear();
    } else {
        Fail("Resource already defined.");
        return nullptr;
    }
    // Paths that start with '!' are special names and get no default path: with the default
    // "images/", "logo" becomes "images/logo", but "!sys:Arial" stays as it is.
    record->path = path.starts_with('!') ? path : m_strDefaultPath + path;
    record->attributes = element.attributes;
    return record.get();
}

bool ResourceManager::ParseImageElement(const XmlItem& element)
{
    ImageRes* record = ParseCommonAttributes(element, m_Images);
    if (!record)
        return false;

    record->palletize = !record->Has("nopal");
    // A redefinition reuses the old record, so the flags must start from zero before they are
    // combined.
    record->textureFlags = 0;
    for (const auto& [name, flag] : kTextureFlags)
        record->textureFlags |= record->Has(name) ? flag : 0;
    record->wantsSurface = record->Has("ddsurface");
    // "nobits" always applies; of the other two attributes only the one that fits the host's
    // current rendering mode is looked at.
    record->purgeBits = record->Has("nobits") || record->Has(m_Host.Is3DAccelerated() ? "nobits3d" : "nobits2d");
    record->autoFindAlpha = !record->Has("noalpha");
    record->alphaImage = GetText(element, "alphaimage", m_strDefaultPath);
    record->alphaColor = record->Has("alphacolor") ? ParseUnsigned(GetText(element, "alphacolor"), 16)
                                                   : ImageLib::kDefaultAlphaOnlyColor;
    record->variant = GetText(element, "variant");
    record->alphaGridImage = GetText(element, "alphagrid", m_strDefaultPath);
    record->rows = GetInt(element, "rows", 1);
    record->cols = GetInt(element, "cols", 1);

    // For a strip, the larger of the two counts is the number of cels: 1 row and 8 columns make 8.
    const std::optional<AnimInfo> animation = ParseAnimation(element, std::max(record->rows, record->cols));
    // An unknown type leaves a default animation in the record, and the element then fails with an
    // error.
    record->animation = animation.value_or(AnimInfo());
    return animation || Fail("Invalid animation type.");
}

bool ResourceManager::ParseSoundElement(const XmlItem& element)
{
    SoundRes* record = ParseCommonAttributes(element, m_Sounds);
    if (!record)
        return false;
    record->volume = record->Has("volume") ? ParseDouble(GetText(element, "volume")) : SoundRes::kNoVolume;
    record->pan = GetInt(element, "pan");
    return true;
}

bool ResourceManager::ParseFontElement(const XmlItem& element)
{
    FontRes* record = ParseCommonAttributes(element, m_Fonts);
    if (!record)
        return false;
    // Unlike "path", this attribute is taken as written, without the default path.
    record->imagePath = GetText(element, "image");
    record->tags = GetText(element, "tags");
    record->isSystemFont = record->path.starts_with(kSystemFontPrefix);
    if (!record->isSystemFont)
        return true;

    // What is left is the font name: "!sys:Arial" becomes "Arial". The size is then required,
    // because a missing one reads as 0 and fails below.
    record->path.erase(0, kSystemFontPrefix.size());
    record->pointSize = GetInt(element, "size");
    record->bold = record->Has("bold");
    record->italic = record->Has("italic");
    record->underline = record->Has("underline");
    record->shadow = record->Has("shadow");
    return record->pointSize > 0 || Fail("SysFont needs point size");
}

bool ResourceManager::ParseSetDefaults(const XmlItem& element)
{
    if (const std::string* path = FindIn(element.attributes, "path"))
        m_strDefaultPath = RemoveTrailingSlash(*path) + '/';
    if (const std::string* prefix = FindIn(element.attributes, "idprefix"))
        m_strIdPrefix = RemoveTrailingSlash(*prefix);
    return true;
}

// Loading

bool ResourceManager::LoadGroup(const std::string& group)
{
    StartLoadGroup(group);
    while (LoadNextResource())
        continue;
    // LoadNextResource returns false both at the end of the list and on failure, so the error
    // state has to tell them apart.
    if (HasFailed())
        return false;
    m_LoadedGroups.insert(group);
    return true;
}

void ResourceManager::StartLoadGroup(const std::string& group)
{
    m_strError.clear();
    // A group that was never declared is created empty here, so loading it succeeds without doing
    // anything.
    m_pLoadList = &m_Groups[group];
    m_iLoadPosition = 0;
}

// Loads at most one resource per call, so a caller can do other work in between. Returns false
// when nothing is left or a load failed.
bool ResourceManager::LoadNextResource()
{
    while (!HasFailed() && m_pLoadList && m_iLoadPosition < m_pLoadList->size()) {
        // The position moves on before loading, so a record that fails is not tried again until
        // StartLoadGroup rewinds.
        BaseRes& record = *(*m_pLoadList)[m_iLoadPosition++];
        // Records with the path "!program" are not loaded from here, and those already loaded are
        // passed over, which makes loading a group twice harmless.
        if (record.fromProgram || record.IsLoaded())
            continue;
        if (!record.Load(*this))
            return false;
        ResourceLoadedHook(record);
        return true;
    }
    return false;
}

// An empty name stands for all groups. The records stay listed, so a group can be loaded again
// later.
void ResourceManager::DeleteGroup(const std::string& group)
{
    for (const auto& [name, records] : m_Groups) {
        if (!group.empty() && name != group)
            continue;
        for (BaseRes* record : records)
            record->DeleteResource();
        m_LoadedGroups.erase(name);
    }
}

bool ResourceManager::LoadImageResource(ImageRes& record)
{
    bool created = false;
    // The colour reaches the image loader through a global, so it is set just for this call and
    // put back to the default for other loads.
    ImageLib::alphaOnlyColor = record.alphaColor;
    const SharedImageRef reference = m_Host.GetSharedImage(ToLoaderPath(record.path), record.variant, &created);
    ImageLib::alphaOnlyColor = ImageLib::kDefaultAlphaOnlyColor;

    MemoryImage* image = reference.GetSharedImage();
    if (!image)
        return Fail(kImageNotLoaded + record.path);
    // The alpha images are applied only by the record that caused the image to be created; for an
    // image that was already shared this step is skipped.
    if (created && !(LoadAlphaImage(record, *image) && LoadAlphaGridImage(record, *image)))
        return false;
    // Assigned only after the alpha images succeeded, so a failed record holds no image. Until
    // then the local reference keeps the image alive.
    record.image.Assign(reference);
    ApplySettings(record, *image);
    return true;
}

bool ResourceManager::LoadAlphaImage(const ImageRes& record, MemoryImage& image)
{
    // A grid of one by one makes the alpha image cover the whole image, so both must have the same
    // size.
    return LoadAlpha(record.alphaImage, image, 1, 1, "AlphaImage size mismatch between " + record.path);
}

bool ResourceManager::LoadAlphaGridImage(const ImageRes& record, MemoryImage& image)
{
    return LoadAlpha(record.alphaGridImage, image, record.rows, record.cols,
                     "GridAlphaImage size mismatch between " + record.path);
}

// No path means there is nothing to apply and counts as success. Otherwise the file must have the
// size of one cel: an image of 256 by 64 with 1 row and 8 columns needs 32 by 64.
bool ResourceManager::LoadAlpha(const std::string& path, MemoryImage& image, int rows, int cols,
                                const std::string& mismatch)
{
    if (path.empty())
        return true;
    const std::unique_ptr<ImageLib::Image> cel = ImageLib::LoadImage(ToLoaderPath(path));
    if (!cel)
        return Fail(kImageNotLoaded + path);
    // The counts come from the XML and may be zero, so they are tested before the divisions.
    if (rows < 1 || cols < 1 || cel->width != image.m_iWidth / cols || cel->height != image.m_iHeight / rows)
        return Fail(mismatch + " and " + path);
    ApplyAlpha(image, *cel, rows, cols);
    return true;
}

// Sounds can be declared, but the application has no manager of numbered sounds to load them into.
bool ResourceManager::LoadSoundResource(SoundRes& record)
{
    return Fail("Failed to load sound: " + record.path);
}

bool ResourceManager::LoadFontResource(FontRes& record)
{
    std::unique_ptr<Font> font = MakeFont(record);
    // System fonts skip this block, and so does a null font, for which the cast gives null; the
    // check at the end then reports failure.
    if (auto* imageFont = dynamic_cast<ImageFont*>(font.get())) {
        if (!imageFont->IsLoaded())
            return Fail("Failed to load font: " + record.path);
        for (const std::string_view tag : Split(record.tags, ", \r\n\t")) {
            // Neighbouring separators produce empty parts: "a, b" splits into "a", "" and "b".
            if (!tag.empty())
                imageFont->AddTag(tag);
        }
        imageFont->EnsureLayersPrepared();
    }
    record.font = std::move(font);
    return record.IsLoaded();
}

// Chooses the source in a fixed order: system font, image with a layout file, copy of another
// font, and finally a font file on its own. Returns null after calling Fail when the image or the
// referenced font is missing.
std::unique_ptr<Font> ResourceManager::MakeFont(FontRes& record)
{
    if (record.isSystemFont)
        return MakeSystemFont(m_Host, record);

    if (!record.imagePath.empty()) {
        // The font is built on this image, so the record holds on to it for as long as the font is
        // in use.
        record.image = m_Host.GetUnsharedImage(ToLoaderPath(record.imagePath));
        if (record.image)
            return std::make_unique<ImageFont>(*record.image, ToLoaderPath(record.path));
        Fail(kImageNotLoaded + record.imagePath);
        return nullptr;
    }

    if (record.path.starts_with(kFontReferencePrefix)) {
        const std::string id = record.path.substr(kFontReferencePrefix.size());
        // Finds only fonts that are already loaded, so the referenced one must come earlier in the
        // group or from a group loaded before. The id is used as written, without the id prefix.
        if (const Font* source = FindFont(id)) {
            record.image = m_Fonts.at(id)->image;
            return source->Duplicate();
        }
        Fail("Ref font not found: " + id);
        return nullptr;
    }
    return std::make_unique<ImageFont>(m_Host, ToLoaderPath(record.path));
}

// Looking up

template <class Record>
const Record& ResourceManager::GetOrThrow(const RecordMap<Record>& records, const std::string& id, const char* kind)
{
    const Record* record = FindRecord(records, id);
    // A "!program" record is never loaded here, so it is accepted unloaded when
    // m_bAllowProgramImages is set.
    if (record && (record->IsLoaded() || (record->fromProgram && m_bAllowProgramImages)))
        return *record;
    // Besides the exception this leaves the manager in the failed state, so LoadNextResource does
    // nothing until the error is cleared.
    Fail(kind + (" resource not found: " + id));
    throw ResourceManagerException(m_strError);
}

SharedImageRef ResourceManager::GetImageOrThrow(const std::string& id)
{
    return GetOrThrow(m_Images, id, "Image").image;
}

int ResourceManager::GetSoundOrThrow(const std::string& id)
{
    return GetOrThrow(m_Sounds, id, "Sound").soundId;
}

Font* ResourceManager::GetFontOrThrow(const std::string& id)
{
    // The record keeps ownership, so the pointer is good only until the font is deleted or
    // replaced.
    return GetOrThrow(m_Fonts, id, "Font").font.get();
}

const ResourceManager::ImageRes* ResourceManager::FindImageRecord(const std::string& id) const
{
    return FindRecord(m_Images, id);
}

const ResourceManager::SoundRes* ResourceManager::FindSoundRecord(const std::string& id) const
{
    return FindRecord(m_Sounds, id);
}

// Null means either that the id is unknown or that the font is declared but not loaded.
Font* ResourceManager::FindFont(const std::string& id) const
{
    const FontRes* record = FindRecord(m_Fonts, id);
    return record ? record->font.get() : nullptr;
}

} // namespace Fw
