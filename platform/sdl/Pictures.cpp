/*
 * Holds small pictures as text and paints them into 32-bit surfaces for the cursors and the icon.
 * MakeCursor searches the table of own cursors first and otherwise takes one of SDL's. Paint asks
 * InkAt about each pixel and its neighbours, and InkAt does the scaling and turning, so one arrow
 * serves four directions.
 */
#include "platform/sdl/Pictures.h"

#include <array>
#include <string_view>

namespace Os {
namespace {

// In cells of the art. Each becomes kScale pixels wide and high, so a picture measures 32 by 32.
constexpr int kSide = 16;
constexpr int kScale = 2;

// "#" is bone, "o" is ash and "*" is ember. A dark outline is added when the picture is painted.
using Art = std::array<std::string_view, kSide>;

// clang-format off
constexpr Art kMagnifier = {
    "................",
    "....#####.......",
    "...##...##......",
    "..#.......#.....",
    ".##.......##....",
    ".#.........#....",
    ".#.........#....",
    ".#.........#....",
    ".##.......##....",
    "..#.......#.....",
    "...##...##oo....",
    "....#####.ooo...",
    "...........ooo..",
    "............ooo.",
    ".............oo.",
    "................",
};

constexpr Art kGear = {
    "................",
    ".......##.......",
    "...#...##...#...",
    "..############..",
    "...##########...",
    "...###oooo###...",
    "...##o....o##...",
    ".####o....o####.",
    ".####o....o####.",
    "...##o....o##...",
    "...###oooo###...",
    "...##########...",
    "..############..",
    "...#...##...#...",
    ".......##.......",
    "................",
};

constexpr Art kArrowUp = {
    "................",
    ".......##.......",
    "......####......",
    ".....######.....",
    "....########....",
    "...##########...",
    "..############..",
    ".##############.",
    ".oooo######oooo.",
    ".....######.....",
    ".....######.....",
    ".....######.....",
    ".....######.....",
    ".....######.....",
    ".....oooooo.....",
    "................",
};

constexpr Art kHeadstone = {
    "................",
    "......####......",
    "....#######o....",
    "...#########o...",
    "...####**###o...",
    "...####**###o...",
    "...##******#o...",
    "...##******#o...",
    "...####**###o...",
    "...####**###o...",
    "...####**###o...",
    "...#########o...",
    "...#########o...",
    "..oooooooooooo..",
    ".oooooooooooooo.",
    "................",
};
// clang-format on

struct OwnCursor {
    CursorId id;
    const Art& art;
    int quarterTurns; // clockwise
    Point hotspot;    // after turning
};

// A hotspot is a corner between cells, so a clockwise turn takes (x, y) to (16 - y, x): the
// arrow's tip goes from (8, 1) to (15, 8), then (8, 15), then (1, 8).
constexpr OwnCursor kOwnCursors[] = {
    {CursorId::Magnifier, kMagnifier, 0, {6, 6}}, {CursorId::Gear, kGear, 0, {8, 8}},
    {CursorId::GoForward, kArrowUp, 0, {8, 1}},   {CursorId::GoRight, kArrowUp, 1, {15, 8}},
    {CursorId::GoBack, kArrowUp, 2, {8, 15}},     {CursorId::GoLeft, kArrowUp, 3, {1, 8}},
};

SDL_SystemCursor SystemCursorFor(CursorId id)
{
    switch (id) {
    case CursorId::Text: return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorId::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case CursorId::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorId::MoveAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorId::Forbidden: return SDL_SYSTEM_CURSOR_NO;
    case CursorId::Hand: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// Of a pixel of the scaled picture; 0 where nothing is drawn.
uint32_t InkAt(const Art& art, int quarterTurns, Point pixel)
{
    constexpr int kLast = kSide * kScale - 1;
    // Paint asks for neighbours beyond the border, which count as empty.
    if (pixel.x < 0 || pixel.x > kLast || pixel.y < 0 || pixel.y > kLast)
        return 0;
    // Goes from the turned picture back to the art. After one turn, pixel (31, 16) at the right
    // edge reads (16, 0) at the top, which makes the turn clockwise.
    for (int turn = 0; turn < quarterTurns; ++turn)
        pixel = {pixel.y, kLast - pixel.x};
    switch (art[pixel.y / kScale][pixel.x / kScale]) {
    case '#': return 0xFFE8E0CC;
    case 'o': return 0xFF8A8478;
    case '*': return 0xFFA8321E;
    default: return 0;
    }
}

// Returns null when SDL cannot make the surface, as the loop then never runs. Rows are stepped by
// the pitch in bytes, which may exceed the width times 4.
SdlPointer<SDL_Surface> Paint(const Art& art, int quarterTurns)
{
    constexpr uint32_t kOutline = 0xFF14100C;
    SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSide * kScale, kSide * kScale, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto ink = [&](int x, int y) { return InkAt(art, quarterTurns, {x, y}); };
    for (int y = 0; surface && y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(surface->pixels) + ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Only the four direct neighbours count, so the outline is one pixel thick, half a
            // cell. The art keeps its outermost cells empty to leave room for it.
            const bool besideInk = ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1);
            row[x] = ink(x, y) ? ink(x, y) : besideInk ? kOutline : 0;
        }
    }
    return surface;
}

} // namespace

SdlPointer<SDL_Cursor> MakeCursor(CursorId id)
{
    for (const auto& [ownId, art, quarterTurns, hotspot] : kOwnCursors) {
        if (ownId == id) {
            // The painted surface is freed at the end of this statement; the cursor does not need
            // it afterwards. The hotspot is scaled like the picture, so (6, 6) becomes (12, 12).
            return SdlPointer<SDL_Cursor>(
                SDL_CreateColorCursor(Paint(art, quarterTurns).get(), hotspot.x * kScale, hotspot.y * kScale));
        }
    }
    return SdlPointer<SDL_Cursor>(SDL_CreateSystemCursor(SystemCursorFor(id)));
}

SdlPointer<SDL_Surface> MakeIcon(IconId id)
{
    return id == IconId::Game ? Paint(kHeadstone, 0) : nullptr;
}

} // namespace Os
