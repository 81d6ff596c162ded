#include "framework/media/images/Codecs.h"

#include "framework/media/files/ByteReader.h"

namespace ImageLib {
namespace {

constexpr uint8_t kExtension = '!';
constexpr uint8_t kImageDescriptor = ',';
constexpr uint8_t kTrailer = ';';
constexpr uint8_t kGraphicControl = 0xF9;

constexpr uint8_t kHasPalette = 0x80;
constexpr uint8_t kInterlaced = 0x40;
constexpr uint8_t kPaletteSizeMask = 0x07;
constexpr uint8_t kHasTransparency = 0x01;

constexpr int kMaxCodeBits = 12;
constexpr size_t kMaxCodes = 1 << kMaxCodeBits;

// Every `step`th row from `first` on.
struct Pass {
    int first;
    int step;
};
constexpr Pass kPlainPasses[] = {{0, 1}};
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// The data of a row of sub-blocks: each a length byte and that many bytes, up to a length of 0.
std::vector<uint8_t> ReadSubBlocks(Fw::ByteReader& reader)
{
    std::vector<uint8_t> data;
    while (const auto length = reader.Read<uint8_t>()) {
        const std::span<const uint8_t> block = reader.ReadBytes(length);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

// Keeps `palette` unless the flags announce one.
void ReadPalette(Fw::ByteReader& reader, uint8_t flags, std::vector<uint32_t>& palette)
{
    if (!(flags & kHasPalette))
        return;
    palette.resize(size_t(2) << (flags & kPaletteSizeMask));
    for (uint32_t& color : palette) {
        const auto red = reader.Read<uint8_t>();
        const auto green = reader.Read<uint8_t>();
        color = OpaquePixel(red, green, reader.Read<uint8_t>());
    }
}

// Moves past the blocks before the first image, and notes its transparent index. False if there is no image.
bool SkipToImage(Fw::ByteReader& reader, std::optional<uint8_t>& transparent)
{
    for (uint8_t kind; (kind = reader.Read<uint8_t>()) != kImageDescriptor;) {
        if (!reader || kind == kTrailer)
            return false;
        if (kind != kExtension)
            continue;
        const auto label = reader.Read<uint8_t>();
        const std::vector<uint8_t> data = ReadSubBlocks(reader);
        if (label == kGraphicControl && data.size() >= 4 && (data[0] & kHasTransparency))
            transparent = data[3];
    }
    return true;
}

class CodeReader {
public:
    explicit CodeReader(std::span<const uint8_t> data)
        : m_Bytes(data)
    {
    }

    std::optional<size_t> Read(int bits)
    {
        for (; m_iBitCount < bits; m_iBitCount += 8)
            m_iBits |= uint32_t(m_Bytes.Read<uint8_t>()) << m_iBitCount;
        const size_t code = m_iBits & ((1U << bits) - 1);
        m_iBits >>= bits;
        m_iBitCount -= bits;
        return m_Bytes ? std::optional(code) : std::nullopt;
    }

private:
    Fw::ByteReader m_Bytes;
    uint32_t m_iBits = 0;
    int m_iBitCount = 0;
};

// Up to `count` palette indices; fewer if the data ends, has a bad code, or overfills the table.
// Each string of the table has been output before, so an entry only says where, and needs no stack to be unwound.
std::vector<uint16_t> DecodeLzw(std::span<const uint8_t> data, int rootBits, size_t count)
{
    struct Run {
        size_t start = 0;
        size_t length = 0;
    };
    const size_t clearCode = size_t(1) << rootBits;
    const size_t endCode = clearCode + 1;

    std::vector<uint16_t> output;
    std::vector<Run> table(kMaxCodes);
    size_t nextCode = endCode + 1;
    int bits = rootBits + 1;
    Run previous;
    for (CodeReader codes(data); output.size() < count;) {
        const size_t code = codes.Read(bits).value_or(endCode);
        if (code == clearCode) {
            nextCode = endCode + 1;
            bits = rootBits + 1;
            previous = {};
            continue;
        }
        if (previous.length > 0) {
            if (nextCode == kMaxCodes)
                break;
            // The previous string, and the first index of the one that now follows it.
            table[nextCode++] = {previous.start, previous.length + 1};
            if (nextCode >= size_t(1) << bits && bits < kMaxCodeBits)
                ++bits;
        }
        if (code == endCode || code >= nextCode)
            break;

        previous = {output.size(), code < clearCode ? 1 : table[code].length};
        for (size_t i = 0; i < previous.length && output.size() < count; ++i)
            output.push_back(code < clearCode ? uint16_t(code) : output[table[code].start + i]);
    }
    return output;
}

void Paint(Image& image, std::span<const uint16_t> indices, std::span<const uint32_t> palette,
           std::span<const Pass> passes)
{
    for (const Pass& pass : passes) {
        for (int y = pass.first; y < image.height && !indices.empty(); y += pass.step) {
            const auto row = indices.first(std::min(indices.size(), size_t(image.width)));
            std::transform(row.begin(), row.end(), &image.bits[size_t(y) * image.width],
                           [&](uint16_t index) { return index < palette.size() ? palette[index] : 0; });
            indices = indices.subspan(row.size());
        }
    }
}

} // namespace

std::unique_ptr<Image> DecodeGIF(std::span<const uint8_t> bytes)
{
    Fw::ByteReader reader(bytes);
    const std::span<const uint8_t> head = reader.ReadBytes(6);
    const std::string signature(head.begin(), head.end());
    if (!signature.starts_with("GIF87") && !signature.starts_with("GIF89"))
        return nullptr;

    reader.Skip(4); // the size of the screen
    const auto screenFlags = reader.Read<uint8_t>();
    reader.Skip(2); // its background and aspect
    std::vector<uint32_t> palette;
    ReadPalette(reader, screenFlags, palette);
    std::optional<uint8_t> transparent;
    if (!SkipToImage(reader, transparent))
        return nullptr;

    reader.Skip(4); // the position on the screen
    const auto width = reader.Read<uint16_t>();
    const auto height = reader.Read<uint16_t>();
    const auto flags = reader.Read<uint8_t>();
    ReadPalette(reader, flags, palette);
    const int rootBits = reader.Read<uint8_t>();
    if (!reader || width == 0 || height == 0 || rootBits >= kMaxCodeBits)
        return nullptr;
    if (transparent && *transparent < palette.size())
        palette[*transparent] = 0;

    std::unique_ptr<Image> image = NewImage(width, height);
    if (image) {
        Paint(*image, DecodeLzw(ReadSubBlocks(reader), rootBits, image->bits.size()), palette,
              flags & kInterlaced ? std::span<const Pass>(kInterlacedPasses) : kPlainPasses);
    }
    return image;
}

} // namespace ImageLib
