// Settles which copy of a product is the first, with a locked file, and lets the others wake it, with a
// datagram socket. Both lie in one folder, and the system lets go of them however the process ends.
#pragma once

#include "platform/Descriptor.h"

#include <string>
#include <string_view>

namespace Os {

class InstanceClaim {
public:
    explicit InstanceClaim(std::string folder);

    // Also true when no lock can be had at all: a second copy is better than none.
    bool Claim(std::string_view product);
    void Release();

    void NotifyHolder(std::string_view product) const;

    // True once for each notification.
    bool TakeNotification();

private:
    Descriptor OpenFolder() const;

    std::string m_strFolder;
    Descriptor m_Lock;
    Descriptor m_Socket;
};

} // namespace Os
