/*
 * Builds a bitmap font out of layers, either by running a font description or from a single
 * picture and a file of widths. For a description, DescParser hands each command to HandleCommand;
 * RunCommand finds its row in one of two tables, checks the number of parameters and calls the
 * handler, whose Outcome HandleCommand turns into a message. Handlers write to m_Layers, m_CharMap
 * and the defines, so commands depend on those before them: a layer has to be created before it is
 * named, and given its image before its image map.
 */
#include "framework/media/fonts/FontData.h"

#include "framework/base/Numbers.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/MediaHost.h"
#include "platform/Files.h"

#include <charconv>
#include <numeric>

namespace Fw {
namespace {

// A single number is never looked up as a define.
std::optional<int> DataToInt(const DataElement& value)
{
    int number = 0;
    return value.AsWord() && StringToInt(value.AsWord()->text, &number) ? std::optional(number) : std::nullopt;
}

// One character, or "0x" and a 16-bit code.
char16_t ToCharCode(std::string_view item)
{
    // Through uint8_t, since a plain char may be signed and a byte above 127 would become a code
    // far outside the narrow range.
    if (item.size() == 1)
        return uint8_t(item[0]);
    // An item that gets here has two characters or more, so substr cannot throw. "0x41" leaves
    // "41", which is code 65.
    return item.empty() ? u'\0' : char16_t(ParseUnsigned(item.substr(2), 16));
}

// Null unless the item is one character.
CharData* FindNarrowChar(FontLayer& layer, std::string_view item)
{
    return item.size() == 1 ? &layer.characters[uint8_t(item[0])] : nullptr;
}

// Only the 256 single-byte characters count. The sum is taken in 64 bits because a height and an
// offset, both from the description, could overflow an int.
int TallestCell(const FontLayer& layer)
{
    int64_t tallest = 0;
    for (const CharData& character : layer.characters.narrow)
        tallest = std::max(tallest, int64_t(character.imageRect.height) + character.offset.y);
    return SaturateToInt(tallest);
}

void SkipSpace(std::string_view& text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
}

// Takes a number off the front of a widths file. False if there is none, or it is negative.
bool ReadWidth(std::string_view& text, int& width)
{
    SkipSpace(text);
    // std::from_chars does not accept a leading plus.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    // Stays -1 if there are no digits or the number does not fit, since std::from_chars then
    // leaves it alone.
    int number = -1;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    SkipSpace(text);
    if (number >= 0)
        width = number;
    return number >= 0;
}

// The text holds the width of the space, the ascent, and then a character with its width, over and
// over. "4 12 A9 B8" gives a space 4 wide, an ascent of 12, A at x 0 and B at x 9. The space comes
// first because blanks are skipped between entries and so could not name it. The first entry
// without a valid number ends the reading, and what was read before it stays.
void ReadWidths(std::string_view text, FontLayer& layer)
{
    if (!ReadWidth(text, layer.characters[u' '].width) || !ReadWidth(text, layer.ascent))
        return;
    for (int x = 0; !text.empty();) {
        CharData& character = layer.characters[uint8_t(text.front())];
        text.remove_prefix(1);
        if (!ReadWidth(text, character.width))
            return;
        character.imageRect = {x, 0, character.width, layer.defaultHeight};
        x = SaturateToInt(character.imageRect.Right());
    }
}

template <class Command>
const Command* FindCommand(std::span<const Command> commands, std::string_view name)
{
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const Command& command) { return EqualsNoCase(command.name, name); });
    return found == commands.end() ? nullptr : &*found;
}

} // namespace

FontData::FontData()
{
    std::iota(m_CharMap.begin(), m_CharMap.end(), uint8_t(0));
}

// The result only tells whether this object was still free to load. Whether the description ran to
// its end is kept in m_bInitialized. The host and the file name are set first because the commands
// need them for pictures and messages.
bool FontData::Load(MediaHost& host, std::string_view fileName)
{
    if (m_bInitialized)
        return false;
    m_pHost = &host;
    m_strSourceFile = fileName;
    m_bInitialized = LoadDescriptor(fileName);
    return true;
}

bool FontData::LoadFromImageAndWidths(Image& image, std::string_view widthsFile)
{
    if (m_bInitialized || m_LayersByName.contains(""))
        return false;
    // Added before the widths file is read, so the name stays taken if that fails, and a second
    // call is turned away above.
    AddLayer("", {.ascent = image.m_iHeight, .defaultHeight = image.m_iHeight});
    FontLayer& layer = m_Layers.back();
    layer.image.AssignImage(&image);

    const std::optional<std::string> text = Os::ReadFile(widthsFile);
    if (!text)
        return false;
    m_strSourceFile = widthsFile;
    ReadWidths(*text, layer);

    // A letter that exists in one case only serves for both.
    for (int c = 0; c < int(m_CharMap.size()); ++c) {
        // A character without a second case gives itself here and so fails the test below. If the
        // file has only 'A', 'a' is mapped to 'A'.
        const uint8_t otherCase = ToUpper(char(c)) == char(c) ? ToLower(char(c)) : ToUpper(char(c));
        if (layer.characters.narrow[c].width == 0 && layer.characters.narrow[otherCase].width != 0)
            m_CharMap[c] = otherCase;
    }
    m_bInitialized = true;
    return true;
}

bool FontData::Error(std::string_view text)
{
    std::string message = "Font Descriptor Error in " + m_strSourceFile + "\r\n" + std::string(text);
    if (!GetCurrentCommand().empty())
        message += " on Line " + std::to_string(GetCurrentLine()) + ":\r\n\r\n" + GetCurrentCommand();
    if (m_pHost)
        m_pHost->Popup(message);
    return false;
}

bool FontData::HandleCommand(const ListDataElement& command)
{
    switch (RunCommand(command.items.front().AsWord()->text, Parameters(command.items).subspan(1))) {
    case Outcome::Done: return true;
    // The handler has already shown its own, more exact message.
    case Outcome::Reported: return false;
    case Outcome::UnknownCommand: return Error("Unknown Command");
    case Outcome::WrongCount: return Error("Invalid Number of Parameters");
    case Outcome::WrongType: return Error("Invalid Paramater Type");
    case Outcome::SizeMismatch: return Error("List Size Mismatch");
    }
    return false;
}

// The handlers index their parameters unchecked, so the counts in the tables must match what each
// one reads. A row for a layer command counts the layer too, though its handler gets only what
// follows it.
FontData::Outcome FontData::RunCommand(std::string_view name, Parameters parameters)
{
    struct FontCommand {
        std::string_view name;
        size_t parameterCount;
        Outcome (FontData::*run)(Parameters);
    };
    static constexpr FontCommand kFontCommands[] = {
        {"Define", 2, &FontData::Define},
        {"CreateHorzSpanRectList", 3, &FontData::CreateHorzSpanRectList},
        {"SetDefaultPointSize", 1, &FontData::SetDefaultPointSize},
        {"SetCharMap", 2, &FontData::SetCharMap},
        {"CreateLayer", 1, &FontData::CreateLayer},
        {"CreateLayerFrom", 2, &FontData::CreateLayerFrom},
    };
    struct LayerCommand {
        std::string_view name;
        size_t parameterCount; // with the layer, which comes first
        Outcome (FontData::*run)(FontLayer&, Parameters);
    };
    // Commands that differ only in the field they set share one handler, with the field as
    // template argument.
    static constexpr LayerCommand kLayerCommands[] = {
        {"LayerRequireTags", 2, &FontData::AddTags<&FontLayer::requiredTags>},
        {"LayerExcludeTags", 2, &FontData::AddTags<&FontLayer::excludedTags>},
        {"LayerPointRange", 3, &FontData::SetPointRange},
        {"LayerSetPointSize", 2, &FontData::SetNumber<&FontLayer::pointSize>},
        {"LayerSetHeight", 2, &FontData::SetNumber<&FontLayer::height>},
        {"LayerSetImage", 2, &FontData::SetImage},
        {"LayerSetDrawMode", 2, &FontData::SetDrawMode},
        {"LayerSetColorMult", 2, &FontData::SetColor<&FontLayer::colorMult>},
        {"LayerSetColorAdd", 2, &FontData::SetColor<&FontLayer::colorAdd>},
        {"LayerSetAscent", 2, &FontData::SetNumber<&FontLayer::ascent>},
        {"LayerSetAscentPadding", 2, &FontData::SetNumber<&FontLayer::ascentPadding>},
        {"LayerSetLineSpacingOffset", 2, &FontData::SetNumber<&FontLayer::lineSpacingOffset>},
        {"LayerSetOffset", 2, &FontData::SetOffset},
        {"LayerSetCharWidths", 3, &FontData::SetCharWidths},
        {"LayerSetSpacing", 2, &FontData::SetNumber<&FontLayer::spacing>},
        {"LayerSetImageMap", 3, &FontData::SetImageMap},
        {"LayerSetCharOffsets", 3, &FontData::SetCharOffsets},
        {"LayerSetKerningPairs", 3, &FontData::SetKerningPairs},
        {"LayerSetBaseOrder", 2, &FontData::SetNumber<&FontLayer::baseOrder>},
        {"LayerSetCharOrders", 3, &FontData::SetCharOrders},
    };

    if (const FontCommand* command = FindCommand<FontCommand>(kFontCommands, name))
        return parameters.size() == command->parameterCount ? (this->*command->run)(parameters) : Outcome::WrongCount;

    const LayerCommand* command = FindCommand<LayerCommand>(kLayerCommands, name);
    if (!command)
        return Outcome::UnknownCommand;
    // Comes before the layer is looked up, so that parameters[0] exists.
    if (parameters.size() != command->parameterCount)
        return Outcome::WrongCount;
    FontLayer* layer = GetLayer(parameters[0]);
    return layer ? (this->*command->run)(*layer, parameters.subspan(1)) : Outcome::WrongType;
}

FontData::Outcome FontData::Report(std::string_view text)
{
    Error(text);
    return Outcome::Reported;
}

FontLayer* FontData::GetLayer(const DataElement& value)
{
    if (!value.AsWord())
        return nullptr;
    const auto found = m_LayersByName.find(StringToUpper(value.AsWord()->text));
    if (found != m_LayersByName.end())
        return found->second;
    Error("Undefined Layer");
    return nullptr;
}

// A second layer of one name is no failure: it takes part like any other, but cannot be named.
FontData::Outcome FontData::AddLayer(std::string_view name, FontLayer layer)
{
    // The map points into m_Layers, so that container must not move its elements when it grows.
    // The layer is stored before the name is tried, and the map goes on naming the first of two.
    if (!m_LayersByName.emplace(StringToUpper(name), &m_Layers.emplace_back(std::move(layer))).second)
        Error("Layer Already Exists");
    return Outcome::Done;
}

// 0xAARRGGBB, where an alpha of 0 means opaque; or four factors.
std::optional<Color> FontData::DataToColor(const DataElement& value)
{
    if (value.AsWord()) {
        const std::optional<int> word = DataToInt(value);
        if (!word)
            return std::nullopt;
        const Color color = Color::FromArgb(*word);
        // The constructor with three arguments makes the color opaque: 255 is 0x000000FF, with no
        // alpha, and becomes solid blue.
        return color.alpha == 0 ? Color(color.red, color.green, color.blue) : color;
    }
    const auto factors = DataToDoubleVector(value);
    if (!factors || factors->size() != 4)
        return std::nullopt;
    // Cut off, not rounded: 0.5 becomes 127.
    const auto component = [&](size_t i) { return TruncToInt((*factors)[i] * 255); };
    return Color(component(0), component(1), component(2), component(3));
}

std::optional<TPoint> FontData::DataToPoint(const DataElement& value)
{
    // A list that cannot be converted turns into an empty one and fails the test of its size.
    const std::vector<int> numbers = DataToIntVector(value).value_or(std::vector<int>());
    return numbers.size() == 2 ? std::optional(TPoint{numbers[0], numbers[1]}) : std::nullopt;
}

std::optional<TRect> FontData::DataToRect(const DataElement& value)
{
    const std::vector<int> numbers = DataToIntVector(value).value_or(std::vector<int>());
    return numbers.size() == 4 ? std::optional(TRect{numbers[0], numbers[1], numbers[2], numbers[3]}) : std::nullopt;
}

// Leaves the items unconverted, so that each may be a list itself, such as the rectangle or offset
// of a character.
std::optional<std::vector<DataElement>> FontData::DataToItems(const DataElement& value)
{
    std::optional<ListDataElement> list = DataToList(value);
    return list ? std::optional(std::move(list->items)) : std::nullopt;
}

// Walks a list of strings and a list of values side by side. A pair of the wrong type fails the command only after
// the others have been applied.
template <class Value, class Apply>
FontData::Outcome FontData::ForEachPair(Parameters parameters, Conversion<Value> convert, Apply apply)
{
    const auto keys = DataToStringVector(parameters[0]);
    const auto values = keys ? (this->*convert)(parameters[1]) : std::nullopt;
    if (!values)
        return Outcome::WrongType;
    if (keys->size() != values->size())
        return Outcome::SizeMismatch;

    Outcome outcome = Outcome::Done;
    // Only Reported ends the loop, so that one command does not show a row of messages. If the
    // second of three pairs has a wrong type, the first and third are still applied and the result
    // is WrongType.
    for (size_t i = 0; i < keys->size() && outcome != Outcome::Reported; ++i) {
        if (const Outcome ofPair = apply((*keys)[i], (*values)[i]); ofPair != Outcome::Done)
            outcome = ofPair;
    }
    return outcome;
}

FontData::Outcome FontData::Define(Parameters parameters)
{
    const SingleDataElement* name = parameters[0].AsWord();
    // IsImmediate would take such a name for a value, so GetValues would never look it up.
    if (!name || IsImmediate(name->text))
        return Outcome::WrongType;
    // Gone before the value is worked out, so a define cannot contain itself: Define A (A) fails,
    // even if A had a value. After a failure the old value is not restored.
    RemoveDefine(name->text);

    std::optional<DataElement> value;
    // A word that names no define is stored as it stands, quotes and all; a list has the names in
    // it replaced at once.
    if (const SingleDataElement* word = parameters[1].AsWord())
        value = FindDefine(word->text) ? Dereference(word->text) : parameters[1];
    else
        value = GetValues(*parameters[1].AsList());
    if (!value)
        return Outcome::Reported;
    SetDefine(name->text, std::move(*value));
    return Outcome::Done;
}

// Cuts a row of cells out of a rectangle and stores it as a define, in the form that
// LayerSetImageMap reads. A rectangle of (10, 0, 100, 12) with widths (5, 7) gives (10, 0, 5, 12)
// and (15, 0, 7, 12). The rectangle's own width is not looked at.
FontData::Outcome FontData::CreateHorzSpanRectList(Parameters parameters)
{
    const SingleDataElement* name = parameters[0].AsWord();
    const auto rect = name ? DataToRect(parameters[1]) : std::nullopt;
    const auto widths = rect ? DataToIntVector(parameters[2]) : std::nullopt;
    if (!widths)
        return Outcome::WrongType;

    ListDataElement rects;
    int x = rect->x;
    for (const int width : *widths) {
        ListDataElement cell;
        for (const int number : {x, rect->y, width, rect->height})
            cell.items.emplace_back(SingleDataElement{std::to_string(number)});
        rects.items.emplace_back(std::move(cell));
        x = SaturateToInt(int64_t(x) + width);
    }
    SetDefine(name->text, std::move(rects));
    return Outcome::Done;
}

FontData::Outcome FontData::SetDefaultPointSize(Parameters parameters)
{
    const std::optional<int> size = DataToInt(parameters[0]);
    // A wrong type leaves the old value in place. SetNumber, SetColor and SetOffset work the same
    // way.
    m_iDefaultPointSize = size.value_or(m_iDefaultPointSize);
    return size ? Outcome::Done : Outcome::WrongType;
}

FontData::Outcome FontData::SetCharMap(Parameters parameters)
{
    const auto mapChar = [&](const std::string& from, const std::string& to) {
        if (from.size() != 1 || to.size() != 1)
            return Outcome::WrongType;
        m_CharMap[uint8_t(from[0])] = to[0];
        return Outcome::Done;
    };
    return ForEachPair<std::string>(parameters, &FontData::DataToStringVector, mapChar);
}

FontData::Outcome FontData::CreateLayer(Parameters parameters)
{
    return parameters[0].AsWord() ? AddLayer(parameters[0].AsWord()->text, {}) : Outcome::WrongType;
}

FontData::Outcome FontData::CreateLayerFrom(Parameters parameters)
{
    const FontLayer* source = parameters[0].AsWord() ? GetLayer(parameters[1]) : nullptr;
    if (!source)
        return Outcome::WrongType;
    FontLayer copy = *source;
    copy.characters.wide.clear(); // descriptions are written for a copy without them
    return AddLayer(parameters[0].AsWord()->text, std::move(copy));
}

template <int FontLayer::*field>
FontData::Outcome FontData::SetNumber(FontLayer& layer, Parameters parameters)
{
    const std::optional<int> number = DataToInt(parameters[0]);
    layer.*field = number.value_or(layer.*field);
    return number ? Outcome::Done : Outcome::WrongType;
}

template <Color FontLayer::*field>
FontData::Outcome FontData::SetColor(FontLayer& layer, Parameters parameters)
{
    const std::optional<Color> color = DataToColor(parameters[0]);
    layer.*field = color.value_or(layer.*field);
    return color ? Outcome::Done : Outcome::WrongType;
}

template <std::vector<std::string> FontLayer::*field>
FontData::Outcome FontData::AddTags(FontLayer& layer, Parameters parameters)
{
    const auto tags = DataToStringVector(parameters[0]);
    if (!tags)
        return Outcome::WrongType;
    // Added to the tags already there, so repeated commands build up. TakesPart compares exactly,
    // hence the upper case.
    for (const std::string& tag : *tags)
        (layer.*field).push_back(StringToUpper(tag));
    return Outcome::Done;
}

FontData::Outcome FontData::SetPointRange(FontLayer& layer, Parameters parameters)
{
    const std::optional<int> minimum = DataToInt(parameters[0]);
    const std::optional<int> maximum = DataToInt(parameters[1]);
    // Both ends are read before either is stored, so a bad one leaves the range as it was.
    if (!minimum || !maximum)
        return Outcome::WrongType;
    layer.minPointSize = *minimum;
    layer.maxPointSize = *maximum;
    return Outcome::Done;
}

FontData::Outcome FontData::SetImage(FontLayer& layer, Parameters parameters)
{
    const std::optional<std::string> fileName = DataToUnquotedString(parameters[0]);
    if (!fileName)
        return Outcome::WrongType;

    bool created = false;
    const std::string path = GetFullPath(*fileName, GetFileDir(m_strSourceFile));
    const SharedImageRef image = m_pHost ? m_pHost->GetSharedImage(path, "", &created) : SharedImageRef();
    if (!image.GetSharedImage())
        return Report("Failed to Load Image");
    // The picture is shared, so only the load that created it converts it; later users find it
    // done.
    if (created)
        image.GetSharedImage()->Palletize();
    layer.image.Assign(image);
    return Outcome::Done;
}

FontData::Outcome FontData::SetDrawMode(FontLayer& layer, Parameters parameters)
{
    const std::optional<int> mode = DataToInt(parameters[0]);
    // An empty optional equals neither mode, so a parameter that is no number fails here as well.
    if (mode != int(DrawMode::Normal) && mode != int(DrawMode::Additive))
        return Outcome::WrongType;
    layer.drawMode = DrawMode(*mode);
    return Outcome::Done;
}

FontData::Outcome FontData::SetOffset(FontLayer& layer, Parameters parameters)
{
    const std::optional<TPoint> offset = DataToPoint(parameters[0]);
    layer.offset = offset.value_or(layer.offset);
    return offset ? Outcome::Done : Outcome::WrongType;
}

FontData::Outcome FontData::SetCharWidths(FontLayer& layer, Parameters parameters)
{
    return ForEachPair<int>(parameters, &FontData::DataToIntVector, [&](const std::string& item, int width) {
        // Takes 16-bit codes too; writing to one creates its page of the table.
        layer.characters[ToCharCode(item)].width = width;
        return Outcome::Done;
    });
}

FontData::Outcome FontData::SetImageMap(FontLayer& layer, Parameters parameters)
{
    const Image* image = layer.image.GetImage();
    const auto setRect = [&](const std::string& item, const DataElement& value) {
        if (!image)
            return Outcome::Done;
        const std::optional<TRect> rect = DataToRect(value);
        if (!rect)
            return Outcome::WrongType;
        // ActiveFontLayer hands these rectangles on as drawing sources, so they must lie inside
        // the picture.
        if (rect->width < 0 || rect->height < 0 || !image->GetRect().Contains(*rect))
            return Report("Image rectangle out of bounds");
        layer.characters[ToCharCode(item)].imageRect = *rect;
        return Outcome::Done;
    };
    // Faults in the two lists come before the lack of an image.
    const Outcome outcome = ForEachPair<DataElement>(parameters, &FontData::DataToItems, setRect);
    if (!image && outcome == Outcome::Done)
        return Report("Layer image not set");
    // Worked out even after a failed pair, since other rectangles may have been set. Offsets count
    // only if set by now: SetCharOffsets does not come back to the height, so a description that
    // wants them included sets them before the image map.
    layer.defaultHeight = TallestCell(layer);
    return outcome;
}

FontData::Outcome FontData::SetCharOffsets(FontLayer& layer, Parameters parameters)
{
    const auto setOffset = [&](const std::string& item, const DataElement& value) {
        // Only single-byte characters can have an offset; a 16-bit code fails its pair.
        CharData* character = FindNarrowChar(layer, item);
        const std::optional<TPoint> offset = character ? DataToPoint(value) : std::nullopt;
        if (!offset)
            return Outcome::WrongType;
        character->offset = *offset;
        return Outcome::Done;
    };
    return ForEachPair<DataElement>(parameters, &FontData::DataToItems, setOffset);
}

FontData::Outcome FontData::SetKerningPairs(FontLayer& layer, Parameters parameters)
{
    return ForEachPair<int>(parameters, &FontData::DataToIntVector, [&](const std::string& pair, int offset) {
        if (pair.size() != 2)
            return Outcome::WrongType;
        // The first character holds the table, indexed by the second: for "AV" it is the entry 'V'
        // of A. Resizing keeps entries set by earlier pairs and fills new ones with 0.
        std::vector<int8_t>& kerning = layer.characters[uint8_t(pair[0])].kerning;
        kerning.resize(m_CharMap.size());
        kerning[uint8_t(pair[1])] = int8_t(offset); // wraps round: 200 is -56
        return Outcome::Done;
    });
}

FontData::Outcome FontData::SetCharOrders(FontLayer& layer, Parameters parameters)
{
    return ForEachPair<int>(parameters, &FontData::DataToIntVector, [&](const std::string& item, int order) {
        CharData* character = FindNarrowChar(layer, item);
        if (!character)
            return Outcome::WrongType;
        character->order = order;
        return Outcome::Done;
    });
}

} // namespace Fw
