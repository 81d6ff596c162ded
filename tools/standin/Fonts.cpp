#include "tools/standin/Fonts.h"

#include <iconv.h>

#include <algorithm>
#include <sstream>

namespace StandIn {

namespace {

constexpr int kLanguages = 13;
constexpr int kRussian = 1;
// Korean and Japanese texts are drawn as 16-bit characters, so their fonts list the letters by their own numbers.
constexpr int kWideLanguages[] = {5, 6};
constexpr int kColumns = 16;
constexpr int kFirstCode = 0x20;
constexpr int kCodes = 0x100 - kFirstCode;
constexpr int kRows = kCodes / kColumns;
constexpr int kOverhang = 3; // room on either side for a letter that leans out of its advance

// In that encoding; empty for a code that the page leaves free.
std::string LetterOf(int code, const std::string& codePage, const char* encoding = "UTF-8")
{
    char from = char(code);
    char to[4];
    char* in = &from;
    char* out = to;
    size_t inLeft = 1;
    size_t outLeft = sizeof to;
    const iconv_t converter = iconv_open(encoding, codePage.c_str());
    if (converter == iconv_t(-1)) // NOLINT(performance-no-int-to-ptr): how the library says that it failed
        throw std::runtime_error("The system does not know the code page " + codePage);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    return {to, out};
}

// The number of a code's letter, or the code itself where the page leaves it free.
uint32_t UnicodeOf(int code, const std::string& codePage)
{
    const std::string letter = LetterOf(code, codePage, "UTF-32LE");
    uint32_t number = 0;
    for (size_t byte = letter.size(); byte-- > 0;)
        number = number << 8 | uint8_t(letter[byte]);
    return letter.empty() ? uint32_t(code) : number;
}

// The picture of a code page's letters, and where each of them lies in it.
struct Sheet {
    std::string codePage;
    std::string picture;
    std::string widths;
    std::string rects;
};

Sheet DrawLetters(const Font& font, const std::string& codePage, Files& files)
{
    const int cellWidth = int(font.face.size * 1.3) + 2 * kOverhang;
    Canvas canvas({double(cellWidth * kColumns), double(font.LineHeight() * kRows)});
    std::ostringstream widths, rects;
    for (int index = 0; index < kCodes; ++index) {
        const std::string letter = LetterOf(kFirstCode + index, codePage);
        const int x = index % kColumns * cellWidth;
        const int y = index / kColumns * font.LineHeight();
        const int width = int(Canvas::TextWidth(letter, font.face));
        // A descender that reached into the cell below would show as a speck above the letter there.
        canvas.Clipped({double(x), double(y), double(cellWidth), double(font.LineHeight())}, [&] {
            canvas.TextAt(letter, {double(x + kOverhang), double(y + font.Ascent())}, font.face, kWhite);
        });
        widths << ' ' << width;
        rects << " (" << x << ' ' << y << ' ' << std::min(width + 2 * kOverhang, cellWidth) << ' ' << font.LineHeight()
              << ')';
    }
    Sheet sheet{codePage, FilePath(std::string(font.name) + '_' + codePage), widths.str(), rects.str()};
    files["fonts/" + sheet.picture + ".png"] = canvas.ToPng();
    return sheet;
}

// The descriptor of a sheet, whose letters go by the bytes of its code page or by their own numbers.
std::string Describe(const Font& font, const Sheet& sheet, bool byUnicode)
{
    std::ostringstream codes;
    for (int code = kFirstCode; code < kFirstCode + kCodes; ++code)
        codes << " 0x" << std::hex << (byUnicode ? UnicodeOf(code, sheet.codePage) : uint32_t(code));

    std::ostringstream descriptor;
    descriptor << "Define Chars (" << codes.str() << ");\n"
               << "Define Widths (" << sheet.widths << ");\n"
               << "Define Rects (" << sheet.rects << ");\n"
               << "CreateLayer Main;\n"
               << "LayerSetImage Main '../" << sheet.picture << "';\n"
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
        const Sheet western = DrawLetters(font, "CP1252", files);
        const std::string byByte = Describe(font, western, false);
        const std::string byUnicode = Describe(font, western, true);
        const std::string cyrillic = Describe(font, DrawLetters(font, "CP1251", files), false);
        for (int language = 0; language < kLanguages; ++language) {
            const std::string path = "fonts/lang" + std::to_string(language) + '/' + std::string(font.name) + ".txt";
            files[path] = language == kRussian                           ? cyrillic
                          : std::ranges::count(kWideLanguages, language) ? byUnicode
                                                                         : byByte;
        }
    }
    return files;
}

} // namespace StandIn
