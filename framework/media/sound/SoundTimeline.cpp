/*
 * Stores a stream as a queue of loop marks and Ogg blocks, and writes a requested stretch of it to
 * a voice as PCM. Write starts from the first command each time; the walk carries the frames still
 * to be skipped and to be written, and both shrink as blocks go by. Each block remembers where its
 * reader stands, so a write that follows on from the last one needs no seek. What the blocks
 * cannot supply becomes silence.
 */
#include "framework/media/sound/SoundTimeline.h"

#include "framework/media/sound/OggMemory.h"
#include "framework/media/sound/WavHeader.h"
#include "framework/media/sound/device/SoundVoice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

// Finite, so that a loop without data ends too: nothing in it would lower toWrite.
constexpr int kEndlessPasses = 32000;
// Equals no real frame number, so the next Decode has to seek.
constexpr int64_t kUnknownFrame = -1;
constexpr size_t kScratchBytes = 4096;

} // namespace

StreamCommand::StreamCommand(Type kind)
    : type(kind)
{
}

StreamCommand::~StreamCommand() = default;

SoundTimeline::SoundTimeline(PooledList::Pools& pools, const Os::SoundFormat& format)
    : m_Pools(pools)
    , m_Format(format)
{
}

void SoundTimeline::QueueLoopStart()
{
    Queue(StreamCommand::Type::LoopStart).repeat = kEndlessPasses;
}

void SoundTimeline::QueueLoopEnd()
{
    Queue(StreamCommand::Type::LoopEnd);
}

void SoundTimeline::QueueData(std::span<const uint8_t> block)
{
    if (block.size() < WavHeader::kSize)
        return;

    // There are no chunks to search: Ogg pages follow the header.
    uint32_t dataSize = 0;
    // Copied, as the block need not be aligned. The size is that of the decoded sound: 176400
    // bytes at 4 a frame make 44100 frames.
    std::memcpy(&dataSize, &block[offsetof(WavHeader, dataSize)], sizeof(dataSize));

    StreamCommand& data = Queue(StreamCommand::Type::Data);
    data.length = dataSize / m_Format.BytesPerFrame();
    data.reader = OggMemory::Open(block.subspan(WavHeader::kSize));
}

StreamCommand& SoundTimeline::Queue(StreamCommand::Type type)
{
    return m_Commands.Append(m_Pools, std::make_unique<StreamCommand>(type));
}

int64_t SoundTimeline::Write(SoundVoice& voice, int64_t first, int64_t count)
{
    Walk walk{.voice = voice, .skip = first, .toWrite = count};
    RunStreamCommands(walk, m_Commands.begin(), 1);
    voice.FillStream(m_Format.SilentByte(), BytesOf(walk.toWrite));
    // For a count above 0 this is how far `first` lay past the end: with 1000 frames queued, 1200
    // gives 200 and 900 gives 0.
    return walk.skip;
}

// Runs the commands up to the next loop end `repeat` times, or until the walk has written enough. Gives the position
// after that loop end.
SoundTimeline::Position SoundTimeline::RunStreamCommands(Walk& walk, Position from, int repeat)
{
    Position at = from;
    while (at != m_Commands.end() && walk.toWrite > 0) {
        StreamCommand& command = *at;
        ++at;
        switch (command.type) {
        // The nested call gives the position after the loop's end. If no end is queued yet, it
        // runs the remaining commands once.
        case StreamCommand::Type::LoopStart: at = RunStreamCommands(walk, at, command.repeat); break;
        case StreamCommand::Type::LoopEnd:
            // With `repeat` 3 the body runs three times: the count drops to 2, then 1, and at 0
            // the walk leaves the loop.
            if (--repeat < 1)
                return at;
            at = from;
            break;
        case StreamCommand::Type::Data: RunData(walk, command); break;
        }
    }
    return at;
}

void SoundTimeline::RunData(Walk& walk, StreamCommand& data) const
{
    // With blocks of 1000 and 500 frames and a skip of 1200, the first leaves 200 and the second
    // starts at its frame 200.
    if (walk.skip >= data.length) {
        walk.skip -= data.length;
        return;
    }

    const int64_t count = std::min(walk.toWrite, data.length - walk.skip);
    const size_t missing = BytesOf(count) - Decode(walk.voice, data, walk.skip, count);
    // A block takes up its declared length even when it decodes to less, so that those after it
    // keep their place.
    walk.voice.FillStream(m_Format.SilentByte(), missing);
    data.readerFrame = missing == 0 ? walk.skip + count : kUnknownFrame;
    walk.toWrite -= count;
    walk.skip = 0;
}

// Gives the number of bytes written.
size_t SoundTimeline::Decode(SoundVoice& voice, StreamCommand& data, int64_t first, int64_t count) const
{
    // Aim at the middle of the frame, so that rounding cannot land on the one before.
    const double seconds = (static_cast<double>(first) + 0.5) / m_Format.sampleRate;
    // In a loop's next pass the block is wanted from frame 0 while its reader stands further on,
    // so it seeks back. On failure nothing is written, and RunData fills the whole stretch with
    // silence.
    if (!data.reader || (data.readerFrame != first && !data.reader->SeekTime(seconds)))
        return 0;

    std::array<uint8_t, kScratchBytes> scratch;
    size_t written = 0;
    while (written < BytesOf(count)) {
        const auto piece = std::span(scratch).first(std::min(scratch.size(), BytesOf(count) - written));
        const size_t bytes = data.reader->Read(piece);
        voice.WriteStream(piece.first(bytes));
        written += bytes;
        // A short read ends the decoding, and the count returned tells RunData how much to fill.
        if (bytes < piece.size())
            break;
    }
    return written;
}
