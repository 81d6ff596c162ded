/*
 * Serves reads at an offset either from the open file or, for a small one, from a copy made once
 * in the constructor.
 */
#include "engine/video/hxVideoStream.h"

hxVideoStream::hxVideoStream(Os::InputFile file)
{
    if (!file)
        throw "No input data stream attached to video controller.";
    if (file.Size() > kLargestInMemory) {
        m_File = std::move(file);
        return;
    }
    m_strMemory.resize(file.Size());
    // A short read cuts the string to the bytes really received.
    m_strMemory.resize(file.ReadAt(0, m_strMemory.data(), m_strMemory.size()));
}

size_t hxVideoStream::ReadAt(uint64_t offset, std::span<char> buffer) const
{
    if (m_File)
        return m_File.ReadAt(offset, buffer.data(), buffer.size());
    return offset < m_strMemory.size() ? m_strMemory.copy(buffer.data(), buffer.size(), offset) : 0;
}
