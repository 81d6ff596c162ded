// libjpeg reports errors by a long jump, which runs no destructors. So the functions that set the jump create no
// objects that have one; those belong to their callers.
#include "framework/media/images/Codecs.h"

#include "framework/base/Diagnostics.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace ImageLib {
namespace {

constexpr int kGreyComponents = 1;
constexpr int kColorComponents = 3;

// Sends libjpeg's messages to the debug output and turns its fatal errors into a jump back to Run.
// jpeg_std_error fills in all handlers, so the two replacements have to follow it.
struct ErrorManager : jpeg_error_mgr {
    ErrorManager()
    {
        jpeg_std_error(this);
        output_message = [](j_common_ptr codec) {
            char message[JMSG_LENGTH_MAX];
            codec->err->format_message(codec, message);
            Fw::OutputDebug("JPEG: %s\n", message);
        };
        // libjpeg requires that this handler does not return. The cast holds because err points to
        // the base part of an ErrorManager.
        error_exit = [](j_common_ptr codec) {
            codec->err->output_message(codec);
            std::longjmp(static_cast<ErrorManager*>(codec->err)->jump, 1);
        };
    }

    std::jmp_buf jump;
};

struct Decoder {
    // This also runs when Run failed early: codec starts out zeroed, and libjpeg leaves alone a
    // codec that has no memory manager yet.
    ~Decoder() { jpeg_destroy_decompress(&codec); }

    bool Run(std::span<const uint8_t> bytes)
    {
        // A fatal error in the calls below comes back here as a second, nonzero return. The jump
        // is valid only while Run is still active.
        if (setjmp(errors.jump))
            return false;

        jpeg_create_decompress(&codec);
        // This source makes up an end marker when the bytes run out, so a cut file decodes.
        jpeg_mem_src(&codec, bytes.data(), bytes.size());
        jpeg_read_header(&codec, TRUE);
        // For one or three components libjpeg puts out grey or RGB by default, the two layouts
        // that ConvertRow handles.
        if (codec.num_components != kGreyComponents && codec.num_components != kColorComponents)
            return false;
        image = NewImage(codec.image_width, codec.image_height);
        if (!image)
            return false;

        jpeg_start_decompress(&codec);
        row.resize(size_t(codec.output_width) * codec.output_components);
        for (size_t y = 0; y < codec.output_height; ++y) {
            JSAMPROW samples = row.data();
            jpeg_read_scanlines(&codec, &samples, 1);
            ConvertRow(&image->bits[y * image->width]);
        }
        jpeg_finish_decompress(&codec);
        return true;
    }

    void ConvertRow(uint32_t* pixels) const
    {
        // Grey has step 1 and offset 0, so its one sample serves as red, green and blue. RGB has
        // step 3 and offset 1 and reads i, i + 1 and i + 2.
        const size_t step = codec.output_components;
        const size_t toNextChannel = step == kColorComponents ? 1 : 0;
        for (size_t i = 0; i < row.size(); i += step)
            *pixels++ = OpaquePixel(row[i], row[i + toNextChannel], row[i + 2 * toNextChannel]);
    }

    // Declared before codec, which stores its address, so the Decoder has to stay where it was
    // created.
    ErrorManager errors;
    jpeg_decompress_struct codec{.err = &errors};
    std::vector<JSAMPLE> row;
    std::unique_ptr<Image> image;
};

struct Encoder {
    ~Encoder()
    {
        jpeg_destroy_compress(&codec);
        std::free(output);
    }

    bool Run(const Image& image, int quality)
    {
        if (setjmp(errors.jump))
            return false;

        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &output, &outputSize);
        codec.image_width = image.width;
        codec.image_height = image.height;
        codec.input_components = kColorComponents;
        codec.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space, which must be set before this call. Quality and
        // optimize_coding come after it, or they would be overwritten.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        // Huffman tables made for this image give a smaller file at the cost of another pass over
        // the data.
        codec.optimize_coding = TRUE;

        jpeg_start_compress(&codec, TRUE);
        for (size_t y = 0; y < size_t(image.height); ++y) {
            ConvertRow(std::span(image.bits).subspan(y * image.width, image.width));
            JSAMPROW samples = row.data();
            jpeg_write_scanlines(&codec, &samples, 1);
        }
        // Writes out the remaining bytes and stores the final buffer and its length in output and
        // outputSize, which are meaningful only after this call.
        jpeg_finish_compress(&codec);
        return true;
    }

    void ConvertRow(std::span<const uint32_t> pixels)
    {
        row.clear();
        // The casts keep the low 8 bits of each shift and alpha is dropped: 0xFF102030 becomes
        // 0x10, 0x20, 0x30.
        for (const uint32_t pixel : pixels)
            row.insert(row.end(), {JSAMPLE(pixel >> 16), JSAMPLE(pixel >> 8), JSAMPLE(pixel)});
    }

    ErrorManager errors;
    jpeg_compress_struct codec{.err = &errors};
    std::vector<JSAMPLE> row;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

} // namespace

std::unique_ptr<Image> DecodeJPEG(std::span<const uint8_t> bytes)
{
    Decoder decoder;
    return decoder.Run(bytes) ? std::move(decoder.image) : nullptr;
}

std::optional<std::vector<uint8_t>> EncodeJPEG(const Image& image, int quality)
{
    Encoder encoder;
    if (!encoder.Run(image, quality))
        return std::nullopt;
    return std::vector<uint8_t>(encoder.output, encoder.output + encoder.outputSize);
}

} // namespace ImageLib
