/*
 * Encodes pixels in memory into a JPEG file through libjpeg, or into a Theora video through
 * libtheora. For a video, the stream headers go into the Ogg pages first; then each frame is split
 * into a full-size luma plane and two half-size chroma planes, encoded, and its packets appended.
 */
#include "tools/encoders/ImageFiles.h"

#include "tools/encoders/OggPages.h"

#include <cstdio>
// It needs FILE.
#include <jpeglib.h>
#include <theora/theoraenc.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Encoders {

namespace {

using Theora = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

Theora OpenTheora(const VideoFormat& format)
{
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = format.width;
    info.frame_height = info.pic_height = format.height;
    info.fps_numerator = format.framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 56;
    Theora theora(th_encode_alloc(&info), th_encode_free);
    if (!theora)
        throw std::invalid_argument("a video's width and height are multiples of 16");
    return theora;
}

void WriteHeaders(th_enc_ctx* theora, OggPages& pages)
{
    // Each header packet is flushed as it is added, so no frame data shares a page with the
    // headers.
    th_comment comment{};
    for (ogg_packet packet; th_encode_flushheader(theora, &comment, &packet) > 0; pages.Flush())
        pages.Add(packet);
}

// One plane of Y'CbCr (ITU-R BT.601), from every `step`th pixel of every `step`th row.
struct Plane {
    int step;
    int bias;
    int red, green, blue; // in 256ths
    std::vector<unsigned char> samples;

    th_img_plane Fill(Pixels pixels, const VideoFormat& format)
    {
        samples.clear();
        for (int y = 0; y < format.height; y += step) {
            for (int x = 0; x < format.width; x += step) {
                const auto channel = [pixel = pixels[y * format.width + x]](int at) { return int(pixel >> at & 0xFF); };
                // Adding 128 before the shift rounds to the nearest whole number. White in the
                // luma plane gives 220 * 255 + 128 = 56228, which shifts to 219 and, with the bias
                // of 16, becomes 235. The chroma weights add up to zero, so greys stay at 128.
                samples.push_back(bias + ((red * channel(16) + green * channel(8) + blue * channel(0) + 128) >> 8));
            }
        }
        // The result points into samples, so it holds until this plane is filled again. That is
        // why MakeTheora() keeps three Plane objects.
        return {format.width / step, format.height / step, format.width / step, samples.data()};
    }
};

} // namespace

std::string MakeJpeg(Pixels pixels, int width)
{
    jpeg_error_mgr errors;
    // The error handler must be in place before jpeg_create_compress(), which may already report
    // through it.
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = width;
    jpeg.image_height = pixels.size() / width;
    jpeg.input_components = sizeof(uint32_t);
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha; the fourth
    // byte is ignored. jpeg_set_defaults() reads this field, so it has to be set first.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 96, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    for (size_t start = 0; start < pixels.size(); start += width) {
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(&pixels[start]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    // The library allocates the buffer and settles its address and size only in
    // jpeg_finish_compress(), so it is copied after that and then freed here.
    std::string file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

std::string MakeTheora(const VideoFormat& format, int frames, const std::function<Pixels(int frame)>& getFrame)
{
    const Theora theora = OpenTheora(format);
    OggPages pages;
    WriteHeaders(theora.get(), pages);

    Plane luma{1, 16, 66, 129, 25};
    Plane blue{2, 128, -38, -74, 112};
    Plane red{2, 128, 112, -94, -18};
    for (int frame = 0; frame < frames; ++frame) {
        const Pixels pixels = getFrame(frame);
        th_ycbcr_buffer planes{luma.Fill(pixels, format), blue.Fill(pixels, format), red.Fill(pixels, format)};
        th_encode_ycbcr_in(theora.get(), planes);
        // The flag on the last frame marks its packet as the end of the stream.
        for (ogg_packet packet; th_encode_packetout(theora.get(), frame == frames - 1, &packet) > 0; pages.Flush())
            pages.Add(packet);
    }
    return pages.GetFile();
}

} // namespace Encoders
