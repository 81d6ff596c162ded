// Text for the developer. The platform decides whether and where it shows.
#pragma once

#include <string>
#include <string_view>

namespace Fw {

[[gnu::format(printf, 1, 2)]] void OutputDebug(const char* format, ...);

// For what the player or the user of a tool must see: always reaches the error output. Adds the line feed.
[[gnu::format(printf, 1, 2)]] void OutputError(const char* format, ...);

// Writes "Missing <kind>: <name>" to the debug output, once for each name. A missing file or widget is never an
// error at run time, so this is how a mistake in the data gets noticed. Any thread may call it.
void ReportMissing(std::string_view kind, std::string_view name);
// Lets every name be reported again.
void ForgetMissing();

// For the heads of reports: "Sat Dec 26 17:43:56 2026", and a line feed.
std::string DescribeNow();

} // namespace Fw
