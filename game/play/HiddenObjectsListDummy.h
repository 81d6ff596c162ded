// The objects list of a scene that wants none shown.
#pragma once

#include "game/play/HiddenObjectsListInterface.h"

// Takes every call of the list interface and does nothing with it, reporting itself empty
// throughout, so a scene can fill and update its list without anything being shown.
class THiddenObjectsListDummy final : public THiddenObjectsListInterface {
public:
    void AddItem(std::string_view, int, int, bool) override {}
    void MarkFound(std::string_view, int) override {}
    void Clear() override {}
    void Reset() override {}
    void SetBLayout(bool) override {}
    void SetNamesOnly(bool) override {}
    bool IsEmpty() const override { return true; }
    void Refresh() override {}
    void SetItemDependency(std::string_view, bool) override {}
};
