// A library loaded at run time, and unloaded with this object.
#pragma once

#include <memory>
#include <string_view>

namespace Os {

class SharedLibrary {
public:
    SharedLibrary() = default;

    // Loads that very file; no search path is consulted.
    explicit SharedLibrary(std::string_view path);

    explicit operator bool() const { return m_pHandle != nullptr; }

    // Null when the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    void* FindSymbol(const char* name) const;

    std::unique_ptr<void, Unload> m_pHandle;
};

} // namespace Os
