// The file store: one table of every file that the game can read, made at start-up from the group files in the base
// folder and the loose files below it. Of several files with one name the newest wins. The table is a snapshot: it
// learns of later files only through GroupStoreFileInfo. Any thread may use it; GroupFile.h reads the files.
#pragma once

#include "framework/media/files/GroupFile.h"
#include "framework/media/files/GroupFileEntry.h"

#include <string>
#include <string_view>

// Sets the base folder and builds the table, in place of any earlier one.
void GroupStoreInit(std::string_view baseFolder);
// Empties the table. Files that are open stay readable.
void GroupStoreReset();

// `index` is a result of GroupFileFind. For -1 the entry is empty, and its sound header zero.
GroupFileEntry GroupFileGetEntry(int index);

// Adds or refreshes the entry of a loose file that has just been written. Gives its index, or -1 if it cannot be read.
int GroupStoreFileInfo(std::string_view name);

// A walk over the sub-folders of a folder, as the table knows them.
struct GroupFindData {
    std::string pattern; // set by the caller: the folder, a backslash and a wildcard
    std::string name;    // the sub-folder found, in upper case
    int index = 0;       // the entry that it was found in
};

bool GroupStoreFindFirstDir(GroupFindData* find);
bool GroupStoreFindNextDir(GroupFindData* find);
