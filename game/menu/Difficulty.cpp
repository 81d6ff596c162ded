/*
 * Gives each difficulty a button named by its number, plus one that only closes the dialog.
 */
#include "game/menu/Difficulty.h"

TDifficultyDialog::TDifficultyDialog(const std::function<void(Difficulty)>& onChosen)
    : TOverlayDialog(TLayoutRef("screen\\difficulty\\layout.xml"))
{
    // The callback is captured by copy, since the reference may not outlive the constructor.
    for (const Difficulty level : {Difficulty::Casual, Difficulty::Advanced, Difficulty::Professional})
        AddClosingButton("DIFFICULTY_" + std::to_string(int(level)), [onChosen, level] { onChosen(level); });
    AddClosingButton("DIFFICULTY_CANCEL");
}
