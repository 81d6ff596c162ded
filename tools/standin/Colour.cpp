/*
 * Makes colours from hue, saturation and lightness or from a description's text, and writes them
 * back as text.
 */
#include "tools/standin/Colour.h"

#include "tools/standin/Node.h"

#include <charconv>
#include <cstdio>

namespace StandIn {

namespace {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

constexpr NamedColour kNamedColours[] = {
    {"red", {0xFFB8352F}},    {"orange", {0xFFD47A2A}}, {"yellow", {0xFFE0C341}},
    {"green", {0xFF4C9A4A}},  {"teal", {0xFF349C9A}},   {"blue", {0xFF3C6CC4}},
    {"purple", {0xFF8450B4}}, {"pink", {0xFFD47AA4}},   {"brown", {0xFF6E4A2E}},
    {"grey", {0xFF77757C}},   {"white", kWhite},        {"black", kBlack},
    {"gold", kGold},          {"bone", kBone},          {"ink", kInk},
    {"clear", kClear},
};

} // namespace

Colour Colour::FromHsl(double hue, double saturation, double lightness)
{
    const double reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](int phase) {
        // The hue circle has twelve sectors of 30 degrees, and each channel reads it from its own
        // phase. For hue 0, saturation 1 and lightness 0.5, red is in sector 0 and gets 255, while
        // green in 8 and blue in 4 get 0.
        const double sector = std::fmod(phase + hue / 30, 12);
        return uint32_t(255 * (lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0)));
    };
    return {kBlack.argb | channel(0) << 16 | channel(8) << 8 | channel(4)};
}

Colour Colour::Read(const Node& node, Colour fallback)
{
    constexpr size_t kWithoutAlpha = std::string_view("0xRRGGBB").size();
    if (!node)
        return fallback;
    const std::string& text = node.Text();
    if (!text.starts_with("0x"))
        return node.Choose(kNamedColours).colour;

    uint32_t argb = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), argb, 16);
    // Rejects missing digits, more than 32 bits and anything after the number.
    if (error != std::errc() || *end != '\0')
        node.Fail("\"" + text + "\" is not a colour");
    // Six digits mean opaque: 0x102030 becomes 0xFF102030.
    return {text.size() == kWithoutAlpha ? argb | kBlack.argb : argb};
}

std::string Colour::ToText() const
{
    char text[sizeof "0xAARRGGBB"];
    // Writes all eight digits, so that Read gets the alpha back.
    std::snprintf(text, sizeof text, "0x%08X", argb);
    return text;
}

} // namespace StandIn
