// The "WidgetLayout" file format: one "Widget" element for each widget, holding one element for each property.
// An object of this class is one reading of a file into the layout manager.
#pragma once

#include "engine/layout/hxLayoutManager.h"

class TiXmlElement;

class hxLayoutFile {
public:
    enum class Result {
        Loaded,
        Unreadable, // nothing was touched
        Malformed,  // some widgets may have been made or changed
    };

    hxLayoutFile(hxLayoutManager& manager, std::string_view file);

    Result Load(bool applyScreenProperties);
    // Makes only the file's particle sources, named `prefix`, a count from 1, '_' and the name in the file.
    Result LoadParticleCopy(const std::string& prefix);
    // What this reading has made, and is still there.
    hxLayoutGroup GetCreatedWidgets() const;

    static bool Save(const hxLayoutManager& manager, std::string_view file);

private:
    enum class Apply { Everything, PropertiesOnly, RawDataOnly };

    template <class ReadRoot>
    Result Read(ReadRoot readRoot);
    bool ReadWidgetElement(const TiXmlElement& element, bool applyScreenProperties);
    hxWidget* Create(const TiXmlElement& element, std::string_view name, std::string_view layoutFile);
    static bool ReadState(const TiXmlElement& element, hxWidget& widget, Apply apply);
    static void WriteWidgetElement(TiXmlElement& element, hxWidget& widget);

    hxLayoutManager& m_Manager;
    std::string m_strFile;
    hxLayoutGroup m_vCreated;
};
