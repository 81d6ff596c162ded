// What a stream plays: blocks of Ogg Vorbis, and loop brackets round them. Every refill walks the commands from the
// start, passing over what has been written already, so looping, joining in the middle and resuming need no state of
// their own. All counting is in whole frames, which is what makes a loop seamless.
#pragma once

#include "framework/media/sound/PooledList.h"
#include "platform/SoundOutput.h"

class OggMemory;
class SoundVoice;

struct StreamCommand {
    enum class Type { LoopStart, LoopEnd, Data };

    explicit StreamCommand(Type kind);
    ~StreamCommand();

    Type type;
    int repeat = 0;                    // of a loop start: the number of passes
    int64_t length = 0;                // of data, in frames
    std::unique_ptr<OggMemory> reader; // null when the data is no Vorbis stream
    int64_t readerFrame = 0;           // where the reader stands; -1 when that is not known
};

class SoundTimeline {
public:
    SoundTimeline(PooledList::Pools& pools, const Os::SoundFormat& format);

    void QueueLoopStart();
    void QueueLoopEnd();
    // Ignores a block that is too short for its WAV header.
    void QueueData(std::span<const uint8_t> block);
    bool IsEmpty() const { return m_Commands.begin() == m_Commands.end(); }

    // Writes exactly `count` frames, from frame `first` on, to a locked voice; silence where there is nothing to
    // decode. Gives the number of frames by which `first` lies past the end of the timeline, or 0.
    int64_t Write(SoundVoice& voice, int64_t first, int64_t count);

private:
    using Position = OwningPooledList<StreamCommand>::Iterator;

    struct Walk {
        SoundVoice& voice;
        int64_t skip;
        int64_t toWrite;
    };

    StreamCommand& Queue(StreamCommand::Type type);
    Position RunStreamCommands(Walk& walk, Position from, int repeat);
    void RunData(Walk& walk, StreamCommand& data) const;
    size_t Decode(SoundVoice& voice, StreamCommand& data, int64_t first, int64_t count) const;
    size_t BytesOf(int64_t frames) const { return static_cast<size_t>(frames) * m_Format.BytesPerFrame(); }

    PooledList::Pools& m_Pools;
    Os::SoundFormat m_Format;
    OwningPooledList<StreamCommand> m_Commands;
};
