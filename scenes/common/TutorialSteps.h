// A scene's share of the tutorial. The steps only advance once the player has accepted the tutorial in the first scene.
#pragma once

#include <string_view>
#include <vector>

struct TutorialMessage {
    std::string_view widget; // where the arrow points
    std::string_view text;
};

class TTutorialSteps {
public:
    static constexpr int kNotBegun = -1;

    TTutorialSteps(std::initializer_list<TutorialMessage> steps)
        : m_vSteps(steps)
    {
    }

    // Whether the player has accepted the tutorial.
    static bool IsStarted();
    // Whether steps are shown.
    static bool IsEnabled();
    // Takes the window away, and stays at the step.
    static void Hide();

    bool IsAt(int step) const { return m_iCurrentMessage == step; }
    bool IsOver() const { return m_iCurrentMessage >= int(m_vSteps.size()); }

    // The current step. Just past the last one, it takes the window away.
    void Show() const;
    // On entering: the step that was up when the scene was left.
    void Resume() const;
    void Next();
    void NextIfAt(int step);
    // For a player who has undone a step.
    void FallBackTo(int step);

    int m_iCurrentMessage = kNotBegun; // for ListSaved

private:
    std::vector<TutorialMessage> m_vSteps;
};
