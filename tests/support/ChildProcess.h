// Another program, started by a test with the test's own environment.
#pragma once

#include "tests/support/TempFolder.h"

#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace Testing {

// It is stopped with this object, and dies with the test should that crash. Times are real milliseconds.
class ChildProcess {
public:
    static constexpr int kPatience = 30'000;

    // A program named without a slash is looked for along PATH; one that cannot be started exits with 127.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return m_iId; }
    void Signal(int number);

    // The exit code, or 128 plus the signal that ended it. Nothing if it still runs when the time is up.
    std::optional<int> Wait(int timeout = kPatience);

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder m_Logs;
    pid_t m_iId = 0;
    std::optional<int> m_ExitCode;
};

// Tests the condition every few real milliseconds. False when the time ran out first.
bool Eventually(const std::function<bool()>& condition, int timeout = ChildProcess::kPatience);

} // namespace Testing
