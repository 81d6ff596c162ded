#include "platform/CommandLine.h"

namespace Os {
namespace {

// A closing quote ends a parameter, so it must come last; the name before "=" needs no protection.
std::string Quoted(std::string_view argument)
{
    const size_t space = argument.find(' ');
    if (space == std::string_view::npos)
        return std::string(argument);
    const size_t equals = argument.find('=');
    const size_t start = equals < space ? equals + 1 : 0;
    return std::string(argument.substr(0, start)) + '"' + std::string(argument.substr(start)) + '"';
}

} // namespace

std::string JoinCommandLine(std::span<const char* const> arguments)
{
    if (arguments.empty())
        return {};

    // A quote in the program's path would turn the rest of it into parameters.
    std::string program = arguments.front();
    std::erase(program, '"');

    std::string line = '"' + program + '"';
    for (const char* argument : arguments.subspan(1))
        line += ' ' + Quoted(argument);
    return line;
}

std::string_view ParametersOf(std::string_view commandLine)
{
    const size_t pathEnd = commandLine.starts_with('"') ? commandLine.find('"', 1) : 0;
    const size_t space = commandLine.find(' ', pathEnd);
    return space == std::string_view::npos ? std::string_view() : commandLine.substr(space + 1);
}

} // namespace Os
