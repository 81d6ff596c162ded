/*
 * Makes the OpenGL context on a hidden window, looks up the entry points and sets the state that
 * stays the same for all drawing. Create runs these steps in order and gives up with null at the
 * first that fails, so a context that callers receive is complete. Later queries bind the context
 * before they touch an entry point, and TakeError turns OpenGL's pending errors into one result.
 */
#include "platform/sdl/GlContext.h"
#include "platform/sdl/XErrorTrap.h"

#include <dlfcn.h>

namespace Os {

namespace {

constexpr int kMaxPendingErrors = 16; // a lost context reports errors for ever

template <class Function>
bool Load(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

// Two runs of FNV-1a, the second going on from the first.
std::array<uint8_t, 16> Fingerprint(std::string_view text)
{
    // The first eight bytes are the plain hash of the text. The second pass starts from that hash
    // instead of the offset basis, which gives the other eight. The same text gives the same bytes
    // on each run.
    std::array<uint8_t, 16> bytes = {};
    uint64_t hash = 0xCBF29CE484222325;
    for (size_t half = 0; half < bytes.size(); half += sizeof hash) {
        for (const char c : text)
            hash = (hash ^ uint8_t(c)) * 0x100000001B3;
        SDL_memcpy(&bytes[half], &hash, sizeof hash);
    }
    return bytes;
}

} // namespace

bool GlContext::IsAllowed()
{
    return SDL_getenv("GRAVENHOLLOW_NO_3D") == nullptr;
}

std::unique_ptr<GlContext> GlContext::Create()
{
    if (!IsAllowed())
        return nullptr;
    // Owned from the start, so each early return below also releases the window and the context
    // made so far.
    std::unique_ptr<GlContext> gl(new GlContext);
    const XErrorTrap trap;
    gl->m_pHiddenWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (gl->m_pHiddenWindow)
        gl->m_pHandle = SDL_GL_CreateContext(gl->m_pHiddenWindow.get());
    // Comes before the look at the handle, so a trapped error rejects even a context that was
    // returned as valid.
    if (trap.HasCaught(gl->m_pHiddenWindow.get()))
        return nullptr;
    if (!gl->m_pHandle || !gl->LoadEntryPoints())
        return nullptr;
    if (gl->GetText(GL_VERSION) < "2.1" || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object"))
        return nullptr;
    gl->GetIntegerv(GL_MAX_TEXTURE_SIZE, &gl->m_iMaxTextureSize);
    gl->SetFixedState();
    return gl;
}

GlContext::~GlContext()
{
    // Runs before the members are destroyed, so the context goes before the hidden window that it
    // was made for.
    if (m_pHandle)
        SDL_GL_DeleteContext(m_pHandle);
}

bool GlContext::LoadEntryPoints()
{
#define OS_GL_LOAD(name) &&Load(name, "gl" #name)
    // Expands to a chain of && that stops at the first missing function. One absence fails the
    // whole load, so no caller has to test a pointer.
    return true OS_GL_FUNCTIONS(OS_GL_LOAD);
#undef OS_GL_LOAD
}

// Whatever would make a picture differ from one card to the next stays off.
void GlContext::SetFixedState()
{
    Disable(GL_DITHER);
    Disable(GL_MULTISAMPLE);
    Enable(GL_BLEND);
    EnableClientState(GL_VERTEX_ARRAY);
    EnableClientState(GL_TEXTURE_COORD_ARRAY);
    EnableClientState(GL_COLOR_ARRAY);
    // Rows are packed without padding. Under OpenGL's default of 4, a row of three 2-byte texels
    // would be taken as 8 bytes instead of 6.
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlContext::Bind()
{
    // A context that is already current stays on whichever window it has; the hidden one is only
    // the fallback.
    if (SDL_GL_GetCurrentContext() != m_pHandle)
        BindTo(m_pHiddenWindow.get());
}

bool GlContext::BindTo(SDL_Window* window)
{
    return SDL_GL_MakeCurrent(window, m_pHandle) == 0;
}

GraphicsResult GlContext::TakeError()
{
    const GLenum first = GetError();
    if (first == GL_NO_ERROR)
        return GraphicsResult::Ok;
    // OpenGL may hold several errors at once. The rest are dropped here, or the next caller would
    // be blamed for them.
    for (int i = 0; i < kMaxPendingErrors && GetError() != GL_NO_ERROR; ++i) {}
    return first == GL_OUT_OF_MEMORY ? GraphicsResult::OutOfMemory : GraphicsResult::Failed;
}

std::string GlContext::GetText(GLenum name)
{
    const GLubyte* text = GetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

AdapterIdentity GlContext::GetIdentity()
{
    Bind();
    AdapterIdentity identity;
    identity.description = GetText(GL_VENDOR) + ' ' + GetText(GL_RENDERER);
    identity.guid = Fingerprint(identity.description + ' ' + GetText(GL_VERSION));
    // The driver's name is the path of the library that holds the glGetString found at run time.
    if (Dl_info library; dladdr(reinterpret_cast<void*>(GetString), &library) && library.dli_fname)
        identity.driver = library.dli_fname;
    return identity;
}

GraphicsResult GlContext::GetVideoMemory(VideoMemory& memory)
{
    const auto kilobytes = [&](GLenum name) {
        // The ATI query fills four integers, of which the first is the free total; the NVX ones
        // fill just one.
        GLint values[4] = {};
        GetIntegerv(name, values);
        return uint64_t(values[0]) * 1024;
    };
    Bind();
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        memory.total = kilobytes(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX);
        memory.free = kilobytes(GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX);
    } else if (SDL_GL_ExtensionSupported("GL_ATI_meminfo")) {
        memory.total = memory.free = kilobytes(GL_TEXTURE_FREE_MEMORY_ATI); // it tells no total
    } else {
        return GraphicsResult::Unsupported;
    }
    // A total of 0 means that the query gave no answer, and counts as unsupported.
    return memory.total > 0 ? TakeError() : GraphicsResult::Unsupported;
}

} // namespace Os
