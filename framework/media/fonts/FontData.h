// A font description: the commands of the description language that build layers, and the layers that they built. An
// image font and all its copies share one. Mistakes in the file are shown in a pop-up, with line and command.
#pragma once

#include "framework/media/fonts/DescParser.h"
#include "framework/media/fonts/FontLayer.h"

#include <list>
#include <span>

namespace Fw {

class MediaHost;

class FontData : public DescParser {
public:
    FontData();
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;

    // False only when a font has been loaded before: IsInitialized tells how the load went.
    bool Load(MediaHost& host, std::string_view fileName);
    // The image holds the characters side by side. The widths file, a plain one, has the width of the space and the
    // ascent, then each character and its width.
    bool LoadFromImageAndWidths(Image& image, std::string_view widthsFile);

    bool IsInitialized() const { return m_bInitialized; }
    int GetDefaultPointSize() const { return m_iDefaultPointSize; }
    const std::list<FontLayer>& GetLayers() const { return m_Layers; }
    // Single-byte text goes through this before any lookup.
    uint8_t MapChar(char c) const { return m_CharMap[uint8_t(c)]; }

protected:
    bool Error(std::string_view text) override;
    bool HandleCommand(const ListDataElement& command) override;

private:
    enum class Outcome { Done, Reported, UnknownCommand, WrongCount, WrongType, SizeMismatch };
    using Parameters = std::span<const DataElement>;

    Outcome RunCommand(std::string_view name, Parameters parameters);
    Outcome Report(std::string_view text);
    FontLayer* GetLayer(const DataElement& value);
    Outcome AddLayer(std::string_view name, FontLayer layer);
    std::optional<Color> DataToColor(const DataElement& value);
    std::optional<TPoint> DataToPoint(const DataElement& value);
    std::optional<TRect> DataToRect(const DataElement& value);

    template <class Value>
    using Conversion = std::optional<std::vector<Value>> (FontData::*)(const DataElement&);
    template <class Value, class Apply>
    Outcome ForEachPair(Parameters parameters, Conversion<Value> convert, Apply apply);
    std::optional<std::vector<DataElement>> DataToItems(const DataElement& value);

    Outcome Define(Parameters parameters);
    Outcome CreateHorzSpanRectList(Parameters parameters);
    Outcome SetDefaultPointSize(Parameters parameters);
    Outcome SetCharMap(Parameters parameters);
    Outcome CreateLayer(Parameters parameters);
    Outcome CreateLayerFrom(Parameters parameters);

    // These get the parameters that follow the layer's name.
    template <int FontLayer::*field>
    Outcome SetNumber(FontLayer& layer, Parameters parameters);
    template <Color FontLayer::*field>
    Outcome SetColor(FontLayer& layer, Parameters parameters);
    template <std::vector<std::string> FontLayer::*field>
    Outcome AddTags(FontLayer& layer, Parameters parameters);
    Outcome SetPointRange(FontLayer& layer, Parameters parameters);
    Outcome SetImage(FontLayer& layer, Parameters parameters);
    Outcome SetDrawMode(FontLayer& layer, Parameters parameters);
    Outcome SetOffset(FontLayer& layer, Parameters parameters);
    Outcome SetCharWidths(FontLayer& layer, Parameters parameters);
    Outcome SetImageMap(FontLayer& layer, Parameters parameters);
    Outcome SetCharOffsets(FontLayer& layer, Parameters parameters);
    Outcome SetKerningPairs(FontLayer& layer, Parameters parameters);
    Outcome SetCharOrders(FontLayer& layer, Parameters parameters);

    bool m_bInitialized = false;
    MediaHost* m_pHost = nullptr; // null for a widths file
    std::string m_strSourceFile;
    int m_iDefaultPointSize = 0;
    std::array<uint8_t, 256> m_CharMap;
    std::list<FontLayer> m_Layers;
    std::map<std::string, FontLayer*> m_LayersByName; // in upper case
};

} // namespace Fw
