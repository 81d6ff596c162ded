// A piece of the story told in pages of text, one for each click, over a layout of its own. Its folder holds
// "layout.xml" and "text", and may hold the animations "start.xml", "loop.xml", "phrase<page>.xml" and
// "phrase_pause.xml". The scene that owns it calls Update.
#pragma once

#include "engine/hxCallbackScope.h"
#include "game/GameState.h"

class SoundStream;

class TTrailer {
public:
    // The layout's actions are "TrailerClick" and "TrailerSkipBtn", followed by `code`. A full-screen trailer replaces
    // the scene's widgets, and ends by entering `returnState`.
    TTrailer(GameState returnState, int code, std::string folder, bool fullScreen = false);
    ~TTrailer();

    // `onEnd` runs when the trailer has faded out and the scene is back. A full-screen trailer drops it.
    void Start(hxAction onEnd = {});
    void Update();
    // For when its layout is about to go. The end action does not run.
    void Stop();
    bool IsRunning() const { return m_Phase != Phase::Idle; }

private:
    enum class Phase { Idle,
                       Pages,
                       FadingOut };

    std::string GetFile(std::string_view name) const;
    std::string GetPageFile() const;
    std::vector<std::string> ReadPages() const;
    void TurnTo(size_t page);
    void OnClick();
    void OnSkip();
    void Finish();

    GameState m_ReturnState;
    std::string m_strFolder;
    bool m_bFullScreen;
    Phase m_Phase = Phase::Idle;
    std::vector<std::string> m_vPages;
    size_t m_iPage = 0;
    hxAction m_OnEnd;
    std::unique_ptr<SoundStream> m_pSound;
    hxCallbackScope m_Callbacks;
};
