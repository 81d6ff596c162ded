// A video in the resource cache: its controller, and which frame its image holds, so that each is decoded once.
#pragma once

#include "engine/video/hxVideoController.h"
#include "framework/graphics/ChromaKey.h"

#include <optional>

class hxCachedVideo {
public:
    // Throws as hxVideoController does.
    explicit hxCachedVideo(std::string_view path)
        : m_Controller(Os::InputFile(path))
    {
    }

    const hxVideoController& GetController() const { return m_Controller; }

    // Puts a frame into the image; one beyond the end means the last. False when it got only part of the way.
    bool Show(int frame, Fw::MemoryImage& image, const ChromaKey* key);

private:
    bool IsKeyedWith(const ChromaKey& key) const;

    hxVideoController m_Controller;
    int m_iFrame = -1;
    std::optional<ChromaKey> m_Key;
};
