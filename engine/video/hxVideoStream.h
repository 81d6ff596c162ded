// The bytes of a video file. A small file is kept in memory, since going back in a video reads it all again.
#pragma once

#include "platform/Files.h"

class hxVideoStream {
public:
    static constexpr uint64_t kLargestInMemory = 2 << 20;

    explicit hxVideoStream(Os::InputFile file);

    // Gives the number of bytes read, which is 0 at the end.
    size_t ReadAt(uint64_t offset, std::span<char> buffer) const;

private:
    Os::InputFile m_File; // closed once it is in memory
    std::string m_strMemory;
};
