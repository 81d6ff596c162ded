/*
 * Plays a narrated sequence of text pages over a layout. Start loads the layout and pages and
 * begins the voice and animations; clicks then only move the page index through TurnTo. Update
 * notices when the index has passed the last page and starts the fade-out, whose end calls Finish.
 * The phase guards each step, so input and updates during the fade do nothing.
 */
#include "game/Trailer.h"

#include "engine/loc/LocKit.h"
#include "framework/base/CodePages.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupFile.h"
#include "game/Game.h"
#include "game/GameApp.h"
#include "game/audio/Voice.h"
#include "game/stage/Stage.h"

namespace {

constexpr std::string_view kLayoutFile = "layout.xml";
constexpr std::string_view kStartFile = "start.xml";
constexpr std::string_view kLoopFile = "loop.xml";
constexpr std::string_view kPauseFile = "phrase_pause.xml";

// Of the file "text", whose other lines are notes for its authors.
constexpr int kLinesInGroup = 4;
constexpr int kPageLine = 1;

} // namespace

TTrailer::TTrailer(GameState returnState, int code, std::string folder, bool fullScreen)
    : m_ReturnState(returnState)
    , m_strFolder(std::move(folder))
    , m_bFullScreen(fullScreen)
{
    // The code in the action names keeps several trailers apart.
    m_Callbacks.Add("TrailerClick" + std::to_string(code), {this, &TTrailer::OnClick});
    m_Callbacks.Add("TrailerSkipBtn" + std::to_string(code), {this, &TTrailer::OnSkip});
}

TTrailer::~TTrailer()
{
    // The fade's end action points at this object and must not fire once it is gone.
    if (m_Phase == Phase::FadingOut)
        kFadeOut.Stop();
    Stop();
}

void TTrailer::Start(hxAction onEnd)
{
    Stop();
    m_OnEnd = std::move(onEnd);
    m_Phase = Phase::Pages;

    const std::string file = GetFile(kLayoutFile);
    const TLayoutRef layout(file);
    const bool loaded = m_bFullScreen ? ShowFullScreen(layout) : layout.LoadOverlay();
    // Without a layout there are no pages, so the first Update finds page 0 past the end and goes
    // straight to the fade-out. The owner still gets its end action or return state.
    m_vPages = loaded ? ReadPages() : std::vector<std::string>();

    m_pSound = std::make_unique<SoundStream>(GetApp().GetSoundEngine(), "VOICE TRACK", TVoice::kFormat);
    m_pSound->Play("sounds\\trailer\\" + std::string(Fw::GetFileNameWithExtension(m_strFolder)) + ".ogg");
    TAnimationRef(GetFile(kStartFile)).PlayIfPresent();
    TAnimationRef(GetFile(kLoopFile)).PlayIfPresent(true);
    TurnTo(0);
}

void TTrailer::Update()
{
    if (m_Phase != Phase::Pages)
        return;
    if (!m_vPages.empty() && !TLayoutRef(GetFile(kLayoutFile)).IsLoaded())
        return Stop(); // the scene was left meanwhile

    if (m_iPage >= m_vPages.size()) {
        m_Phase = Phase::FadingOut;
        return FadeOut({this, &TTrailer::Finish});
    }

    // The continue sign waits until both the opening and the page's own animation have finished.
    const bool waits = !TAnimationRef(GetFile(kStartFile)).IsPlaying() && !TAnimationRef(GetPageFile()).IsPlaying();
    Widget("TrailerContinue").Show(waits);
    if (waits && !TAnimationRef(GetFile(kPauseFile)).IsPlaying())
        TAnimationRef(GetFile(kPauseFile)).PlayIfPresent(true);
}

std::string TTrailer::GetFile(std::string_view name) const
{
    return m_strFolder + '\\' + std::string(name);
}

std::string TTrailer::GetPageFile() const
{
    // The index counts from 0 and the files from 1: page 0 plays phrase1.xml.
    return GetFile("phrase" + std::to_string(m_iPage + 1) + ".xml");
}

std::vector<std::string> TTrailer::ReadPages() const
{
    const std::string sheet = "trailer_" + Fw::StringToLower(Fw::GetFileNameWithExtension(m_strFolder));
    const std::unique_ptr<GroupFile> file = GroupFileOpen(GetFile("text"));
    std::vector<std::string> pages;
    for (int number = 0; GroupFileTell(file.get()) < GroupFileSize(file.get()); ++number) {
        const uint32_t before = GroupFileTell(file.get());
        const std::string line = GroupFileGets(file.get());
        // A read that does not advance would otherwise keep this loop running forever.
        if (GroupFileTell(file.get()) == before)
            break; // the file has shrunk since the store saw it
        if (number % kLinesInGroup == kPageLine)
            pages.emplace_back(Loc.GetText(Fw::IsValidUtf8(line) ? hxSourceText(line.c_str()) : line.c_str(), sheet));
    }
    return pages;
}

void TTrailer::TurnTo(size_t page)
{
    // Must come before m_iPage changes, since GetPageFile derives the name from it.
    TAnimationRef(GetPageFile()).Stop();
    TAnimationRef(GetFile(kPauseFile)).Stop();
    m_iPage = page;
    OptionalWidget("TrailerContinue").Hide();
    if (page < m_vPages.size()) {
        Widget("PhraseWindow").SetText(m_vPages[page]);
        TAnimationRef(GetPageFile()).PlayIfPresent();
    }
}

void TTrailer::OnClick()
{
    // Clicks are ignored until the opening animation has ended; skipping is possible even before
    // that.
    if (m_Phase == Phase::Pages && !TAnimationRef(GetFile(kStartFile)).IsPlaying())
        TurnTo(m_iPage + 1);
}

void TTrailer::OnSkip()
{
    if (m_Phase != Phase::Pages)
        return;
    PlaySound(Sound::MenuClick);
    // One past the last page, which the next Update takes as the end.
    TurnTo(m_vPages.size());
}

void TTrailer::Stop()
{
    // Makes repeated calls harmless: only the first one after Start has anything to stop.
    if (std::exchange(m_Phase, Phase::Idle) == Phase::Idle)
        return;
    for (const std::string& file : {GetFile(kStartFile), GetFile(kLoopFile), GetFile(kPauseFile), GetPageFile()})
        TAnimationRef(file).Stop();
    m_pSound.reset();
}

void TTrailer::Finish()
{
    // Sets the phase to Idle first, so IsRunning is already false when the state changes or the
    // end action runs.
    Stop();
    if (m_bFullScreen)
        return GetApp().SetState(m_ReturnState);

    TLayoutRef(GetFile(kLayoutFile)).Unload();
    kFadeIn.Play();
    // Comes last, when the overlay is unloaded and the scene is fading in.
    m_OnEnd.RunOnce();
}
