// Finds the texts that the game uses, in its source files, layouts and trailer files, and adds them to a kit.
#pragma once

#include <string>
#include <string_view>

class LocKit;

class LocExporter {
public:
    explicit LocExporter(LocKit& kit)
        : m_Kit(kit)
    {
    }

    // Both walk a folder with its sub-folders. They are false when one of these cannot be listed, and the export
    // must then not be saved, because the rows of that folder would be lost.
    [[nodiscard]] bool ScanSources(const std::string& folder);
    [[nodiscard]] bool ScanLayouts(const std::string& screenFolder);

    // `base` is the file's name in lower case without its extension, from which its sheets are named.
    void ScanSourceFile(const std::string& path, const std::string& base);

    // The full path of the picture of the widget `name` in the layouts below a folder of the file store, or "".
    static std::string FindItemImage(const std::string& folder, std::string_view name);

private:
    void ExportLayoutTexts(const std::string& path, const std::string& sheet);
    void ExportTrailerTexts(const std::string& path, const std::string& sheet);

    LocKit& m_Kit;
};
