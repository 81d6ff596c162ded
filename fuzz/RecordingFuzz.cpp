// Reads any bytes as a recording. What could be read must survive being written and read again.
#include "framework/app/demo/DemoFile.h"
#include "framework/app/demo/DemoReader.h"
#include "framework/app/demo/DemoWriter.h"

#include <cstdlib>

namespace {

using Type = Fw::DemoRecord::Type;

struct TimedRecord {
    int update;
    Fw::DemoRecord record;

    bool operator==(const TimedRecord&) const = default;
};

// Without those that the writer adds, drops or narrows of its own accord.
std::vector<TimedRecord> ReadExactRecords(std::span<const uint8_t> stream)
{
    std::vector<TimedRecord> records;
    for (Fw::DemoReader reader(stream); reader.Peek();) {
        TimedRecord next{reader.GetNextUpdate(), reader.Take()};
        const Type type = next.record.type;
        if (type != Type::Idle && type != Type::MousePosition && type != Type::Character)
            records.push_back(std::move(next));
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    const std::optional<Fw::DemoFile> file = Fw::DemoFile::Parse({data, size}, "1.0", error);
    if (!file) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (Fw::DemoFile::Parse(file->ToBytes(), "1.0", error) != file)
        std::abort();

    std::vector<TimedRecord> records = ReadExactRecords(file->records);
    if (!records.empty())
        records.pop_back(); // it may be cut short, and its value then fits no field
    Fw::DemoWriter writer;
    for (const TimedRecord& timed : records)
        writer.Write(timed.update, timed.record);
    if (ReadExactRecords(writer.GetBytes()) != records)
        std::abort();
    return 0;
}
