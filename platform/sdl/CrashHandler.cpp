/*
 * Installs one handler for the signals listed below, which writes a line and a backtrace to the
 * error output and then lets the signal kill the process. Everything that the handler needs is
 * prepared beforehand, because little may be done once the process has crashed.
 */
#include "platform/sdl/CrashHandler.h"

#include <csignal>
#include <execinfo.h>
#include <iterator>
#include <string_view>
#include <unistd.h>

namespace Os {
namespace {

struct FatalSignal {
    int number;
    std::string_view report;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "Crashed: segmentation fault\n"},
    {SIGBUS, "Crashed: bus error\n"},
    {SIGILL, "Crashed: illegal instruction\n"},
    {SIGFPE, "Crashed: arithmetic error\n"},
    {SIGABRT, "Crashed: aborted\n"},
};

void OnFatalSignal(int number)
{
    for (const FatalSignal& fatal : kFatalSignals) {
        // Without an error output that takes the report, the backtrace is not tried either.
        if (fatal.number == number && write(STDERR_FILENO, fatal.report.data(), fatal.report.size()) > 0) {
            void* frames[64];
            backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
        }
    }
    // The signal is blocked while its handler runs, so this one stays pending until the return.
    // SA_RESETHAND has restored the default action by then, which ends the process.
    raise(number);
}

// The ordinary stack is of no use when overflowing it was the crash.
void ProvideSignalStack()
{
    static char memory[64 * 1024];
    stack_t stack{};
    // A signal stack that is already in place is kept.
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = memory, .ss_flags = 0, .ss_size = sizeof memory};
        sigaltstack(&stack, nullptr);
    }
}

} // namespace

void InstallBacktraceOnCrash()
{
    // The first backtrace loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    ProvideSignalStack();

    for (const FatalSignal& fatal : kFatalSignals) {
        struct sigaction action = {};
        if (sigaction(fatal.number, nullptr, &action) != 0 || action.sa_handler != SIG_DFL)
            continue;
        action.sa_handler = OnFatalSignal;
        // SA_ONSTACK makes the handler use the alternate stack; without it a stack overflow could
        // not be reported.
        action.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigaction(fatal.number, &action, nullptr);
    }
}

} // namespace Os
