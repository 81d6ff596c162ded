/*
 * Keeps a folder of generated files in step with their recipes by means of a ledger that lists,
 * per file, the recipe and a fingerprint of the content. The constructor reads it and finds which
 * recipes still have all their files, FindForeignFile looks for files that the ledger does not
 * account for, and Update replaces what has changed. Update saves the ledger both before and after
 * it touches the files.
 */
#include "tools/standin/RunFolder.h"

#include <fstream>
#include <sstream>

namespace StandIn {

namespace fs = std::filesystem;

namespace {

const std::string kLedger = ".stand-in";
const std::set<std::string> kDataFolders{"screen", "fonts", "sounds", "music"};

} // namespace

Fingerprint FingerprintOf(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

RunFolder::RunFolder(fs::path folder)
    : m_Folder(std::move(folder))
{
    fs::create_directories(m_Folder);
    std::ifstream ledger(m_Folder / kLedger);
    Entry entry;
    for (std::string path; ledger >> entry.recipe >> entry.content >> std::quoted(path);) {
        m_Ledger[path] = entry;
        m_WholeRecipes.insert(entry.recipe);
    }
    // Needs the whole ledger read first, as one missing file is enough to strike out a recipe with
    // several.
    for (const auto& [path, listed] : m_Ledger) {
        if (!fs::exists(m_Folder / path))
            m_WholeRecipes.erase(listed.recipe);
    }
}

std::optional<std::string> RunFolder::FindForeignFile() const
{
    if (m_Ledger.empty() && fs::exists(m_Folder / "loc.xml"))
        return "loc.xml";
    for (const fs::directory_entry& top : fs::directory_iterator(m_Folder)) {
        if (!kDataFolders.contains(FilePath(top.path().filename())))
            continue;
        if (top.is_symlink() || !top.is_directory())
            return top.path().filename();
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(top)) {
            if (file.is_directory() && !file.is_symlink())
                continue;
            const std::string path = file.path().lexically_relative(m_Folder);
            const auto listed = m_Ledger.find(path);
            if (listed == m_Ledger.end())
                return path;
            // A content of 0 marks a file that Update was about to change, so whatever it holds is
            // accepted.
            if (listed->second.content != 0 && listed->second.content != FingerprintOf(ReadWholeFile(file)))
                return path;
        }
    }
    return std::nullopt;
}

bool RunFolder::Update(const std::set<Fingerprint>& kept, const std::map<Fingerprint, Files>& made)
{
    std::set<std::string> changing;
    for (const auto& [path, entry] : m_Ledger) {
        if (!kept.contains(entry.recipe))
            changing.insert(path);
    }
    for (const auto& [recipe, files] : made) {
        for (const auto& [path, bytes] : files)
            changing.insert(path);
    }
    if (changing.empty())
        return false;

    // Blank entries are saved before the first file is touched. If the run stops half way, the
    // next one still knows these paths as its own.
    for (const std::string& path : changing)
        m_Ledger[path] = {};
    SaveLedger();

    for (const std::string& path : changing) {
        Remove(path);
        m_Ledger.erase(path);
    }
    for (const auto& [recipe, files] : made) {
        for (const auto& [path, bytes] : files) {
            Write(path, bytes);
            m_Ledger[path] = {recipe, FingerprintOf(bytes)};
        }
    }
    SaveLedger();
    return true;
}

// With the folders that it leaves empty.
void RunFolder::Remove(const std::string& path) const
{
    std::error_code notEmpty;
    // For `screen/a/b.png` it tries the file, then `screen/a`, then `screen`. It stops at a folder
    // that is not empty, since remove fails there, and before m_Folder itself, where the relative
    // path runs out.
    for (fs::path part = path; !part.empty() && fs::remove(m_Folder / part, notEmpty);)
        part = part.parent_path();
}

void RunFolder::Write(const std::string& path, const std::string& bytes) const
{
    const fs::path whole = m_Folder / path;
    fs::create_directories(whole.parent_path());
    if (!(std::ofstream(whole, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + whole.string());
}

void RunFolder::SaveLedger() const
{
    std::ostringstream ledger;
    for (const auto& [path, entry] : m_Ledger)
        ledger << entry.recipe << ' ' << entry.content << ' ' << std::quoted(path) << '\n';
    // The new ledger is written beside the old one and then takes its name, so a run that stops
    // while writing leaves the old one readable.
    Write(kLedger + ".new", ledger.str());
    fs::rename(m_Folder / (kLedger + ".new"), m_Folder / kLedger);
}

} // namespace StandIn
