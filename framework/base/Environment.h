// What the framework asks about the system that it runs on, and the two folders that it works in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fw {

bool IsWin9x();
bool IsVistaOrLater();

// Where recordings, screenshots and dumps go; ends in a separator. It stays empty, and so means the working folder,
// on a system that is too old to have one.
void SetAppDataFolder(std::string_view folder);
std::string GetAppDataFolder();

// The folder of the program and its data; ends in a separator. The file store sets it when it is built.
void SetBaseFolder(std::string_view folder);
const std::string& GetBaseFolder();

// The name by which the file store knows a path: a relative path as it is, an absolute one without the base folder
// (compared without regard to case or kind of separator), and nothing for an absolute path elsewhere.
std::optional<std::string_view> StripBaseFolder(std::string_view path);

} // namespace Fw
