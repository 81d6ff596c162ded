// The coffins of the crypt: fourteen on a board of six by six cells, each sliding along its own row or column and
// never through another. The key coffin lies in the third row and leaves the board over its right edge. Each coffin's
// head cell is a spring: its target is where the coffin lies, its value where it is drawn.
#pragma once

#include "framework/base/hxDampedValue.h"

#include <array>
#include <string_view>
#include <utility>

class CoffinBoard {
public:
    static constexpr int kSize = 6;
    static constexpr int kKeyCoffin = 1;
    static constexpr int kCount = 14;    // numbered from 1
    static constexpr float kOut = kSize; // the key coffin's head column once it has left

    struct Coffin {
        Coffin(int column, int row, bool horizontal, int length, std::string_view name);

        hxDampedValue x; // the head cell, its leftmost or topmost
        hxDampedValue y;
        bool horizontal;
        int length;
        std::string_view name;
    };

    CoffinBoard();

    Coffin& operator[](int index) { return m_Coffins.at(size_t(index - 1)); }
    const Coffin& operator[](int index) const { return m_Coffins.at(size_t(index - 1)); }
    // 0 for none.
    int Find(std::string_view name) const;

    bool CanPlace(int index, int column, int row) const;
    // The head cells along its axis that the coffin can reach from where it lies.
    std::pair<int, int> GetRange(int index) const;
    // Moves its target along its axis by that many cells, as far as the others let it.
    void Slide(int index, float cells);
    // Its target goes to the nearest cell.
    void Drop(int index);
    bool IsKeyOut() const { return (*this)[kKeyCoffin].x.GetTarget() == kOut; }
    // The key coffin stands off the board at once, whatever lies in its way.
    void DriveKeyOut();
    void Advance(float seconds);

    // A saved arrangement of head cells, or nothing if it is not one that play can reach: each coffin on its own row or
    // column, within the board, with no two covering one cell. The board keeps its arrangement then.
    using Places = std::array<std::pair<int, int>, kCount>;
    Places GetPlaces() const;
    bool Arrange(const Places& places);

private:
    std::array<Coffin, kCount> m_Coffins;
};
