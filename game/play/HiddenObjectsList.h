// The names of the objects to find, one on each line of the game-menu bar.
#pragma once

#include "game/play/HiddenObjectsListInterface.h"

#include <string>
#include <vector>

class TiXmlElement;

class THiddenObjectsList final : public THiddenObjectsListInterface {
public:
    struct Item {
        std::string displayName;
        int sortOrder = 0;
        int count = 1;
        int foundCount = 0;
        bool hasDependency = false;
    };

    // An item for which there is no line is left out.
    void AddItem(std::string_view name, int sortOrder, int count, bool hasDependency) override;
    void MarkFound(std::string_view name, int foundCount) override;
    void Clear() override;
    void Reset() override { Clear(); }
    void SetBLayout(bool bLayout) override;
    void SetNamesOnly(bool namesOnly) override { m_bNamesOnly = namesOnly; }
    bool IsEmpty() const override { return m_vItems.empty(); }
    void Refresh() override;
    void SetItemDependency(std::string_view name, bool hasDependency) override;

    const std::vector<Item>& GetItems() const { return m_vItems; }

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    void DrawItem(size_t index) const;
    std::string GetLineText(const Item& item) const;

    std::vector<Item> m_vItems;
    bool m_bBLayout = true;
    bool m_bNamesOnly = false;
};
