/*
 * Walks folders on disk and turns each matching file into an entry with its store name, path, size
 * and time. The entries come in the order of the walk; callers that need the newest of each name
 * first must sort them with SortEntries.
 */
#include "framework/media/files/LooseFiles.h"

#include "framework/base/Environment.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "platform/Files.h"

#include <algorithm>
#include <tuple>

namespace {

struct Search {
    // `folder` is relative to the base folder, and empty or ending in a separator. A link to a folder is followed,
    // but no further link behind it, so a circle of links ends.
    void Scan(const std::string& folder, bool behindLink)
    {
        const std::string folderOnDisk = Os::ResolvePath(Fw::GetBaseFolder() + folder);
        for (const Os::FileInfo& item : Os::ListFolder(folderOnDisk)) {
            if (observer)
                observer(folderOnDisk, item.name);
            if (item.isFolder) {
                // If DATA\LOOP links back to DATA, its files are listed once more as DATA\LOOP\X,
                // but the LOOP found in there is not entered.
                if (recursive && !item.name.starts_with('.') && !(behindLink && item.isLink))
                    Scan(folder + item.name + '\\', behindLink || item.isLink);
            } else if (Os::MatchesPattern(wildcard, item.name)) {
                files.push_back({.name = ToStoreName(folder + item.name),
                                 .path = folderOnDisk + item.name,
                                 .size = uint32_t(item.size),
                                 .time = ToStoreTime(item.modified)});
            }
        }
    }

    std::string_view wildcard;
    bool recursive;
    const NameObserver& observer;
    std::vector<GroupFileEntry> files;
};

} // namespace

std::vector<GroupFileEntry> GroupStoreCollectFiles(std::string_view pattern, bool recursive,
                                                   const NameObserver& observer)
{
    Search search{Fw::GetFileNameWithExtension(pattern), recursive, observer};
    // For "screen\*.*" the wildcard is the last 3 characters, which leaves "screen\" as the folder
    // to start in.
    pattern.remove_suffix(search.wildcard.size());
    search.Scan(std::string(pattern), false);
    return std::move(search.files);
}

std::string ToStoreName(std::string_view path)
{
    std::string name = Fw::StringToUpper(path);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

void SortEntries(std::vector<GroupFileEntry>& entries)
{
    // The times are swapped between the two sides, so that later ones come first: 20 before 10.
    // Being stable, the sort keeps equal names with equal times in the order they were collected.
    std::stable_sort(entries.begin(), entries.end(), [](const GroupFileEntry& a, const GroupFileEntry& b) {
        return std::tie(a.name, b.time) < std::tie(b.name, a.time);
    });
}
