/*
 * Decodes the input as a TGA image and aborts if a decoded one holds other than width times height
 * pixels.
 */
#include "framework/media/images/Codecs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto image = ImageLib::DecodeTGA({data, size});
    if (image && image->bits.size() != size_t(image->width) * image->height)
        std::abort();
    return 0;
}
