// A file store over an empty folder, which is also the working folder, and a host for fonts and resources that needs
// no application.
#pragma once

#include "framework/media/MediaHost.h"
#include "framework/media/images/ImageLib.h"
#include "tests/support/ScriptedPlatform.h"

#include <map>
#include <optional>

namespace Testing {

class MediaRig : public Fw::MediaHost {
public:
    static constexpr int64_t kSomeTime = 1'700'000'000;

    MediaRig();
    ~MediaRig() override;

    // Builds the store anew, from the files as they are.
    void Scan();

    // These also enter the file into the store, as a loose one.
    void Write(std::string_view name, std::string_view contents, int64_t time = kSomeTime);
    void WriteImage(std::string_view name, const ImageLib::Image& image);

    // A group file of these names and contents.
    void WriteGroup(std::string_view name, const std::map<std::string, std::string>& members, int64_t time = kSomeTime);

    // What the store serves under a name.
    static std::optional<std::string> Served(std::string_view name);

    std::string Path(std::string_view relative) const { return platform.Files().Path(relative); }

    void Popup(std::string_view text) override { popups.emplace_back(text); }
    Fw::SharedImageRef GetSharedImage(std::string_view fileName, std::string_view variant, bool* created) override;
    std::unique_ptr<Fw::MemoryImage> GetUnsharedImage(std::string_view fileName) override;
    bool Is3DAccelerated() const override { return is3D; }
    int GetPixelsPerInch() const override { return pixelsPerInch; }

    ScriptedPlatform platform;
    std::vector<std::string> popups;
    bool is3D = false;
    int pixelsPerInch = kStandardPixelsPerInch;

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Fw::SharedImage>> m_SharedImages;
};

// An image of one colour.
ImageLib::Image PlainImage(int width, int height, uint32_t pixel);

// The bytes of a number as the file formats have them.
std::string LittleEndian(uint64_t value, size_t size);

} // namespace Testing
