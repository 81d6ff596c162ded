/*
 * Closes a descriptor at most once: the number becomes -1 before close runs, so the destructor
 * does not try again, even after a failure.
 */
#include "platform/Descriptor.h"

#include <unistd.h>

namespace Os {

bool Descriptor::Close()
{
    return m_iNumber >= 0 && close(std::exchange(m_iNumber, -1)) == 0;
}

} // namespace Os
