/*
 * Lets constants in the source be edited while the program runs. Each Get passes a tag, a piece of
 * the program image that names its source file and line, and returns the compiled value until a
 * record for that tag has been set. ReparseFiles finds the tags in memory on its first run, then
 * reads the source files again and stores the arguments it finds in the records. Tag, record and
 * source line are tied together by the State that all functions here share.
 */
#include "framework/base/ModVal.h"

#include "framework/base/FileUtilities.h"
#include "framework/base/ModValParser.h"
#include "framework/base/Strings.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ProgramImage.h"
#include "platform/System.h"

#include <array>
#include <cstring>
#include <deque>
#include <map>

namespace Fw::ModVal {
namespace {

// A tag is a state byte, which is 0 once the value has a record, that record's index, the marker and the text.
using TagHead = std::array<char, 5>;
constexpr std::string_view kMarker = "LIVEMODVAL";

struct Record {
    bool isSet = false;
    ModValParser::Value value;
};

// Where one tagged call stands: the tag's address in memory and the source line it was compiled
// from.
struct Site {
    const char* tag = nullptr;
    int line = 0;
};

struct SourceFile {
    // Set once a record was made for one of the file's tags; ReparseFiles passes over the other
    // files.
    bool isUsed = false;
    std::map<int, Site> sites; // by counter, which is the order in the file
};

struct State {
    // A deque, because growth at the end leaves references to older records valid.
    std::deque<Record> records;
    std::map<std::string, SourceFile> files;
    // The newest file time seen so far; 0 until the first ReparseFiles.
    int64_t lastCheck = 0;
};

State& GetState()
{
    static State state;
    return state;
}

// The text up to the first zero byte, if there is one before `end`.
OS_READS_PROGRAM_IMAGE std::optional<std::string> ReadText(const char* start, const char* end)
{
    std::string text;
    for (const char* p = start; p < end; ++p) {
        if (*p == '\0')
            return text;
        text.push_back(*p);
    }
    return std::nullopt;
}

// The compiler takes the tag for a constant, so it has to be read through volatile.
TagHead ReadHead(const volatile char* tag)
{
    TagHead head;
    for (char& byte : head)
        byte = *tag++;
    return head;
}

// Gives the tag's record, and makes an unset one at the first request. The index is then written
// into the tag itself, so later calls need no search by name.
Record& GetRecord(const char* tag)
{
    State& state = GetState();
    TagHead head = ReadHead(tag);
    uint32_t index = 0;
    if (head[0] == 0) {
        std::memcpy(&index, &head[1], sizeof index);
        return state.records[index];
    }

    // Skips the 5 bytes of the head and the 10 of the marker; the path, counter and line follow.
    std::string path = tag + head.size() + kMarker.size();
    ParseLineSuffix(path, nullptr, nullptr);
    state.files[path].isUsed = true;

    // Taken before emplace_back, so the old size is the index of the new record.
    index = static_cast<uint32_t>(state.records.size());
    head[0] = 0;
    std::memcpy(&head[1], &index, sizeof index);
    Os::PatchProgramImage(tag, head);
    return state.records.emplace_back();
}

// Returns false in every case, so that a caller can report and fail in one statement.
bool Complain(const char* title, std::string text, Os::BoxIcon icon = Os::BoxIcon::Error)
{
    Os::Current().GetDesktop().ShowMessageBox({title, std::move(text), icon});
    return false;
}

void ScanProgramImage()
{
    // Stops at the first segment that holds a valid tag; later ones are not searched.
    for (const std::span<const char> segment : Os::LoadedSegments()) {
        if (Register(segment))
            break;
    }
}

// Walks the calls in the source and the known sites side by side, both in file order, and pairs
// them by line number. A failure midway keeps the values stored up to then.
bool Reparse(const std::string& path, const SourceFile& file)
{
    const std::optional<std::string> source = Os::ReadFile(path);
    if (!source)
        return Complain("MODVAL ERROR!", "ERROR: Unable to open " + path + " for reparsing.");

    ModValParser parser(*source);
    auto site = file.sites.begin();
    while (const std::optional<ModValParser::Call> call = parser.NextCall()) {
        while (site != file.sites.end() && site->second.line < call->line)
            ++site;
        if (site == file.sites.end() || site->second.line != call->line)
            continue;

        const std::optional<ModValParser::Value> value = ModValParser::ParseArgument(call->argument);
        if (!value)
            return Complain("MODVAL ERROR",
                            StrFormat("ERROR in %s on line %d.  Parsing Error.", path.c_str(), call->line));
        // This also makes the record for a tag whose Get has not run yet, so its first Get already
        // returns the edited value.
        GetRecord(site->second.tag) = {true, *value};
        // Moving on lets two calls on one line take two successive sites.
        ++site;
    }
    // The loop ends both at the end of the text and at an error, so the two are told apart here.
    if (const char* what = parser.GetError())
        return Complain("MODVAL ERROR",
                        StrFormat("ERROR in %s on line %d: Error parsing %s", path.c_str(), parser.GetLine(), what));
    return true;
}

} // namespace

int Get(const char* tag, int compiled)
{
    const Record& record = GetRecord(tag);
    return record.isSet ? record.value.integer : compiled;
}

double Get(const char* tag, double compiled)
{
    // A real number that was edited to a whole one is stored as an integer.
    const Record& record = GetRecord(tag);
    // The sum works because the field that was not parsed has to be 0: an edit from 2.5 to 3 gives
    // 0 + 3.
    return record.isSet ? record.value.real + record.value.integer : compiled;
}

float Get(const char* tag, float compiled)
{
    return static_cast<float>(Get(tag, static_cast<double>(compiled)));
}

// An edited text belongs to the record, so the pointer holds only until a reparse replaces that
// value.
const char* Get(const char* tag, const char* compiled)
{
    const Record& record = GetRecord(tag);
    return record.isSet ? record.value.text.c_str() : compiled;
}

bool ReparseFiles()
{
    State& state = GetState();
    if (state.lastCheck == 0) {
        // Starting from the program's own file time makes sources saved after it count as changed.
        state.lastCheck = FileGetTime(Os::Current().GetSystem().ExecutablePath());
        ScanProgramImage();
    }

    bool changed = false;
    std::string parsed;
    for (const auto& [path, file] : state.files) {
        if (!file.isUsed)
            continue;
        if (const int64_t modified = FileGetTime(path); modified > state.lastCheck) {
            // Raising the time inside the loop can make a later file look old, but `changed` is
            // already true by then.
            state.lastCheck = modified;
            changed = true;
        }
        parsed += (parsed.empty() ? "" : "\r\n  ") + path;
        // Every used file is parsed, whatever its time; the times only decide about the warning.
        if (!Reparse(path, file))
            return false;
    }
    if (changed)
        return true;
    const std::string warning = "WARNING: No file changes detected.  Files parsed: \r\n  ";
    // This path returns false too, although the values were read and stored.
    return Complain("MODVAL WARNING!", warning + (parsed.empty() ? "none" : parsed), Os::BoxIcon::Warning);
}

bool Register(std::span<const char> memory)
{
    if (memory.size() < sizeof(TagHead))
        return false;

    bool found = false;
    const char* end = memory.data() + memory.size();
    // Starts 5 bytes in, so that the head before a hit still lies inside the memory.
    for (const char* hit = memory.data() + sizeof(TagHead); (hit = FindBytesInMemory(kMarker, memory, hit)); ++hit) {
        std::optional<std::string> text = ReadText(hit + kMarker.size(), end);
        int counter = 0;
        int line = 0;
        // A marker without a proper suffix, such as the bare literal of kMarker, is passed over.
        if (text && ParseLineSuffix(*text, &counter, &line)) {
            GetState().files[*text].sites[counter] = {hit - sizeof(TagHead), line};
            found = true;
        }
    }
    return found;
}

bool ParseLineSuffix(std::string& text, int* counter, int* line)
{
    constexpr const char* kDigits = "0123456789";
    const size_t comma = text.find_last_not_of(kDigits);
    // The test for 0 also keeps comma - 1 below from wrapping round.
    if (comma == text.npos || comma == 0 || text[comma] != ',' || comma + 1 == text.size())
        return false;
    const size_t pathEnd = text.find_last_not_of(kDigits, comma - 1);
    if (pathEnd == text.npos || pathEnd + 1 == comma)
        return false;

    if (counter)
        *counter = ParseInt(text.substr(pathEnd + 1));
    if (line)
        *line = ParseInt(text.substr(comma + 1));
    text.resize(pathEnd + 1);
    return true;
}

OS_READS_PROGRAM_IMAGE const char* FindBytesInMemory(std::string_view needle, std::span<const char> memory,
                                                     const char* from)
{
    const char* wanted = needle.data();
    const size_t length = needle.size();
    // Testing the order first keeps the difference from being negative when it is cast to size_t;
    // the length test keeps the comparison inside the memory.
    for (const char* end = memory.data() + memory.size(); from < end && size_t(end - from) >= length; ++from) {
        size_t matched = 0;
        while (matched < length && from[matched] == wanted[matched])
            ++matched;
        if (matched == length)
            return from;
    }
    return nullptr;
}

} // namespace Fw::ModVal
