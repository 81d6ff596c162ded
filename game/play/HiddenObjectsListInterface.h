// A display of what is still to be found, which the scene keeps up to date.
#pragma once

#include <string_view>

class THiddenObjectsListInterface {
public:
    virtual ~THiddenObjectsListInterface() = default;

    virtual void AddItem(std::string_view name, int sortOrder, int count, bool hasDependency) = 0;
    virtual void MarkFound(std::string_view name, int foundCount) = 0;
    // Blanks the lines of the bar.
    virtual void Clear() = 0;
    // Makes ready for a new fill.
    virtual void Reset() = 0;
    // The B layout has nine lines instead of twelve.
    virtual void SetBLayout(bool bLayout) = 0;
    // Leaves out the counts of objects with several instances.
    virtual void SetNamesOnly(bool namesOnly) = 0;
    virtual bool IsEmpty() const = 0;
    virtual void Refresh() = 0;
    // Shows at the next Refresh.
    virtual void SetItemDependency(std::string_view name, bool hasDependency) = 0;
};
