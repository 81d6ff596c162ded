#include "platform/SharedLibrary.h"

#include "platform/Files.h"

#include <dlfcn.h>

namespace Os {

SharedLibrary::SharedLibrary(std::string_view path)
{
    // dlopen searches the system for a name without a slash.
    const std::string resolved = ResolvePath(path);
    const std::string exact = resolved.starts_with('/') ? resolved : "./" + resolved;
    m_pHandle.reset(dlopen(exact.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void SharedLibrary::Unload::operator()(void* handle) const
{
    dlclose(handle);
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return m_pHandle ? dlsym(m_pHandle.get(), name) : nullptr;
}

} // namespace Os
