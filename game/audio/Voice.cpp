/*
 * Builds a voice file's path from the language number and a bare name: language 0 and "hello" give
 * "sounds\voices\LANG00\hello.ogg".
 */
#include "game/audio/Voice.h"

#include "framework/base/Language.h"

TVoice::TVoice(SoundEngine& engine)
    : m_Stream(engine, "VOICE TRACK", kFormat)
{
}

void TVoice::Play(std::string_view name)
{
    // The folder of language 10 is "LANG010".
    m_Stream.Play("sounds\\voices\\LANG0" + std::to_string(Fw::GetLanguage()) + '\\' + std::string(name) + ".ogg");
}
