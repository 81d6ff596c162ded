// Live-tweak values. A constant written as M(3), M(0.5f) or M("text") can be changed while the program runs: edit the
// source file, and a debug key reads the new value from it. Each use leaves a tagged string in the program image that
// names its file and line. Main thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Fw::ModVal {

// The value last read from the source, or `compiled` until then. The first call makes the file one to be re-read.
int Get(const char* tag, int compiled);
double Get(const char* tag, double compiled);
float Get(const char* tag, float compiled);
const char* Get(const char* tag, const char* compiled);

// Re-reads the source files. False, after a message box, when one is wrong or none has changed.
bool ReparseFiles();

// Notes the tagged strings that lie wholly inside a piece of memory. True when there is one.
bool Register(std::span<const char> memory);

// Cuts the "<counter>,<line>" off the end of a tag's text.
bool ParseLineSuffix(std::string& text, int* counter, int* line);

// The first occurrence at or after `from`, or null.
const char* FindBytesInMemory(std::string_view needle, std::span<const char> memory, const char* from);

} // namespace Fw::ModVal
