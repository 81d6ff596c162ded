// The shapes of the game's cursor. Saved games hold the numbers.
#pragma once

enum class CursorKind {
    None = 0,
    Arrow = 1,
    Action = 2,
    ScrollLeft = 3,
    ScrollRight = 4,
    GoBack = 5,
    GoForward = 6,
    GoLeft = 7,
    GoRight = 8,
    GoForwardRight = 9,
    GoForwardLeft = 10,
    GoBackRight = 11,
    GoBackLeft = 12,
    Zoom = 13,
    Hand = 14,
};
