// The description language and the font commands; whatever loads is then measured and drawn.
#include "framework/base/Language.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/fonts/ImageFont.h"
#include "tests/support/MediaRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Testing::MediaRig rig;
    const ImageLib::Image strip = Testing::PlainImage(16, 8, 0x80FFFFFF);
    rig.WriteImage("strip.png", strip);
    rig.Write("font.txt", {reinterpret_cast<const char*>(data), size});

    Fw::MemoryImage canvas;
    canvas.SetBits(strip.bits.data(), strip.width, strip.height);
    Fw::Graphics g(&canvas);
    Fw::MemoryImage row(canvas);
    // The fonts are built inside the loop, after SetLanguage, so the description is parsed again
    // under each language.
    for (const int language : {Fw::kLanguageJapanese, Fw::kLanguageEnglish}) {
        Fw::SetLanguage(language);
        // One font finds its images through the rig, the other is handed a ready image. Each is
        // copied out of the list, whose elements are const, because SetScale changes it.
        for (Fw::ImageFont font : {Fw::ImageFont(rig, "font.txt"), Fw::ImageFont(row, "font.txt")}) {
            for (const double scale : {1.0, 1.5}) {
                font.SetScale(scale);
                // The text mixes both letter cases with a character outside ASCII.
                font.DrawString(g, 1, font.GetLineSpacing(), "ABa\u3042", Color::White, {});
                font.StringWidth("ABa\u3042");
            }
        }
    }
    return 0;
}
