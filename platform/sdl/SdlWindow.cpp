/*
 * Makes an SDL window and translates between SDL and the messages of WindowBase. The event methods
 * post messages and share two pieces of state: m_LastKey, which OnKey leaves for OnText, and
 * m_Pointer, which motion and button events leave for the wheel. The geometry methods bridge a
 * difference in origin, as SDL places the client area while Position and Move mean the outer
 * corner of the frame.
 */
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/XErrorTrap.h"

#include "platform/Ascii.h"
#include "platform/sdl/GlContext.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SdlKeys.h"

#include <bit>
#include <vector>

namespace Os {
namespace {

struct ButtonMessages {
    int button;
    MessageId down;
    MessageId doubleClick;
    MessageId up;
};

constexpr ButtonMessages kButtons[] = {
    {SDL_BUTTON_LEFT, MessageId::LeftDown, MessageId::LeftDoubleClick, MessageId::LeftUp},
    {SDL_BUTTON_RIGHT, MessageId::RightDown, MessageId::RightDoubleClick, MessageId::RightUp},
    {SDL_BUTTON_MIDDLE, MessageId::MiddleDown, MessageId::MiddleDoubleClick, MessageId::MiddleUp},
};

KeyModifiers ModifiersOf(const SDL_Keysym& key)
{
    return {.control = (key.mod & KMOD_CTRL) != 0, .alt = (key.mod & KMOD_ALT) != 0};
}

// Cuts the first character off UTF-8 text from SDL, which is well formed.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits give the length in bytes, or 0 for ASCII. For the bytes C3 A9 that is
    // 2, the mask 0x1F leaves 3 of the lead, and 3 << 6 | 0x29 makes 0xE9. The text must not be
    // empty.
    const int marks = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::max(marks, 1));
    char32_t character = lead & (0x7F >> marks);
    for (const char byte : bytes.substr(1))
        character = character << 6 | (byte & 0x3F);
    text.remove_prefix(bytes.size());
    return character;
}

// Without a window manager nothing would stretch a full-screen window, so it is made large enough.
SDL_Rect PlacementOf(const WindowOptions& options)
{
    constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
    const Point position = options.position.value_or(Point{kCentred, kCentred});
    SDL_Rect area{position.x, position.y, options.clientSize.width, options.clientSize.height};
    if (options.fullScreen)
        SDL_GetDisplayBounds(0, &area);
    return area;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(DesktopBase& desktop, const WindowOptions& options,
                                             WindowListener& listener)
{
    const SDL_Rect area = PlacementOf(options);
    const uint32_t flags = SDL_WINDOW_HIDDEN | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A window for OpenGL makes SDL load the driver, so one is asked for only where OpenGL may be used.
    const std::vector<uint32_t> attempts =
        GlContext::IsAllowed() ? std::vector{flags | SDL_WINDOW_OPENGL, flags} : std::vector{flags};
    for (const uint32_t attempt : attempts) {
        // Each attempt gets a fresh trap, set before the window is made, so it is still in place
        // when a rejected window is destroyed. A handle alone does not prove success, because SDL
        // may return one although the X server has reported an error.
        const XErrorTrap trap;
        SdlPointer<SDL_Window> handle(SDL_CreateWindow(options.title.c_str(), area.x, area.y, area.w, area.h, attempt));
        if (!handle || trap.HasCaught(handle.get()))
            continue;
        // The window is still hidden here, so it can first appear with its icon.
        if (const SdlPointer<SDL_Surface> icon = MakeIcon(options.icon))
            SDL_SetWindowIcon(handle.get(), icon.get());
        return std::make_unique<SdlWindow>(desktop, std::move(handle), options.fullScreen, listener);
    }
    return nullptr;
}

SdlWindow::SdlWindow(DesktopBase& desktop, SdlPointer<SDL_Window> handle, bool fullScreen, WindowListener& listener)
    : WindowBase(desktop, listener)
    , m_pHandle(std::move(handle))
    , m_bFullScreen(fullScreen)
{
    Open();
}

SdlWindow::~SdlWindow()
{
    // Runs while the SDL window still exists, for m_pHandle is destroyed only after this body.
    Close();
}

void SdlWindow::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED: return Post({.id = MessageId::Paint});
    case SDL_WINDOWEVENT_MOVED: return Post({.id = MessageId::Move});
    case SDL_WINDOWEVENT_CLOSE: return Post({.id = MessageId::Close});
    case SDL_WINDOWEVENT_MINIMIZED: return PostSize(SizeChange::Minimised);
    case SDL_WINDOWEVENT_MAXIMIZED: return PostSize(SizeChange::Maximised);
    case SDL_WINDOWEVENT_RESTORED: return PostSize(SizeChange::Restored);
    // Other events, plain changes of size among them, post nothing.
    default: return;
    }
}

void SdlWindow::OnKey(const SDL_KeyboardEvent& event)
{
    const bool pressed = event.state == SDL_PRESSED;
    // A release clears the record, so text that arrives afterwards without a key press, as from an
    // input method, counts as typed without modifiers.
    m_LastKey = pressed ? event.keysym : SDL_Keysym{};
    const int key = VirtualKeyOf(event.keysym);
    if (key && pressed)
        PostKeyDown(key, ModifiersOf(event.keysym));
    else if (key)
        PostKeyUp(key, ModifiersOf(event.keysym));
}

void SdlWindow::OnText(const SDL_TextInputEvent& event)
{
    KeyModifiers held = ModifiersOf(m_LastKey);
    // Control with a letter is a command, which OnKey handles, and not text. Control together with
    // Alt goes on, as some layouts type characters that way.
    if (held.control && !held.alt)
        return;

    // Where the right Alt changes what a key types it is no Alt, but the way to "@" and its like.
    std::string_view text = event.text;
    // On a German keyboard the right Alt with Q types "@", which differs from the key's own 'q',
    // so Alt is dropped. It stays when the text is just what the key types anyway, or when the
    // left Alt is down.
    const char unmodified = static_cast<char>(m_LastKey.sym);
    if (!(m_LastKey.mod & KMOD_LALT) && !SameName(text, {&unmodified, 1}))
        held.alt = false;

    while (!text.empty())
        PostCharacter(TakeCharacter(text), held);
}

void SdlWindow::OnMotion(const SDL_MouseMotionEvent& event)
{
    m_Pointer = {event.x, event.y};
    PostMouse(MessageId::MouseMove, m_Pointer);
}

void SdlWindow::OnButton(const SDL_MouseButtonEvent& event)
{
    m_Pointer = {event.x, event.y};
    for (const ButtonMessages& messages : kButtons) {
        // SDL keeps counting quick clicks, so presses 1, 2, 3 and 4 become down, double click,
        // down and double click.
        const MessageId press = event.clicks % 2 == 0 ? messages.doubleClick : messages.down;
        if (messages.button == event.button)
            PostMouse(event.state == SDL_PRESSED ? press : messages.up, m_Pointer);
    }
}

void SdlWindow::OnWheel(const SDL_MouseWheelEvent& event)
{
    // The message goes to the last place that motion or a button reported. Purely sideways
    // scrolling has y = 0 and is dropped.
    if (event.y != 0)
        PostMouse(MessageId::MouseWheel, m_Pointer, event.y * kWheelNotch);
}

// Without a window manager nothing gives the keyboard back when a dialog's window goes.
void SdlWindow::RaiseAndFocus()
{
    SDL_RaiseWindow(Handle());
    SDL_SetWindowInputFocus(Handle());
}

Size SdlWindow::FrameSize() const
{
    Size farSides;
    // SDL's order is top, left, bottom, right. With 24 on top and 4 on the other sides,
    // ClientOffset is {4, 24} and the frame adds {8, 28} in all.
    SDL_GetWindowBordersSize(Handle(), nullptr, nullptr, &farSides.height, &farSides.width);
    const Point offset = ClientOffset();
    return {offset.x + farSides.width, offset.y + farSides.height};
}

Point SdlWindow::ClientOffset() const
{
    Point offset;
    SDL_GetWindowBordersSize(Handle(), &offset.y, &offset.x, nullptr, nullptr);
    return offset;
}

Point SdlWindow::Position() const
{
    Point client;
    SDL_GetWindowPosition(Handle(), &client.x, &client.y);
    const Point offset = ClientOffset();
    // A client area at {104, 124} with an offset of {4, 24} gives {100, 100}. Move adds the same
    // offset again, so a position read here can be handed back to it.
    return {client.x - offset.x, client.y - offset.y};
}

void SdlWindow::Move(Point position)
{
    const Point offset = ClientOffset();
    SDL_SetWindowPosition(Handle(), position.x + offset.x, position.y + offset.y);
}

Size SdlWindow::ClientSize() const
{
    Size size;
    SDL_GetWindowSize(Handle(), &size.width, &size.height);
    return size;
}

// A captured pointer keeps the mouse focus wherever it goes.
bool SdlWindow::IsPointerInside() const
{
    SDL_Point pointer{};
    SDL_GetMouseState(&pointer.x, &pointer.y);
    const Size size = ClientSize();
    // The far edges are outside: in a client area 640 wide, x runs from 0 to 639.
    const SDL_Rect client{0, 0, size.width, size.height};
    return SDL_GetMouseFocus() == Handle() && SDL_PointInRect(&pointer, &client);
}

// Text input is otherwise always on, but that would keep an on-screen keyboard over the game.
void SdlWindow::SetCaret(std::optional<Rect> area)
{
    if (area) {
        const SDL_Rect caret{area->x, area->y, area->width, area->height};
        SDL_SetTextInputRect(&caret);
        SDL_StartTextInput();
    } else if (SDL_HasScreenKeyboardSupport()) {
        SDL_StopTextInput();
    }
}

} // namespace Os
