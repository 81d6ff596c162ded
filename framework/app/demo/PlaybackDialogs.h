// The two dialogs that choose where a playback fast-forwards to. Each returns when it has been closed.
#pragma once

namespace Fw {

class AppBase;

// Lists the markers that are still to come; a double click goes to one.
void ShowDemoMarkerList(AppBase& app);

// Asks for a time before the end of the recording, and remembers it for the next time.
void ShowDemoJumpDialog(AppBase& app);

} // namespace Fw
