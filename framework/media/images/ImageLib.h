// Reading and writing picture files. The readers go through the file store and give null for a file that is missing
// or cannot be decoded; the writers make plain files.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ImageLib {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> bits; // 0xAARRGGBB, row after row from the top
};

inline constexpr uint32_t kDefaultAlphaOnlyColor = 0x00FFFFFF;
// The colour of a picture of which only the alpha companion exists.
extern thread_local uint32_t alphaOnlyColor;

// Whether JPEG 2000 files are decoded. The application switches it on for as long as it runs.
void LoadJ2KCodec();
void FreeJ2KCodec();

// The extension chooses the reader; without one, each is tried in turn. With `lookForAlpha`, the grey levels of a
// companion ("_name.ext", or for a request without extension also "name_.ext") become the alpha channel.
std::unique_ptr<Image> GetImage(std::string_view path, bool lookForAlpha);
// With its companion.
std::unique_ptr<Image> LoadImage(std::string_view path);

std::unique_ptr<Image> GetTGAImage(std::string_view path);
std::unique_ptr<Image> GetJPEGImage(std::string_view path);
std::unique_ptr<Image> GetPNGImage(std::string_view path);
std::unique_ptr<Image> GetGIFImage(std::string_view path);
std::unique_ptr<Image> GetJ2KImage(std::string_view path);

// A JPEG drops the alpha channel.
bool WriteJPEGImage(std::string_view path, const Image& image, int quality);
bool WritePNGImage(std::string_view path, const Image& image);

// `pixel` with the alpha that a pixel of a companion stands for: its blue byte.
constexpr uint32_t WithAlphaOf(uint32_t pixel, uint32_t companion)
{
    return (pixel & 0x00FFFFFF) | companion << 24;
}

} // namespace ImageLib
