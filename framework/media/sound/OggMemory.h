// Decodes an Ogg Vorbis stream that lies in memory to signed 16-bit little-endian PCM.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

class OggMemory {
public:
    // Null when `data` is no Vorbis stream. The data is read in place, and must outlive the reader.
    static std::unique_ptr<OggMemory> Open(std::span<const uint8_t> data);

    // `image` is a WAV header followed by Ogg Vorbis; `output` gets the header followed by the PCM, and keeps what it
    // held where there is none. Both must have room for a header.
    static void DecodeAll(std::span<const uint8_t> image, std::span<uint8_t> output);

    ~OggMemory();

    // Gives the number of bytes delivered, which falls short at the end of the stream or at damage.
    size_t Read(std::span<uint8_t> out);
    // False when the stream has no such time.
    bool SeekTime(double seconds);

private:
    struct Decoder;

    explicit OggMemory(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> m_pDecoder;
};
