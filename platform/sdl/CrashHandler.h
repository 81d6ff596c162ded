// The last words of a crashing process.
#pragma once

namespace Os {

// A fatal signal then writes a backtrace to the error output and takes its usual course. Signals that
// already have a handler, such as a sanitizer's, are left to it.
void InstallBacktraceOnCrash();

} // namespace Os
