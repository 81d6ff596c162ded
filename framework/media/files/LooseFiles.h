// Finding the plain files below the base folder, for the store and for the packers.
#pragma once

#include "framework/media/files/GroupFileEntry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Is told every name in every folder that is searched, whether it matches or not.
using NameObserver = std::function<void(const std::string& folder, const std::string& name)>;

// The files that match `pattern`: a folder relative to the base folder, then a wildcard. `recursive` adds the matches
// in all its sub-folders, but for those whose name begins with a dot.
std::vector<GroupFileEntry> GroupStoreCollectFiles(std::string_view pattern, bool recursive,
                                                   const NameObserver& observer = {});

// A relative path as the store spells it: in upper case, with backslashes.
std::string ToStoreName(std::string_view path);

// The order of the store's table and of a group file: by name, and the newest of one name first.
void SortEntries(std::vector<GroupFileEntry>& entries);
