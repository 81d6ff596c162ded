// The cursors and the icon that are built into the program.
#pragma once

#include "platform/Desktop.h"
#include "platform/Window.h"
#include "platform/sdl/SdlSubsystem.h"

namespace Os {

// The program's own cursor of that id, else the system's, else the arrow. Null where there is no pointer.
SdlPointer<SDL_Cursor> MakeCursor(CursorId id);

// Null for an id that names no icon.
SdlPointer<SDL_Surface> MakeIcon(IconId id);

} // namespace Os
