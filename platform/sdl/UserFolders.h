// The user's folders, as the XDG environment variables name them. None of them need exist yet.
#pragma once

#include <string>

namespace Os {

std::string UserDataFolder();
std::string UserConfigFolder();

// For locks and sockets.
std::string UserRuntimeFolder();

} // namespace Os
