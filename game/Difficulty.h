// How much help the player gets. Saved games hold the numbers.
#pragma once

enum class Difficulty {
    Casual = 1,       // the tutorial, quick hints and skips, no penalty for wild clicking
    Advanced = 2,     // slower hints and skips
    Professional = 3, // no hints, skips or sparkles
};
