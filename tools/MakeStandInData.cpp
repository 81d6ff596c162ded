// make_stand_in_data <descriptions> <run folder> [<program>]
// Generates the stand-in data, and has the program collect its texts into "loc.xml".

#include "tools/standin/Generator.h"
#include "tools/standin/RunFolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace {

namespace fs = std::filesystem;

// Waits for the program to finish, so the export is complete on return. Any status but zero counts
// as a failure, which includes death by a signal. The strings are local copies because the
// argument array needs writable characters.
void ExportTexts(std::string program)
{
    std::string option = "-export";
    char* const arguments[] = {program.data(), option.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0
        || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(program + " -export failed");
}

void Run(const std::string& descriptions, const fs::path& runFolder, const char* program)
{
    // The tool's own bytes serve as the version, so a rebuilt tool makes all the data again.
    const std::string version = std::to_string(StandIn::FingerprintOf(StandIn::ReadWholeFile("/proc/self/exe")));
    const StandIn::Outcome outcome = StandIn::Generate(descriptions, runFolder, version);
    if (outcome.foreignFile) {
        std::cout << runFolder / *outcome.foreignFile
                  << " is not stand-in data, so its folder is left as it is. Delete " << runFolder
                  << " to have the stand-in data back.\n";
        return;
    }
    const fs::path workbook = runFolder / "loc.xml";
    // The workbook's existence is checked before its time, as last_write_time() throws for a
    // missing file. A program newer than the workbook may hold other texts, so it exports again
    // even if the data is unchanged.
    if (program
        && (outcome.changed || !fs::exists(workbook) || fs::last_write_time(workbook) < fs::last_write_time(program)))
        ExportTexts(program);
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3 && count != 4) {
        std::cerr << "Usage: make_stand_in_data <descriptions> <run folder> [<program>]\n";
        return 2;
    }
    try {
        // Without a program, arguments[3] is the null pointer that ends the argument list, and
        // Run() skips the export.
        Run(arguments[1], arguments[2], arguments[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
