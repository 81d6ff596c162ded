// Looking up the short lists of records that hidden-object play keeps.
#pragma once

#include <string_view>

// The first record whose `key` field is `name`, or null.
template <class Records, class Field>
auto FindRecord(Records& records, Field key, std::string_view name) -> decltype(records.data())
{
    for (auto& record : records) {
        if (record.*key == name)
            return &record;
    }
    return nullptr;
}

template <class Records>
auto FindByWidget(Records& records, std::string_view widget)
{
    return FindRecord(records, &Records::value_type::widget, widget);
}

// `widget` may be a field of the record itself.
template <class Records>
void EraseByWidget(Records& records, std::string_view widget)
{
    if (const auto* record = FindByWidget(records, widget))
        records.erase(records.begin() + (record - records.data()));
}
