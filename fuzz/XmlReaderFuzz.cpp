// The item reader on its own, and as the resource manager drives it.
#include "framework/media/resources/ResourceManager.h"
#include "framework/media/resources/XmlReader.h"
#include "tests/support/MediaRig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    XmlReader reader;
    reader.SetAllowComments(true);
    reader.OpenText(text);
    for (XmlItem item; reader.ReadItem(&item);) {
        // Every name in the ordered list must also be a key of the attribute map. The reverse is
        // not checked.
        for (const std::string& name : item.attributeOrder) {
            if (!item.attributes.contains(name))
                std::abort();
        }
    }

    // Kept from one input to the next, while the reader and the manager are new each time.
    static Testing::MediaRig host;
    // The loop has used the text up, so it is opened again.
    reader.OpenText(text);
    Fw::ResourceManager(host).ParseGroupBody(reader, "group");
    return 0;
}
