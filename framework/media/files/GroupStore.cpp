/*
 * Builds one table of the readable files and answers lookups from it. At start-up the loose files
 * and the members of the group files go into one list, which is sorted, cut to one entry a name
 * and given its sound headers; only then does it replace the old table. A lookup turns a name into
 * an index and the index into a slot. The lock is held for one call at a time, so an index holds
 * only until the table is replaced.
 */
#include "framework/media/files/GroupStore.h"

#include "framework/base/CodePages.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupFormat.h"
#include "framework/media/files/LooseFiles.h"
#include "framework/media/files/SoundListCache.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Threads.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr const char* kSoundListName = "cache\\sndlist.dat";

struct Slot {
    GroupFileEntry entry;
    std::weak_ptr<const Os::InputFile> handle; // open for as long as some record uses it
};

// Entries are replaced but never removed, so an index stays good for the life of a table. A
// pointer from At does not: Put may move the slots, so use it only under the lock.
class Table {
public:
    int Find(std::string_view name) const
    {
        const auto found = m_Indices.find(Fw::StringToUpper(name));
        return found == m_Indices.end() ? -1 : found->second;
    }

    Slot* At(int index) { return index >= 0 && size_t(index) < m_vSlots.size() ? &m_vSlots[index] : nullptr; }

    // Takes the place of an entry of the same name.
    int Put(GroupFileEntry entry)
    {
        // A known name keeps its index and a new one gets the next. With 3 slots, a new name gets
        // index 3, the map then holds 4 names, and the resize adds the slot.
        const int index = m_Indices.try_emplace(entry.name, int(m_vSlots.size())).first->second;
        m_vSlots.resize(m_Indices.size());
        // This also clears the handle: the next open goes to the new path, while files already
        // open keep the old one.
        m_vSlots[index] = {std::move(entry)};
        return index;
    }

private:
    std::vector<Slot> m_vSlots; // sorted by name, but for those added after start-up
    std::unordered_map<std::string, int> m_Indices;
};

Os::Lock gLock;
Table gTable;

void Install(Table table)
{
    const Os::LockGuard guard(gLock);
    gTable = std::move(table);
}

void WarnOfForeignName(const std::string& folder, const std::string& name)
{
    if (std::none_of(name.begin(), name.end(), [](char c) { return uint8_t(c) >= 0x80; }))
        return;
    const std::string text = Fw::StrFormat("Incorrect filename <%s%s>! Please, remove this file, it contains "
                                           "non-english symbols and may cause the problems",
                                           folder.c_str(), name.c_str());
    Os::Current().GetDesktop().ShowMessageBox(
        {.title = "Error", .text = Fw::IsValidUtf8(text) ? text : hxWideToUtf8(hxAnsiToWide(text))});
}

void AddGroupMembers(std::vector<GroupFileEntry>& entries)
{
    // Members count from group 1 up, because GroupFileOpen takes 0 for a loose file.
    int number = 0;
    for (const GroupFileEntry& groupFile : GroupStoreCollectFiles("*.grp", false)) {
        ++number;
        for (GroupFileEntry& member : GroupStoreReadGroup(Os::InputFile(groupFile.path))) {
            member.path = groupFile.path;
            member.group = number;
            entries.push_back(std::move(member));
        }
    }
}

// Needs the order of SortEntries: std::unique keeps the first of each run of equal names, which is
// the newest. Of the times 30 and 20, 30 stays.
void KeepNewestOfEachName(std::vector<GroupFileEntry>& entries)
{
    const auto sameName = [](const GroupFileEntry& a, const GroupFileEntry& b) { return a.name == b.name; };
    entries.erase(std::unique(entries.begin(), entries.end(), sameName), entries.end());
}

// Wants one entry a name, as the cache does: two with different times would push each other out
// and be read again at every start.
void FillSoundHeaders(std::vector<GroupFileEntry>& entries)
{
    const std::string path = Fw::GetBaseFolder() + kSoundListName;
    SoundListCache cache(Os::ReadFileBytes(path).value_or(std::vector<uint8_t>()));
    for (GroupFileEntry& entry : entries) {
        if (Fw::Contains(entry.name, ".WAV") || Fw::Contains(entry.name, ".OGG"))
            entry.wavHeader = cache.GetHeader(entry);
    }
    // Without the folder this fails, and the next start reads the headers again.
    if (cache.HasChanged())
        Os::WriteFile(path, cache.ToBytes());
}

// The folder directly below `prefix` that holds the file, if there is one.
std::optional<std::string_view> SubFolderOf(std::string_view name, std::string_view prefix)
{
    const size_t end = name.find('\\', prefix.size());
    if (end == name.npos || !Fw::StartsWithNoCase(name, prefix))
        return std::nullopt;
    return name.substr(prefix.size(), end - prefix.size());
}

// Files below one folder are neighbours in the sorted part of the table, so comparing with the
// last name found is enough to skip repeats. Entries added after start-up stand at the end and can
// bring up a folder again.
bool FindDirFrom(int firstIndex, GroupFindData& find)
{
    const std::string_view pattern = find.pattern;
    const std::string_view prefix = pattern.substr(0, pattern.rfind('\\') + 1);
    const Os::LockGuard guard(gLock);
    for (find.index = firstIndex; const Slot* slot = gTable.At(find.index); ++find.index) {
        const auto folder = SubFolderOf(slot->entry.name, prefix);
        if (folder && *folder != find.name && Fw::WildcardMatch(pattern.substr(prefix.size()), *folder)) {
            find.name = *folder;
            return true;
        }
    }
    return false;
}

} // namespace

void GroupStoreInit(std::string_view baseFolder)
{
    Fw::SetBaseFolder(baseFolder);

    // Loose files go first, so that they win when the time stamps are equal.
    std::vector<GroupFileEntry> entries = GroupStoreCollectFiles("*.*", true, WarnOfForeignName);
    AddGroupMembers(entries);
    SortEntries(entries);
    for (const GroupFileEntry& entry : entries)
        Fw::OutputDebug(". %s\n", entry.name.c_str());
    KeepNewestOfEachName(entries);
    FillSoundHeaders(entries);

    Table table;
    for (GroupFileEntry& entry : entries)
        table.Put(std::move(entry));
    Install(std::move(table));
}

void GroupStoreReset()
{
    Install({});
}

int GroupFileFind(std::string_view name)
{
    const Os::LockGuard guard(gLock);
    return gTable.Find(name);
}

GroupFileEntry GroupFileGetEntry(int index)
{
    const Os::LockGuard guard(gLock);
    const Slot* slot = gTable.At(index);
    return slot ? slot->entry : GroupFileEntry();
}

std::unique_ptr<GroupFile> GroupFileOpen(std::string_view name)
{
    const Os::LockGuard guard(gLock);
    Slot* slot = gTable.At(gTable.Find(name));
    if (!slot)
        return nullptr;

    std::shared_ptr<const Os::InputFile> handle = slot->handle.lock();
    if (!handle)
        slot->handle = handle = std::make_shared<Os::InputFile>(slot->entry.path);
    // A handle that failed to open dies on return, so the next call tries again.
    if (!*handle)
        return nullptr;
    // A loose file may have been edited since start-up, and must not be cut to its old length.
    const uint32_t size = slot->entry.group == 0 ? uint32_t(handle->Size()) : slot->entry.size;
    return std::make_unique<GroupFile>(GroupFile{std::move(handle), slot->entry.offset, size});
}

// Times are not compared here, so the file also displaces a group member of the same name.
int GroupStoreFileInfo(std::string_view name)
{
    GroupFileEntry entry{.name = ToStoreName(name), .path = Os::ResolvePath(Fw::GetBaseFolder() + std::string(name))};
    const Os::InputFile file(entry.path);
    if (!file)
        return -1;
    entry.size = uint32_t(file.Size());
    entry.time = ToStoreTime(file.Modified());
    // Needs the size set above, as ReadWavHeader stays within it. Other files keep the header that
    // the table has for them.
    entry.wavHeader = Fw::Contains(entry.name, ".WAV") ? ReadWavHeader(entry)
                                                       : GroupFileGetEntry(GroupFileFind(entry.name)).wavHeader;
    const Os::LockGuard guard(gLock);
    return gTable.Put(std::move(entry));
}

bool GroupStoreFindFirstDir(GroupFindData* find)
{
    // Otherwise a first folder equal to the last result of an earlier walk would pass for a
    // repeat.
    find->name.clear();
    return FindDirFrom(0, *find);
}

bool GroupStoreFindNextDir(GroupFindData* find)
{
    return FindDirFrom(find->index + 1, *find);
}
