// What the resource manager keeps of each resource: its declaration and, while it is loaded, its data.
#pragma once

#include "framework/graphics/AnimInfo.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/images/ImageLib.h"
#include "framework/media/resources/ResourceManager.h"
#include "framework/media/resources/XmlItem.h"

namespace Fw {

struct ResourceManager::BaseRes {
    virtual ~BaseRes() = default;

    virtual bool IsLoaded() const = 0;
    virtual bool Load(ResourceManager& manager) = 0;
    // Drops the data and keeps the declaration.
    virtual void DeleteResource() = 0;

    bool Has(std::string_view attribute) const { return attributes.contains(attribute); }

    std::string id;
    std::string group;
    std::string path;
    XmlItem::Attributes attributes;
    bool fromProgram = false; // the program supplies the data itself
};

struct ResourceManager::ImageRes final : BaseRes {
    bool IsLoaded() const override { return image.GetImage() != nullptr; }
    bool Load(ResourceManager& manager) override { return manager.LoadImageResource(*this); }
    void DeleteResource() override { image.Release(); }

    SharedImageRef image;
    std::string alphaImage;     // of the same size
    std::string alphaGridImage; // of the size of one cel
    std::string variant;
    uint32_t alphaColor = ImageLib::kDefaultAlphaOnlyColor;
    bool autoFindAlpha = true; // recorded only: a companion is always looked for
    bool palletize = true;
    bool wantsSurface = false;
    bool purgeBits = false;
    int textureFlags = 0;
    int rows = 1;
    int cols = 1;
    AnimInfo animation;
};

struct ResourceManager::SoundRes final : BaseRes {
    static constexpr int kNoSound = -1;
    static constexpr double kNoVolume = -1.0;

    bool IsLoaded() const override { return soundId != kNoSound; }
    bool Load(ResourceManager& manager) override { return manager.LoadSoundResource(*this); }
    void DeleteResource() override { soundId = kNoSound; }

    int soundId = kNoSound;
    double volume = kNoVolume;
    int pan = 0;
};

struct ResourceManager::FontRes final : BaseRes {
    bool IsLoaded() const override { return font != nullptr; }
    bool Load(ResourceManager& manager) override { return manager.LoadFontResource(*this); }
    void DeleteResource() override
    {
        font.reset();
        image.reset();
    }

    std::shared_ptr<MemoryImage> image; // of a widths-file font, shared with the "!ref:" copies of that
    std::unique_ptr<Font> font;
    std::string imagePath;
    std::string tags;

    bool isSystemFont = false; // the path is then the name of the face
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool shadow = false;
};

} // namespace Fw
