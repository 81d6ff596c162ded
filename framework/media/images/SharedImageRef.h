// A counted reference to an image that the application shares by name, or a plain pointer to somebody else's image.
#pragma once

#include <memory>

namespace Fw {

class Image;
class MemoryImage;

// An entry of the application's table of shared images. It is unused when the table is its only owner.
struct SharedImage {
    SharedImage();
    ~SharedImage();

    std::unique_ptr<MemoryImage> image; // null when loading failed
};

class SharedImageRef {
public:
    SharedImageRef() = default;
    explicit SharedImageRef(std::shared_ptr<SharedImage> shared);

    // Takes only the shared entry of `other`, not a plain image.
    void Assign(const SharedImageRef& other);
    // The image is not owned and must outlive the reference.
    void AssignImage(Image* image);
    void Release();

    Image* GetImage() const;
    // Null for a plain image.
    MemoryImage* GetSharedImage() const;

private:
    std::shared_ptr<SharedImage> m_pShared;
    Image* m_pUnshared = nullptr;
};

} // namespace Fw
