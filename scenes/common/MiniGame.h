// A scene with a puzzle that can be skipped after a wait. Its SceneInfo names its parent and its skip action.
#pragma once

#include "scenes/common/MissingPieces.h"
#include "scenes/common/Scene.h"
#include "scenes/common/TokenBoard.h"

class TMiniGame : public TScene {
public:
    bool CanGoBack() const override { return true; }
    void SaveState() final;

protected:
    explicit TMiniGame(SceneInfo info);

    // The skip button was pressed when it was ready.
    virtual void Skip() = 0;

    // Shows the rules, and lets the wait for the skip go on from where it was left. On entering, call it after Restore.
    void StartPuzzle(std::string_view rules);
    void StartSkipWait();
    // Takes the rules and the skip away.
    static void EndPuzzle();
    static void EndSkipWait();
    static bool IsSkipReady();

    float m_fSkipPassedTime = 0; // for ListSaved
};
