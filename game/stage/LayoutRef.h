// A layout, known by its file alone, so it can be a constant. The file's spelling is its identity, case included.
// While the layout is not loaded, changes to it do nothing.
#pragma once

#include <string_view>
#include <vector>

class hxWidget;

class TLayoutRef {
public:
    // Above the scene and its close-ups, and never zoomed.
    static constexpr int kOverlayLayer = 12;

    // It only views the text.
    constexpr explicit TLayoutRef(std::string_view file)
        : m_strFile(file)
    {
    }

    constexpr std::string_view GetFile() const { return m_strFile; }

    // With its properties of the "Screen" widget.
    bool Load() const;
    // Without them, and on the overlay layer.
    bool LoadOverlay() const;
    void Unload() const;
    bool IsLoaded() const;

    void Set(std::string_view property, std::string_view text) const;
    void Show(bool shown = true) const { Set("Visible", shown ? "1" : "0"); }
    void Hide() const { Show(false); }
    void SetLayer(int layer) const;
    std::vector<hxWidget*> GetWidgets() const;

private:
    std::string_view m_strFile;
};
