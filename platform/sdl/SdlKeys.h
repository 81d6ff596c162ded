// From SDL's keys to ours.
#pragma once

#include <SDL_keyboard.h>

namespace Os {

// Key::None for a key that has no virtual-key code.
int VirtualKeyOf(const SDL_Keysym& key);

} // namespace Os
