/*
 * Reduces flags, boards and scene animations to the basic calls that each kind of saved state
 * implements.
 */
#include "scenes/common/SavedState.h"

#include "scenes/common/TokenBoard.h"

void TSavedState::Field(const std::string& name, bool& value)
{
    int number = value;
    Field(name, number);
    // Any number but 0 reads back as true.
    value = number != 0;
}

void TSavedState::Board(const std::string& prefix, TokenBoard& board, int firstNumber)
{
    // A copy is filled, so the board itself changes only through Arrange, with all its cells at
    // once.
    std::vector<int> tokens = board.GetTokens();
    Fields(prefix, tokens, firstNumber);
    if (IsReading())
        board.Arrange(std::move(tokens));
}

void TSavedState::Animation(std::string_view name, const TSceneAnimation& animation)
{
    Playback(name, animation.GetRef(), animation.GetEndAction());
}
