// The objects list of a scene that shows pictures instead of names. The pictures are widgets of that scene; they fade
// in one after another, and each goes when its object is found.
#pragma once

#include "game/play/HiddenObjectsListInterface.h"

#include <string>
#include <vector>

class TiXmlElement;

class THiddenObjectsListPic final : public THiddenObjectsListInterface {
public:
    // Comes before the list is filled. A name that has an entry keeps it.
    void AddPicture(std::string_view pictureWidget, std::string_view name, int count = 1);
    // Hides the list and forgets its entries.
    void RemoveAll();

    // Shows the list.
    void AddItem(std::string_view name, int sortOrder, int count, bool hasDependency) override;
    void MarkFound(std::string_view name, int foundCount) override;
    // Hides the list, but keeps the pictures for the fill that follows.
    void Reset() override;
    bool IsEmpty() const override { return !m_bListVisible; }
    void Refresh() override;
    void Clear() override {}
    void SetBLayout(bool) override {}
    void SetNamesOnly(bool) override {}
    void SetItemDependency(std::string_view, bool) override {}

    void WriteState(TiXmlElement& parent) const;
    void ReadState(const TiXmlElement& parent);

private:
    struct Entry {
        std::string name;
        std::string picture;
        int count = 1;
        int foundCount = 0;
        int leadingFrames = 0; // how long it waits for the pictures before it
    };

    static void FadeIn(const Entry& entry, int firstFrame);
    Entry& FindOrAdd(std::string_view name, std::string_view picture, int count);
    void ReadEntry(const TiXmlElement& element);

    std::vector<Entry> m_vEntries;
    bool m_bListVisible = false;
    float m_fAnimationEndTime = 0; // when the last picture will have appeared
};
