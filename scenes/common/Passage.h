// A location that the player only walks through. It is all table: its exits, what it sounds like, the animations that
// loop in it, where its hints point and whom it asks for work. An exit may stay only while something holds, as the
// way into a search that stays until its reward is taken, with a sparkle over it.
#pragma once

#include "scenes/common/Scene.h"

#include <functional>
#include <optional>
#include <vector>

struct PassageExit {
    enum Way {
        Back,    // hints never point along it
        On,      // hints point along it when the scene behind has work
        Zooming, // the same, and the fade zooms toward the exit
    };

    std::string_view widget;
    CursorKind cursor;
    GameState to;
    Way way = On;
    std::function<bool()> isOpen; // shown and taking clicks only while this holds; always, if empty
    std::string_view sparkle;     // over the exit while it is open, on the easiest difficulty
};

struct Passage {
    std::vector<PassageExit> exits;
    std::optional<Ambience> ambience; // none, and the passage is silent
    std::vector<TAnimationRef> loops;
    std::vector<GameState> askedForWork; // in this order
    // With no exit to point along, a hint says that there is nothing to do here, or else shows nothing at all.
    bool saysNothingToDo = true;
};

class TPassage : public TScene {
protected:
    TPassage(SceneInfo info, Passage passage);

    // A passage that shows more than its exits calls this first.
    void UpdateVisuals() override;

private:
    void OnEnter() final;
    void OnTargetClick(hxWidget& target) final;
    bool MakeHint() final;
    bool HasWork(VisitedScenes& visited) final;

    static bool IsOpen(const PassageExit& exit) { return !exit.isOpen || exit.isOpen(); }

    const Passage m_Passage;
};
