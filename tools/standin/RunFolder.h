// The folder beside the program, with a ledger of the files that the generator wrote there and of the recipe that
// each came from. The ledger tells what need not be made again, what is stale, and what is somebody else's.
#pragma once

#include "tools/standin/Files.h"

#include <filesystem>
#include <optional>
#include <set>

namespace StandIn {

// Of a recipe, or of a file's bytes.
using Fingerprint = size_t;

Fingerprint FingerprintOf(std::string_view bytes);
std::string ReadWholeFile(const std::filesystem::path& path);

class RunFolder {
public:
    explicit RunFolder(std::filesystem::path folder);

    // A piece of game data that the generator did not write, or not like this.
    std::optional<std::string> FindForeignFile() const;
    bool Holds(Fingerprint recipe) const { return m_WholeRecipes.contains(recipe); }
    // Keeps the files of the `kept` recipes, writes those just made and removes all others. False when there was
    // nothing to do.
    bool Update(const std::set<Fingerprint>& kept, const std::map<Fingerprint, Files>& made);

private:
    // Both are 0 for a file that is about to change, so that a run that is cut short leaves nothing foreign.
    struct Entry {
        Fingerprint recipe = 0;
        Fingerprint content = 0;
    };

    void Remove(const std::string& path) const;
    void Write(const std::string& path, const std::string& bytes) const;
    void SaveLedger() const;

    std::filesystem::path m_Folder;
    std::map<std::string, Entry> m_Ledger;
    std::set<Fingerprint> m_WholeRecipes;
};

} // namespace StandIn
