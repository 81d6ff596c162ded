/*
 * Feeds a parsed recording back into the application, using the update count as its clock.
 * ReadDemoFile must succeed first, as it fills the reader from which everything else takes
 * records. From there records leave by two paths: ProcessDemoPlayback pushes due ones into the
 * widgets and the application's state, while TakeAnswer hands one to a caller that asks for its
 * type. Both advance the same reader, so the order of calls matters.
 */
#include "framework/app/demo/Player.h"

#include "framework/app/AppParts.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Files.h"

namespace Fw {
namespace {

using Type = DemoRecord::Type;

// Those that change nothing when they are met outside the call that asks for them.
bool IsPassive(Type type)
{
    return type == Type::Idle || type == Type::RegistryRead || type == Type::RegistryWrite || type == Type::SyncData;
}

} // namespace

Player::Player(AppBase& app)
    : m_App(app)
{
}

bool Player::IsPlaying() const
{
    return m_App.Settings().demoMode == DemoMode::Playing;
}

// On failure `error` tells why, and the file and reader held so far stay untouched.
bool Player::ReadDemoFile(std::string& error)
{
    const AppSettings& settings = m_App.Settings();
    const std::optional<std::vector<uint8_t>> bytes = Os::ReadFileBytes(settings.demoFileName);
    if (!bytes) {
        error = "Demo file not found: " + settings.demoFileName;
        return false;
    }
    std::optional<DemoFile> file = DemoFile::Parse(*bytes, settings.productVersion, error);
    if (!file)
        return false;

    m_File = std::move(*file);
    // Built from the member's records, since those of the local file have been moved away.
    m_Reader = DemoReader(m_File.records);
    return true;
}

int64_t Player::GetMillisecondsLeft(int update) const
{
    // With a length of 6,000, update 4,500 and a frame time of 10, this gives 15,000. An update
    // past the end gives a negative time.
    return (int64_t(m_File.length) - update) * m_App.Settings().frameTime;
}

bool Player::IsRecordDue() const
{
    return !IsAtEnd() && m_Reader.GetNextUpdate() <= m_App.GetUpdateCount();
}

void Player::ProcessDemoPlayback()
{
    // Both conditions are tested anew for each record, because a replayed Close shuts the
    // application down. The record is taken before it is replayed, so a TakeAnswer made from
    // within Replay sees the one after it.
    while (!m_App.IsShutdown() && IsRecordDue())
        Replay(m_Reader.Take());
}

// Asked for a RegistryRead with Idle and SyncData due before it, this drops those two and returns
// the third. An input record in the way is never dropped: the result is empty, and the input waits
// for ProcessDemoPlayback.
std::optional<DemoRecord> Player::TakeAnswer(Type type)
{
    // The recorded run may have asked more, on its machine, than this one does.
    while (IsRecordDue() && m_Reader.Peek()->type != type && IsPassive(m_Reader.Peek()->type))
        m_Reader.Take();
    if (IsAtEnd() || m_Reader.Peek()->type != type)
        return std::nullopt;
    return m_Reader.Take();
}

void Player::ReplayVideoMode()
{
    if (const std::optional<DemoRecord> record = TakeAnswer(Type::VideoMode))
        Replay(*record);
}

void Player::Replay(const DemoRecord& record)
{
    WidgetManager& widgets = m_App.GetWidgetManager();
    Activity& activity = m_App.Parts().activity;
    // Button records are replayed at the position that the last MousePosition record left behind.
    const TPoint mouse = GetMouse();

    switch (record.type) {
    case Type::MousePosition:
        // Stored before the widgets hear of it, so that GetMouse already agrees while they handle
        // the move.
        m_Mouse.store({record.position});
        return widgets.MouseMove(record.position.x, record.position.y);
    case Type::MouseButton:
        if (record.flag)
            return widgets.MouseDown(mouse.x, mouse.y, record.value);
        return widgets.MouseUp(mouse.x, mouse.y, record.value);
    case Type::MouseWheel: return widgets.MouseWheel(record.value);
    case Type::MouseEnter: return activity.SetMouseIn(true);
    case Type::MouseLeave: return activity.SetMouseIn(false);
    case Type::KeyDown: return widgets.KeyDown(record.value);
    case Type::KeyUp: return widgets.KeyUp(record.value);
    case Type::Character: return widgets.KeyChar(char(record.value));
    case Type::Activation: activity.SetActive(record.flag); return activity.ApplyActivation();
    case Type::Minimised: return activity.SetMinimised(record.flag);
    case Type::Close: return m_App.Shutdown();
    case Type::LoadingComplete: m_bLoadingCompleteSeen = true; return;
    case Type::VideoMode:
        m_App.Settings().windowed = record.flag;
        return m_App.Parts().loop.SetSyncRefreshRate(record.value);
    default: return;
    }
}

} // namespace Fw
