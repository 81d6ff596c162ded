// The canonical 44-byte RIFF/WAVE header, as it lies in a file. Every sound file begins with one, ".ogg" files
// included: there it describes the PCM that the Ogg Vorbis stream after it decodes to.
#pragma once

#include "platform/SoundOutput.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <span>

struct WavHeader {
    static constexpr uint32_t kSize = 44;
    static constexpr uint32_t kDataTag = 0x61746164; // "data"

    // Copies `out.size()` bytes from `offset` of a file; false when the file does not hold them.
    using Reader = std::function<bool(uint64_t offset, std::span<uint8_t> out)>;

    // Takes the first 44 bytes and looks for the "data" chunk among the four chunks after the format chunk; the last
    // chunk head read goes into dataTag and dataSize, which stay 0 if there is none within the file. Nothing else is
    // validated. A shorter file gives a header of zeros.
    static WavHeader Parse(std::span<const uint8_t> image);
    static WavHeader Parse(const Reader& read);

    // The bytes of that chunk, as far as the image holds them; none when the image ends before the search does.
    static std::span<const uint8_t> FindSamples(std::span<const uint8_t> image);

    Os::SoundFormat GetFormat() const { return {sampleRate, bitsPerSample, channels}; }
    // In seconds; 0 without a byte rate.
    double GetDuration() const { return byteRate != 0 ? static_cast<double>(dataSize) / byteRate : 0.0; }

    bool operator==(const WavHeader&) const = default;

    uint32_t riffTag = 0;
    uint32_t riffSize = 0;
    uint32_t waveTag = 0;
    uint32_t formatChunkTag = 0;
    uint32_t formatChunkSize = 0;
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataTag = 0;
    uint32_t dataSize = 0;
};

static_assert(sizeof(WavHeader) == WavHeader::kSize && std::endian::native == std::endian::little,
              "headers are copied to and from files as they stand");
