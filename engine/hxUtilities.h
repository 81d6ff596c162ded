// Small functions that the engine and the game share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// The program's folder, with its trailing separator.
std::string hxGetModuleDir();

// Null for null.
std::unique_ptr<char[]> hxStrDup(const char* text);

// Case matters, and something must stand before the suffix.
bool hxStrEndsWith(std::string_view text, std::string_view suffix);

// Whether either Control key is held.
bool hxIsKeyDown();

// Curves that start and end at rest: `start` at time 0, and `start + change` at `duration`. Time is not clamped.
float hxEaseSmootherStep(float time, float start, float change, float duration);
float hxEaseSineInOut(float time, float start, float change, float duration);
float hxEaseQuintic(float time, float start, float change, float duration);

// The roots of a x^2 + b x + c. False, with the roots untouched, when there are none or `a` is all but 0.
bool hxSolveQuadratic(float a, float b, float c, float* root1, float* root2);
