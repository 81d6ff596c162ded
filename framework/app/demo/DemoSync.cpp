/*
 * Passes a value through a buffer that is recorded and, during playback, replaced by the recorded
 * answer. SyncString and SyncBool only pack and unpack around SyncBuffer.
 */
#include "framework/app/demo/DemoSync.h"

#include "framework/app/AppParts.h"

namespace Fw {

void SyncBuffer(AppBase& app, Buffer& data)
{
    AppParts& parts = app.Parts();
    const std::span<const uint8_t> bytes = data.GetData();
    parts.recorder.Record({.type = DemoRecord::Type::SyncData, .data = {bytes.begin(), bytes.end()}});

    // Once closing is requested no recorded answer is taken, and the value at hand stands.
    if (parts.input.WasCloseRequested())
        return;
    if (const std::optional<DemoRecord> answer = parts.player.TakeAnswer(DemoRecord::Type::SyncData))
        data = Buffer(answer->data);
}

void SyncString(AppBase& app, std::string& text)
{
    Buffer data;
    data.WriteString(text);
    SyncBuffer(app, data);
    if (app.Parts().player.IsPlaying())
        text = data.ReadString();
}

void SyncBool(AppBase& app, bool& flag)
{
    Buffer data;
    data.WriteByte(flag);
    SyncBuffer(app, data);
    // Outside playback this reads back the byte just written, so the flag keeps its value.
    flag = data.ReadByte() != 0;
}

} // namespace Fw
