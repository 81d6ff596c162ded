/*
 * Formats printf-style text for the platform's debug or error output, and builds the date line
 * that heads reports. ReportMissing and ForgetMissing share one locked set of the lines already
 * written.
 */
#include "framework/base/Diagnostics.h"

#include "framework/base/Strings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "platform/Threads.h"

#include <set>

namespace Fw {
namespace {

Os::Lock gMissingLock;
std::set<std::string> gMissing;

} // namespace

void OutputDebug(const char* format, ...)
{
    if (!Os::HasCurrent())
        return;
    va_list arguments;
    va_start(arguments, format);
    Os::Current().GetSystem().WriteDebug(VFormat(format, arguments));
    va_end(arguments);
}

// A platform must exist by the time of the call; only OutputDebug tests for one.
void OutputError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Os::Current().GetSystem().WriteError(VFormat(format, arguments) + '\n');
    va_end(arguments);
}

void ReportMissing(std::string_view kind, std::string_view name)
{
    const std::string line = std::string("Missing ").append(kind).append(": ").append(name);
    const Os::LockGuard guard(gMissingLock);
    // The whole line is the key, so one name under two kinds is written twice.
    if (gMissing.insert(line).second)
        OutputDebug("%s\n", line.c_str());
}

void ForgetMissing()
{
    const Os::LockGuard guard(gMissingLock);
    gMissing.clear();
}

std::string DescribeNow()
{
    const Os::LocalTime now = Os::HasCurrent() ? Os::Current().GetClock().Now() : Os::LocalTime{1970, 1, 1, 4};
    // Each name takes three letters and Sunday is 0, so weekday 6 starts at offset 18, "Sat".
    // Months count from 1.
    const char* weekday = &"SunMonTueWedThuFriSat"[3 * now.weekday];
    const char* month = &"JanFebMarAprMayJunJulAugSepOctNovDec"[3 * (now.month - 1)];
    return StrFormat("%.3s %.3s%3d %02d:%02d:%02d %d\n", weekday, month, now.day, now.hour, now.minute, now.second,
                     now.year);
}

} // namespace Fw
