// Pictures for developers, written below the application-data folder.
#pragma once

#include <vector>

namespace Fw {

class MemoryImage;

// As the next numbered file in "_screenshots".
void WriteScreenshot(MemoryImage& screen);

// Replaces "_dump" by a copy and a thumbnail of each image, and a page that lists their memory, largest first.
void WriteImageDump(const std::vector<MemoryImage*>& images);

} // namespace Fw
