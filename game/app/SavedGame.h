// The saved game as a document in memory, and its way to and from the player's file. The scenes keep their own
// elements in it up to date; the managers' elements are written afresh at every save.
#pragma once

#include "game/Difficulty.h"
#include "game/GameState.h"

#include <memory>
#include <optional>

class GameApp;
class TiXmlDocument;
class TiXmlElement;

class TSavedGame {
public:
    static constexpr int kVersion = 18;

    explicit TSavedGame(GameApp& app);
    ~TSavedGame();

    TiXmlElement& GetRoot() const;
    Difficulty GetDifficulty() const { return m_Difficulty; }
    void SetDifficulty(Difficulty difficulty) { m_Difficulty = difficulty; }

    // Only a scene is saved, and not while it is being loaded.
    bool CanSave() const;
    [[nodiscard]] bool Save();
    bool Load();
    // Empties the document.
    void Clear();

private:
    void WriteManagers() const;
    std::optional<GameState> FindSavedScene(const TiXmlDocument& document) const;
    void Resume(GameState scene);

    GameApp& m_App;
    std::unique_ptr<TiXmlDocument> m_pDocument;
    Difficulty m_Difficulty = Difficulty::Casual;
    bool m_bLoading = false;
};
