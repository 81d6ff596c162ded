// The character pictures of one string, sorted by their drawing order as they come. Because the whole string is
// collected first, a shadow layer lies under all of the text, not only under its own character.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DrawMode.h"

#include <array>
#include <optional>

namespace Fw {

class Graphics;
class Image;

struct FontDrawCommand {
    Image* image = nullptr;
    TPoint position;
    TRect source;
    std::optional<DrawMode> drawMode; // else that of the Graphics
    Color color;
};

class FontDrawQueue {
public:
    static constexpr size_t kCapacity = 4096;

    void Clear();
    // False when the queue is full. Orders beyond -128 and 127 count as those.
    bool Add(const FontDrawCommand& command, int64_t order);
    void Draw(Graphics& g) const;

private:
    struct Node {
        FontDrawCommand command;
        Node* next = nullptr;
    };
    struct Bucket {
        Node* first = nullptr;
        Node* last = nullptr;
    };

    std::array<Node, kCapacity> m_Nodes;
    size_t m_iUsed = 0;
    std::array<Bucket, 256> m_Buckets;
};

} // namespace Fw
