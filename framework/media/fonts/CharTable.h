// One value for each character code. Single-byte codes are always there; 16-bit codes come in pages of 256, which
// are made when first written to.
#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace Fw {

template <class T>
struct CharTable {
    static constexpr int kPageSize = 256;
    using Page = std::array<T, kPageSize>;

    T& operator[](char16_t code) { return code < kPageSize ? narrow[code] : wide[code / kPageSize][code % kPageSize]; }

    // Null when the code's page does not exist.
    const T* Find(char16_t code) const
    {
        if (code < kPageSize)
            return &narrow[code];
        const auto page = wide.find(code / kPageSize);
        return page == wide.end() ? nullptr : &page->second[code % kPageSize];
    }

    // Calls visit(code, value) in the order of the codes.
    void ForEach(auto visit) const
    {
        const auto visitPage = [&](int high, const Page& page) {
            for (int low = 0; low < kPageSize; ++low)
                visit(char16_t(high * kPageSize + low), page[low]);
        };
        visitPage(0, narrow);
        for (const auto& [high, page] : wide)
            visitPage(high, page);
    }

    Page narrow{};
    std::map<int, Page> wide; // by high byte
};

} // namespace Fw
