/*
 * Measures and draws text whose characters are pictures, stacked in one or more layers. The font's
 * point size, scale and tags choose and scale the layers of its shared description. A change of
 * these only marks the prepared layers stale; the next measuring or drawing builds them or takes
 * them from a short list of recent ones, and sets the font's metrics at the same time. Drawing
 * runs under a lock through one shared queue, which a Pen fills character by character before the
 * whole string is drawn.
 */
#include "framework/media/fonts/ImageFont.h"

#include "framework/base/CodePages.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Language.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/media/fonts/ActiveFontLayer.h"
#include "framework/media/fonts/FontData.h"
#include "framework/media/fonts/FontDrawQueue.h"
#include "platform/Threads.h"

#include <cmath>
#include <utility>

namespace Fw {
namespace {

constexpr std::string_view kFontFolder = "fonts\\";
constexpr double kSmallestScaleChange = 0.001;
constexpr size_t kRecentSizesKept = 8;
constexpr int kMaxMetric = 1 << 20; // so that callers can add metrics up without a thought

// One queue serves all fonts, so that drawing allocates nothing.
Os::Lock gFontLock;
// Guarded by gFontLock. Pen::Place writes into it, so a Pen may be used only while Draw holds the
// lock.
FontDrawQueue gQueue;

// With language 3, "Fonts\a.txt" becomes "fonts\LANG3\a.txt". Lowering the case first lets the
// prefix match however it was written; names outside that folder get no language part.
std::string LocalisedName(std::string_view fileName)
{
    std::string name = StringToLower(fileName);
    if (name.starts_with(kFontFolder))
        name.insert(kFontFolder.size(), "LANG" + std::to_string(GetLanguage()) + '\\');
    return name;
}

Color Tint(const Color& color, const FontLayer& layer)
{
    const auto tint = [&](int Color::*component) {
        // Multiplied in 64 bits, so that large factors cannot overflow. Colour 200 with factor 128
        // and addend 10 gives 25600 / 255 = 100, then 110.
        const int64_t product = int64_t(color.*component) * (layer.colorMult.*component);
        return ClampToByte(SaturateToInt(product / 255 + layer.colorAdd.*component));
    };
    return {tint(&Color::red), tint(&Color::green), tint(&Color::blue), tint(&Color::alpha)};
}

// The extra room between two single-byte characters.
int Gap(const ActiveFontLayer& layer, uint8_t left, uint8_t right)
{
    const FontLayer& base = layer.GetBase();
    return layer.ScaleToInt(double(base.characters.narrow[left].GetKerning(right)) + base.spacing);
}

// Queues the pictures of one string, character by character.
class Pen {
public:
    Pen(TPoint start, const Color& color, std::vector<TRect>* drawnRects)
        : m_Start(start)
        , m_Color(color)
        , m_pDrawnRects(drawnRects)
    {
    }

    // One layer of the current character, `offsetX` to the right of the pen. Once the queue is full, the rest of the
    // string is neither drawn nor measured.
    void Place(const ActiveFontLayer& layer, char16_t code, const CharData& character, double offsetX, int gap)
    {
        const FontLayer& base = layer.GetBase();
        // The start's y is the baseline, and the picture's top lies `rise` above it. Unscaled,
        // ascent 20 with offsets 2 and 3 gives 15, so y 100 puts the top at 85; larger offsets
        // move the picture down.
        const int rise = layer.ScaleToInt(double(base.ascent) - base.offset.y - character.offset.y);
        const TPoint position{SaturateToInt(m_Start.x + m_iTravelled + TruncToInt(offsetX)),
                              SaturateToInt(int64_t(m_Start.y) - rise)};
        const TRect cell = layer.GetCell(code);
        if (!gQueue.Add({layer.GetImage(), position, cell, base.drawMode, Tint(m_Color, base)},
                        int64_t(base.baseOrder) + character.order))
            return;
        // One rectangle for each picture queued, so a character with two layers adds two.
        if (m_pDrawnRects)
            m_pDrawnRects->push_back({position.x, position.y, cell.width, cell.height});
        // All layers of a character start at the same pen position, and the widest one decides the
        // advance: 10 + 0 against 9 + 2 gives 11. As the count starts at 0, a negative advance
        // never moves the pen back.
        m_iWidest = std::max(m_iWidest, int64_t(layer.ScaleToInt(character.width)) + gap);
    }

    void NextCharacter() { m_iTravelled += std::exchange(m_iWidest, 0); }
    int GetTravelled() const { return SaturateToInt(m_iTravelled); }

private:
    TPoint m_Start;
    Color m_Color;
    std::vector<TRect>* m_pDrawnRects;
    // Kept in 64 bits while adding up, and saturated only when read.
    int64_t m_iTravelled = 0;
    int64_t m_iWidest = 0;
};

} // namespace

// The layers chosen and scaled for one style and one kind of language. Style and `wide` are the
// key by which TakeOrBuildLayers finds them again.
struct ImageFont::PreparedLayers {
    FontStyle style;
    bool wide = false;
    std::vector<ActiveFontLayer> layers;
};

ImageFont::ImageFont(MediaHost& host, std::string_view fileName)
{
    const std::string name = LocalisedName(fileName);
    auto data = std::make_shared<FontData>();
    // The result can be ignored, because this FontData is new. A failed load is reported but still
    // adopted, so m_pData is set in any case and the font merely has no active layers.
    data->Load(host, name);
    if (!data->IsInitialized())
        ReportMissing("font", name);
    Adopt(std::move(data));
}

ImageFont::ImageFont(Image& image, std::string_view widthsFile)
{
    auto data = std::make_shared<FontData>();
    data->LoadFromImageAndWidths(image, widthsFile);
    Adopt(std::move(data));
}

void ImageFont::Adopt(std::shared_ptr<const FontData> data)
{
    // The data must be in place first: both the default size and the preparation of the layers
    // read it.
    m_pData = std::move(data);
    m_Style.pointSize = m_pData->GetDefaultPointSize();
    EnsureLayersPrepared();
}

bool ImageFont::IsLoaded() const
{
    return m_pData->IsInitialized();
}

std::unique_ptr<Font> ImageFont::Duplicate() const
{
    return std::make_unique<ImageFont>(*this);
}

int ImageFont::GetDefaultPointSize() const
{
    return m_pData->GetDefaultPointSize();
}

// An unknown name gives an empty string, just as an empty value would.
std::string ImageFont::GetDefine(std::string_view name) const
{
    const DataElement* value = m_pData->FindDefine(name);
    return value ? DescParser::DataToString(*value) : "";
}

void ImageFont::SetPointSize(int pointSize)
{
    if (std::exchange(m_Style.pointSize, pointSize) != pointSize)
        m_bLayersPrepared = false;
}

void ImageFont::SetScale(double scale)
{
    // Compared with the last scale accepted, so small steps do add up: from 1.0, a call with
    // 1.0005 is ignored, but a following 1.0011 is taken.
    if (std::abs(scale - m_Style.scale) < kSmallestScaleChange)
        return;
    m_Style.scale = scale;
    m_bLayersPrepared = false;
}

bool ImageFont::AddTag(std::string_view tag)
{
    // Refusing duplicates keeps the style comparable: a tag added twice would make a different key
    // for the same layers.
    if (HasTag(tag))
        return false;
    m_Style.tags.push_back(StringToUpper(tag));
    m_bLayersPrepared = false;
    return true;
}

bool ImageFont::RemoveTag(std::string_view tag)
{
    if (std::erase(m_Style.tags, StringToUpper(tag)) == 0)
        return false;
    m_bLayersPrepared = false;
    return true;
}

bool ImageFont::HasTag(std::string_view tag) const
{
    return std::count(m_Style.tags.begin(), m_Style.tags.end(), StringToUpper(tag)) > 0;
}

void ImageFont::EnsureLayersPrepared()
{
    if (!std::exchange(m_bLayersPrepared, true))
        PrepareLayers();
}

void ImageFont::PrepareLayers()
{
    std::shared_ptr<const PreparedLayers> prepared = TakeOrBuildLayers();
    // Must come before the insertion, which moves the pointer away. The front entry is the current
    // one, as GetActiveLayers expects; when a ninth comes in, the one unused for longest drops
    // out.
    TakeMetrics(prepared->layers);
    m_vRecentLayers.insert(m_vRecentLayers.begin(), std::move(prepared));
    if (m_vRecentLayers.size() > kRecentSizesKept)
        m_vRecentLayers.pop_back();
}

std::shared_ptr<const ImageFont::PreparedLayers> ImageFont::TakeOrBuildLayers()
{
    const bool wide = IsWideLanguage();
    for (auto recent = m_vRecentLayers.begin(); recent != m_vRecentLayers.end(); ++recent) {
        // The match is exact, down to the order of the tags. The pointer is copied before the
        // entry is erased, and the caller puts it back at the front, which keeps the list sorted
        // by last use.
        if (auto prepared = *recent; prepared->style == m_Style && prepared->wide == wide) {
            m_vRecentLayers.erase(recent);
            return prepared;
        }
    }

    auto prepared = std::make_shared<PreparedLayers>(PreparedLayers{m_Style, wide});
    for (const FontLayer& layer : m_pData->GetLayers()) {
        // Layers that a failed load may have left behind are not used.
        if (IsLoaded() && ActiveFontLayer::TakesPart(layer, m_Style))
            prepared->layers.emplace_back(layer, m_Style, wide);
    }
    return prepared;
}

void ImageFont::TakeMetrics(const std::vector<ActiveFontLayer>& layers)
{
    // Ascent and height take the largest value, but at least 0. The ascent padding takes the
    // smallest and the line spacing offset the largest, which may both be negative; hence the
    // first layer sets them outright. Offsets -3 and -5 give -3, where a start from 0 would give
    // 0.
    m_iAscent = m_iAscentPadding = m_iHeight = m_iLineSpacingOffset = 0;
    for (const ActiveFontLayer& layer : layers) {
        const auto scaled = [&](int metric) { return std::clamp(layer.ScaleToInt(metric), -kMaxMetric, kMaxMetric); };
        const FontLayer& base = layer.GetBase();
        const bool isFirst = &layer == &layers.front();
        m_iAscent = std::max(m_iAscent, scaled(base.ascent));
        m_iHeight = std::max(m_iHeight, scaled(base.height != 0 ? base.height : base.defaultHeight));
        if (isFirst || scaled(base.ascentPadding) < m_iAscentPadding)
            m_iAscentPadding = scaled(base.ascentPadding);
        if (isFirst || scaled(base.lineSpacingOffset) > m_iLineSpacingOffset)
            m_iLineSpacingOffset = scaled(base.lineSpacingOffset);
    }
}

// Reading the layers through here ensures that they fit the current style and that the list has a
// front entry.
const std::vector<ActiveFontLayer>& ImageFont::GetActiveLayers()
{
    EnsureLayersPrepared();
    return m_vRecentLayers.front()->layers;
}

int ImageFont::StringWidth(std::string_view text)
{
    int64_t width = 0;
    if (IsWideLanguage()) {
        for (const char16_t c : hxUtf8ToWide(text))
            width += CharWidthDbcs(c);
    } else {
        // The exchange hands over the character before and stores the current one for the next
        // round. The first character gets 0, meaning no neighbour and so no gap.
        for (char previous = 0; const char c : text)
            width += CharWidthKern(c, std::exchange(previous, c));
    }
    return SaturateToInt(width);
}

int ImageFont::CharWidth(char c)
{
    return CharWidthKern(c, 0);
}

// Takes raw characters and maps both itself, so callers must not map them first. The gap belongs
// to the right-hand character here, while DrawStringEx adds it to the left-hand one. Unscaled,
// width 10 with kerning -2 and spacing 1 gives 9.
int ImageFont::CharWidthKern(char c, char previous)
{
    const uint8_t code = m_pData->MapChar(c);
    const uint8_t before = previous != 0 ? m_pData->MapChar(previous) : 0;
    int64_t widest = 0;
    for (const ActiveFontLayer& layer : GetActiveLayers()) {
        const int64_t advance = layer.ScaleToInt(layer.GetBase().characters.narrow[code].width);
        widest = std::max(widest, advance + (before != 0 ? Gap(layer, before, code) : 0));
    }
    return SaturateToInt(widest);
}

// Works on the code as it is, without the character map, kerning or spacing. Where a layer has no
// entry for 0x4E2D, the width of 0x2D counts.
int ImageFont::CharWidthDbcs(char16_t c)
{
    int widest = 0;
    for (const ActiveFontLayer& layer : GetActiveLayers()) {
        // A character of a page that the layer lacks is not drawn, yet measures as its low byte.
        const CharTable<CharData>& characters = layer.GetBase().characters;
        const CharData* character = characters.Find(c);
        widest = std::max(widest, layer.ScaleToInt((character ? *character : characters.narrow[uint8_t(c)]).width));
    }
    return widest;
}

void ImageFont::DrawString(Graphics& g, int x, int y, std::string_view text, const Color& color, const TRect&)
{
    if (IsWideLanguage())
        DrawStringExDbcs(g, x, y, text, color);
    else
        DrawStringEx(g, x, y, text, color);
}

template <class PlaceCharacters>
void ImageFont::Draw(Graphics& g, TPoint start, const Color& color, std::vector<TRect>* drawnRects, int* width,
                     PlaceCharacters place)
{
    // Held from clearing to drawing, because other fonts use the same queue. `place` may only fill
    // it: drawing another string from there would clear what has been queued so far.
    const Os::LockGuard guard(gFontLock);
    gQueue.Clear();
    if (drawnRects)
        drawnRects->clear();
    Pen pen(start, color, drawnRects);
    place(pen, GetActiveLayers());
    if (width)
        *width = pen.GetTravelled();
    gQueue.Draw(g);
}

void ImageFont::DrawStringEx(Graphics& g, int x, int y, std::string_view text, const Color& color,
                             std::vector<TRect>* drawnRects, int* width)
{
    Draw(g, {x, y}, color, drawnRects, width, [&](Pen& pen, const std::vector<ActiveFontLayer>& layers) {
        for (size_t i = 0; i < text.size(); ++i) {
            const uint8_t code = m_pData->MapChar(text[i]);
            const uint8_t next = i + 1 < text.size() ? m_pData->MapChar(text[i + 1]) : 0;
            for (const ActiveFontLayer& layer : layers) {
                // The art is tuned to this: the first character has no offset, and the layer's is not scaled.
                const CharData& character = layer.GetBase().characters.narrow[code];
                // In a layer that scales by 2, with a character offset of 4 and a layer offset of
                // 2, the first character is shifted by 2 and later ones by 10.
                const double offsetX = layer.Scale(i > 0 ? character.offset.x : 0) + layer.GetBase().offset.x;
                pen.Place(layer, code, character, offsetX, next != 0 ? Gap(layer, code, next) : 0);
            }
            // Only after the last layer, so that all of them are stacked at the same place.
            pen.NextCharacter();
        }
    });
}

void ImageFont::DrawStringExDbcs(Graphics& g, int x, int y, std::string_view text, const Color& color,
                                 std::vector<TRect>* drawnRects, int* width)
{
    Draw(g, {x, y}, color, drawnRects, width, [&](Pen& pen, const std::vector<ActiveFontLayer>& layers) {
        for (const char16_t code : hxUtf8ToWide(text)) {
            for (const ActiveFontLayer& layer : layers) {
                const FontLayer& base = layer.GetBase();
                // A layer without this character is skipped and adds nothing to the advance; if
                // all lack it, the pen stays where it is. Unlike in DrawStringEx, both offsets are
                // scaled, from the first character on, and no gap is added.
                if (const CharData* character = base.characters.Find(code))
                    pen.Place(layer, code, *character, layer.Scale(double(base.offset.x) + character->offset.x), 0);
            }
            pen.NextCharacter();
        }
    });
}

} // namespace Fw
