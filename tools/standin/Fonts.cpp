#include "tools/standin/Fonts.h"

#include <iconv.h>

#include <sstream>

namespace StandIn {

namespace {

constexpr int kLanguages = 13;
constexpr int kRussian = 1;
constexpr int kColumns = 16;
constexpr int kFirstCode = 0x20;
constexpr int kCodes = 0x100 - kFirstCode;
constexpr int kOverhang = 3; // room on either side for a letter that leans out of its advance

// In UTF-8; empty for a code that the page leaves free.
std::string LetterOf(int code, const std::string& codePage)
{
    char from = char(code);
    char to[4];
    char* in = &from;
    char* out = to;
    size_t inLeft = 1;
    size_t outLeft = sizeof to;
    const iconv_t converter = iconv_open("UTF-8", codePage.c_str());
    if (converter == iconv_t(-1))
        throw std::runtime_error("The system does not know the code page " + codePage);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    return {to, out};
}

// Adds the picture of the letters, and returns the descriptor that goes with it.
std::string DrawLetters(const Font& font, const std::string& codePage, Files& files)
{
    const int cellWidth = int(font.face.size * 1.3) + 2 * kOverhang;
    Canvas canvas({double(cellWidth * kColumns), double(font.LineHeight() * (kCodes / kColumns))});
    std::ostringstream codes, widths, rects;
    for (int index = 0; index < kCodes; ++index) {
        const std::string letter = LetterOf(kFirstCode + index, codePage);
        const int x = index % kColumns * cellWidth;
        const int y = index / kColumns * font.LineHeight();
        const int width = int(Canvas::TextWidth(letter, font.face));
        // A descender that reached into the cell below would show as a speck above the letter there.
        canvas.Clipped({double(x), double(y), double(cellWidth), double(font.LineHeight())}, [&] {
            canvas.TextAt(letter, {double(x + kOverhang), double(y + font.Ascent())}, font.face, kWhite);
        });
        codes << " 0x" << std::hex << kFirstCode + index;
        widths << ' ' << width;
        rects << " (" << x << ' ' << y << ' ' << std::min(width + 2 * kOverhang, cellWidth) << ' ' << font.LineHeight()
              << ')';
    }
    const std::string picture = FilePath(std::string(font.name) + '_' + codePage);
    files["fonts/" + picture + ".png"] = canvas.ToPng();

    std::ostringstream descriptor;
    descriptor << "Define Chars (" << codes.str() << ");\n"
               << "Define Widths (" << widths.str() << ");\n"
               << "Define Rects (" << rects.str() << ");\n"
               << "CreateLayer Main;\n"
               << "LayerSetImage Main '../" << picture << "';\n"
               << "LayerSetAscent Main " << font.Ascent() << ";\n"
               << "LayerSetOffset Main (" << -kOverhang << " 0);\n"
               << "LayerSetCharWidths Main Chars Widths;\n"
               << "LayerSetImageMap Main Chars Rects;\n";
    return descriptor.str();
}

} // namespace

Files MakeFonts()
{
    Files files;
    for (const Font& font : kFonts) {
        const std::string western = DrawLetters(font, "CP1252", files);
        const std::string cyrillic = DrawLetters(font, "CP1251", files);
        for (int language = 0; language < kLanguages; ++language) {
            const std::string path = "fonts/lang" + std::to_string(language) + '/' + std::string(font.name) + ".txt";
            files[path] = language == kRussian ? cyrillic : western;
        }
    }
    return files;
}

} // namespace StandIn
