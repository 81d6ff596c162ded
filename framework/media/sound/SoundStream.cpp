/*
 * Loads a file, creates a fresh non-positional stream for it and queues the whole file as one
 * block. The stream decodes out of m_vData, so Stop frees the sound before the bytes, and Play
 * calls Stop before it loads.
 */
#include "framework/media/sound/SoundStream.h"

#include "framework/base/Diagnostics.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/sound/SoundEngine.h"
#include "framework/media/sound/SoundFile.h"

SoundStream::SoundStream(SoundEngine& engine, std::string name, const Os::SoundFormat& format)
    : m_Engine(engine)
    , m_strName(std::move(name))
    , m_Format(format)
{
}

SoundStream::~SoundStream()
{
    Stop();
}

bool SoundStream::Play(std::string_view fileName, float volume)
{
    Stop();
    m_vData = LoadSoundFile(fileName);
    if (m_vData.empty()) {
        // A file that is there but too short fails without a report.
        if (GroupFileFind(fileName) < 0)
            Fw::ReportMissing("sound", fileName);
        return false;
    }

    m_Handle = m_Engine.CreateSound(m_strName, {.nonPositional = true, .stream = m_Format});
    if (const auto sound = m_Engine.FindHandle(m_Handle)) {
        sound->priority = kStreamPriority;
        sound->muteGroup = kStreamMuteGroup;
    }
    m_Engine.SetVolume(m_Handle, volume);
    m_Engine.QueueData(m_Handle, m_vData);
    // `loop` is needed even for a single pass: a stream's length is 0, so it would count as run
    // out at once.
    m_Engine.Play(m_Handle, {.loop = true});
    // If no sound could be created, the calls above did nothing.
    return m_Handle != kNoSound;
}

void SoundStream::Stop()
{
    m_Engine.Free(m_Handle);
    m_Handle = kNoSound;
    m_vData = std::vector<uint8_t>();
}

bool SoundStream::IsPlaying() const
{
    return m_Engine.IsPlaying(m_Handle);
}
