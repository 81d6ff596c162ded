// Answers of the environment that a playback must get exactly as the recorded run did. While recording these store
// the value, while playing back they replace it, and otherwise they leave it alone.
#pragma once

#include <string>

namespace Fw {

class AppBase;
class Buffer;

void SyncBuffer(AppBase& app, Buffer& data);
void SyncString(AppBase& app, std::string& text);
void SyncBool(AppBase& app, bool& flag);

} // namespace Fw
