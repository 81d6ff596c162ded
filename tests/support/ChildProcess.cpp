/*
 * Runs a program in a forked child whose two output streams go to files in a temporary folder, and
 * follows it until it has been reaped. Wait stores the exit code when waitpid first reports the
 * end. From then on that code keeps Signal and Wait away from the process id, which the system may
 * have given to another process.
 */
#include "tests/support/ChildProcess.h"

#include "platform/Files.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Testing {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    // Opened before the fork so that the child inherits both. The copies that dup2 makes lack
    // O_CLOEXEC and outlive execvp, while these originals close there.
    const Os::Descriptor output(open(m_Logs.Write("output", "").c_str(), O_WRONLY | O_CLOEXEC));
    const Os::Descriptor errors(open(m_Logs.Write("errors", "").c_str(), O_WRONLY | O_CLOEXEC));

    m_iId = fork();
    if (m_iId < 0)
        throw std::runtime_error("Cannot start " + arguments.front());
    if (m_iId == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output.Get(), STDOUT_FILENO);
        dup2(errors.Get(), STDERR_FILENO);
        execvp(pointers.front(), pointers.data());
        // Unlike exit, this runs no exit handlers and flushes no stdio buffers that were copied
        // from the test.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    constexpr int kGrace = 3000;
    Signal(SIGTERM);
    // Gives the program 3 seconds to end by itself. The second Wait reaps it after SIGKILL.
    if (!Wait(kGrace)) {
        Signal(SIGKILL);
        Wait();
    }
}

void ChildProcess::Signal(int number)
{
    if (!m_ExitCode)
        kill(m_iId, number);
}

std::optional<int> ChildProcess::Wait(int timeout)
{
    const auto hasEnded = [this] {
        // An exit with 3 is stored as 3, an end by SIGKILL (9) as 128 + 9 = 137.
        if (int status = 0; !m_ExitCode && waitpid(m_iId, &status, WNOHANG) == m_iId)
            m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_ExitCode.has_value();
    };
    Eventually(hasEnded, timeout);
    return m_ExitCode;
}

std::string ChildProcess::Output() const
{
    return Os::ReadFile(m_Logs.Path("output")).value_or("");
}

std::string ChildProcess::Errors() const
{
    return Os::ReadFile(m_Logs.Path("errors")).value_or("");
}

bool Eventually(const std::function<bool()>& condition, int timeout)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(timeout);
    // The condition comes before the deadline, so a timeout of 0 still tests it once.
    while (!condition()) {
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

} // namespace Testing
