#include "platform/Platform.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Os {
namespace {

std::atomic<Platform*> g_pCurrent = nullptr;

} // namespace

Platform& Current()
{
    Platform* platform = g_pCurrent;
    if (!platform) {
        std::fputs("Os::Current() was called outside a PlatformScope.\n", stderr);
        std::abort();
    }
    return *platform;
}

bool HasCurrent()
{
    return g_pCurrent != nullptr;
}

PlatformScope::PlatformScope(Platform& platform)
    : m_pOuter(g_pCurrent.exchange(&platform))
{
}

PlatformScope::~PlatformScope()
{
    g_pCurrent = m_pOuter;
}

} // namespace Os
