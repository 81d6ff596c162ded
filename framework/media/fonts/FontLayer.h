// One layer of an image font, as its description defines it: a picture of characters, where each lies in it, and how
// they are placed and coloured.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DrawMode.h"
#include "framework/media/fonts/CharTable.h"
#include "framework/media/images/SharedImageRef.h"

#include <optional>
#include <string>
#include <vector>

namespace Fw {

struct CharData {
    int GetKerning(uint8_t next) const { return next < kerning.size() ? kerning[next] : 0; }

    TRect imageRect;
    TPoint offset;
    std::vector<int8_t> kerning; // by the following character; empty for most
    int width = 0;               // how far the pen advances
    int order = 0;               // lower orders are drawn first
};

struct FontLayer {
    static constexpr int kNoLimit = -1;

    // When the layer takes part. Tags are in upper case.
    std::vector<std::string> requiredTags;
    std::vector<std::string> excludedTags;
    int minPointSize = kNoLimit;
    int maxPointSize = kNoLimit;

    SharedImageRef image;
    CharTable<CharData> characters;
    int pointSize = 0; // that the picture was made for; at 0 it serves every size as it is

    Color colorMult = Color::White; // in 255ths
    Color colorAdd{0, 0, 0, 0};
    std::optional<DrawMode> drawMode; // else that of the Graphics
    TPoint offset;
    int spacing = 0; // between two characters
    int baseOrder = 0;

    int ascent = 0;
    int ascentPadding = 0;
    int height = 0; // at 0, the default height
    int defaultHeight = 0;
    int lineSpacingOffset = 0;
};

} // namespace Fw
