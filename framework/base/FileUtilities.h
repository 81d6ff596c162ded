// Folders and plain files, outside the file store. Paths may have backslashes and any case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Fw {

// Creates every folder along the path. Failures are ignored: the write that follows reports them.
void MkDir(std::string_view path);
// Creates the folders that a file of this path needs.
void MakeDirsForPath(std::string_view filePath);

// Deletes a folder with all that is in it, never following a link. True when everything went.
bool Deltree(std::string_view folder);

// Seconds since 1970 of the last write; 0 for a missing file.
int64_t FileGetTime(std::string_view path);

// Takes the next line off the front of `stream`, and gives its first 511 characters without the line end.
std::string ReadTextLine(std::string_view& stream);

} // namespace Fw
