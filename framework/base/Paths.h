// Taking paths apart and putting them together. Both '\' and '/' separate; nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace Fw {

constexpr bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Begins with '/' or with a drive.
bool IsAbsolutePath(std::string_view path);

// `path` resolved against `folder`, with its leading "." and ".." worked off and one kind of separator throughout.
std::string GetFullPath(std::string_view path, std::string_view folder);

// What stands before the last separator.
std::string GetFileDir(std::string_view path);
// What stands after the last separator, without its extension.
std::string GetFileName(std::string_view path);
// What stands after the last separator.
std::string_view GetFileNameWithExtension(std::string_view path);

std::string RemoveTrailingSlash(std::string_view path);
std::string AddTrailingSlash(std::string_view path);

// Case-sensitive, with '?' and a '*' that neither backtracks nor crosses a '\'. It succeeds as soon as either text
// runs out, which is what lets "*.*" match a name without a dot.
bool WildcardMatch(std::string_view pattern, std::string_view name);

} // namespace Fw
