/*
 * Decodes JPEG 2000 data in memory into an opaque 32-bit Image by way of OpenJPEG. DecodeJ2K has
 * DecodePicture unpack the bytes, which the library pulls through the callbacks of Source, and
 * then builds the pixels with Sample, which evens out precision, sign and subsampling. Pictures
 * with three or more components are taken as RGB or converted from YCC; those with fewer become
 * grey from their first component. A failure ends in a null pointer, and the unique_ptr aliases
 * free the library's objects on the way out.
 */
#include "framework/media/images/Codecs.h"

#include "framework/base/Numbers.h"

#include <openjpeg.h>

#include <algorithm>
#include <cmath>

namespace ImageLib {
namespace {

constexpr uint8_t kCodeStreamSignature[] = {0xFF, 0x4F, 0xFF, 0x51};
constexpr uint32_t kColorComponents = 3;
constexpr uint32_t kMaxComponents = 4;

// Makes a stateless deleter type out of a C destroy function, so the unique_ptr aliases below
// carry no function pointer.
template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};
using Codec = std::unique_ptr<opj_codec_t, Deleter<opj_destroy_codec>>;
using Stream = std::unique_ptr<opj_stream_t, Deleter<opj_stream_destroy>>;
using Picture = std::unique_ptr<opj_image_t, Deleter<opj_image_destroy>>;

struct Source {
    static OPJ_SIZE_T Read(void* destination, OPJ_SIZE_T count, void* self)
    {
        Source& source = *static_cast<Source*>(self);
        // The position never passes the end, since Read adds at most what is left and Seek clamps,
        // so this subtraction cannot wrap.
        count = std::min(count, source.bytes.size() - source.position);
        std::copy_n(source.bytes.data() + source.position, count, static_cast<uint8_t*>(destination));
        source.position += count;
        // OpenJPEG expects -1, not zero, at the end of the data.
        return count > 0 ? count : OPJ_SIZE_T(-1);
    }

    static OPJ_BOOL Seek(OPJ_OFF_T position, void* self)
    {
        Source& source = *static_cast<Source*>(self);
        // A target outside the data still moves to the nearer end, but the result is then false,
        // which Skip turns into -1.
        source.position = std::clamp<OPJ_OFF_T>(position, 0, OPJ_OFF_T(source.bytes.size()));
        return OPJ_OFF_T(source.position) == position;
    }

    static OPJ_OFF_T Skip(OPJ_OFF_T count, void* self)
    {
        return Seek(OPJ_OFF_T(static_cast<Source*>(self)->position) + count, self) ? count : -1;
    }

    Stream Open()
    {
        Stream stream(opj_stream_default_create(OPJ_TRUE));
        if (stream) {
            // The stream keeps a pointer to this Source, which must therefore stay in place and
            // outlive it. No free function is given, so the stream does not own it.
            opj_stream_set_user_data(stream.get(), this, nullptr);
            opj_stream_set_user_data_length(stream.get(), bytes.size());
            opj_stream_set_read_function(stream.get(), Read);
            opj_stream_set_seek_function(stream.get(), Seek);
            opj_stream_set_skip_function(stream.get(), Skip);
        }
        return stream;
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
};

Picture DecodePicture(std::span<const uint8_t> bytes)
{
    const bool isCodeStream =
        bytes.size() >= std::size(kCodeStreamSignature)
        && std::equal(std::begin(kCodeStreamSignature), std::end(kCodeStreamSignature), bytes.begin());
    const Codec codec(opj_create_decompress(isCodeStream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2));
    Source source{bytes};
    const Stream stream = source.Open();
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!codec || !stream || !opj_setup_decoder(codec.get(), &parameters))
        return nullptr;

    opj_image_t* header = nullptr;
    const bool hasHeader = opj_read_header(stream.get(), codec.get(), &header);
    // Owned before the result is looked at, so that the header image is freed on failure too. It
    // may be null, which is why hasHeader comes first below.
    Picture picture(header);
    const bool decoded = hasHeader && picture->numcomps <= kMaxComponents
                         && IsSaneSize(picture->x1 - picture->x0, picture->y1 - picture->y0)
                         && opj_decode(codec.get(), stream.get(), picture.get())
                         && opj_end_decompress(codec.get(), stream.get());
    return decoded ? std::move(picture) : nullptr;
}

bool HasSamples(const opj_image_comp_t& component)
{
    // Sample relies on this: zero precision would make it divide by zero, and an empty component
    // would make its w - 1 or h - 1 wrap.
    return component.data && component.w > 0 && component.h > 0 && component.prec > 0 && component.prec < 32;
}

// In 8 bits, whatever the precision and the subsampling of the component.
uint8_t Sample(const opj_image_comp_t& component, uint32_t x, uint32_t y)
{
    // With dx = 2, picture columns 6 and 7 both read column 3. The limit keeps the last picture
    // columns inside the component.
    const size_t column = std::min(x / component.dx, component.w - 1);
    const size_t row = std::min(y / component.dy, component.h - 1);
    const int64_t highest = (int64_t(1) << component.prec) - 1;
    // Signed samples move up by half the range: at 8 bits, -128 becomes 0 and 127 becomes 255.
    const int64_t value = component.data[row * component.w + column] + (component.sgnd ? highest / 2 + 1 : 0);
    // Half the divisor is added to round to the nearest: at 12 bits, 2048 gives (522240 + 2047) /
    // 4095 = 128. High precisions times 255 need the 64 bits.
    return uint8_t((std::clamp<int64_t>(value, 0, highest) * 255 + highest / 2) / highest);
}

// With the weights of ITU-R BT.601 over the full range.
uint32_t PixelFromYcc(int luma, int blueChroma, int redChroma)
{
    const auto channel = [luma](double offset) { return uint8_t(Fw::ClampToByte(luma + int(std::lround(offset)))); };
    const int blue = blueChroma - 128;
    const int red = redChroma - 128;
    // Chroma of 128 is neutral and leaves grey. Luma 100 with red chroma 228 gives red 100 + 140 =
    // 240, green 100 - 71 = 29 and blue 100.
    return OpaquePixel(channel(1.402 * red), channel(-0.344136 * blue - 0.714136 * red), channel(1.772 * blue));
}

} // namespace

std::unique_ptr<Image> DecodeJ2K(std::span<const uint8_t> bytes)
{
    const Picture picture = DecodePicture(bytes);
    if (!picture || picture->numcomps == 0
        || !std::all_of(picture->comps, picture->comps + picture->numcomps, HasSamples))
        return nullptr;
    std::unique_ptr<Image> image = NewImage(picture->x1 - picture->x0, picture->y1 - picture->y0);
    if (!image)
        return nullptr;

    const bool isColor = picture->numcomps >= kColorComponents;
    // A bare code stream names no colour space, but only chroma is ever subsampled.
    const bool isYcc =
        isColor && (picture->color_space == OPJ_CLRSPC_SYCC || picture->comps[1].dx != picture->comps[0].dx);
    uint32_t* pixel = image->bits.data();
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const auto sample = [&](int channel) { return Sample(picture->comps[isColor ? channel : 0], x, y); };
            *pixel++ =
                isYcc ? PixelFromYcc(sample(0), sample(1), sample(2)) : OpaquePixel(sample(0), sample(1), sample(2));
        }
    }
    return image;
}

} // namespace ImageLib
