/*
 * Turns an SDL key into a virtual-key code. The symbol that the keyboard layout gives the key is
 * looked up first, in a table of runs, and only where that fails does the key's position decide.
 * SdlWindow::OnKey uses the result and posts nothing for a zero.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/Keys.h"

namespace Os {
namespace {

// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Keycode first;
    int virtualKey;
    int count = 1;
};

// The numpad's zero stands apart because SDL numbers it after the nine, while the virtual keys
// have it before the one. The left and right Shift, Control and Alt fold into one code each, so
// the side is lost here.
constexpr KeyRun kKeys[] = {
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_PRINTSCREEN, Key::PrintScreen},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_KP_0, Key::Numpad0},
    {SDLK_KP_1, Key::Numpad0 + 1, 9},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_KP_MULTIPLY, Key::Multiply},
    {SDLK_KP_PLUS, Key::Add},
    {SDLK_KP_MINUS, Key::Subtract},
    {SDLK_KP_PERIOD, Key::Decimal},
    {SDLK_KP_DIVIDE, Key::Divide},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_MINUS, Key::Minus},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_QUOTE, Key::Quote},
};

} // namespace

int VirtualKeyOf(const SDL_Keysym& key)
{
    for (const KeyRun& run : kKeys) {
        // The end of a run is exclusive. Symbol 'c' is 2 past 'a', so it falls in the first run
        // and gives 'A' + 2, which is 'C'.
        if (key.sym >= run.first && key.sym < run.first + run.count)
            return run.virtualKey + (key.sym - run.first);
    }

    // A Cyrillic keyboard has no Latin letters, yet Control+C is expected where an English one has it.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    return Key::None;
}

} // namespace Os
