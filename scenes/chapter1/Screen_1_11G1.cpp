// The lamp: once its missing fragment is back, three strips of pictures are shifted until they show the right image.
#include "scenes/common/MiniGame.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kFragment = "inventory_puzzle1_06";

constexpr int kRows = 3;
// Three of the six pictures on a strip are in view at a time.
constexpr int kWindows = 3;
constexpr int kStripLength = 6;

// Rows, windows and pictures count from 1, like their widgets and files.
struct Strips {
    // The starting position. Row 1 needs two shifts to the right, row 2 one, and row 3 four to the
    // right or two to the left.
    std::array<int, kRows> offsets{2, 1, 4};

    // The remainder wraps the strip round. Row 3 starts at offset 4, so its windows show pictures
    // 5, 6 and 1. Offsets may not be negative: at -1 the first window would ask for picture 0,
    // which does not exist.
    int PictureAt(int row, int window) const { return (offsets[row - 1] + window - 1) % kStripLength + 1; }
    // The offset is not wrapped here. From 5 it goes to 6, which shows the same pictures as 0.
    void ShiftLeft(int row) { ++offsets[row - 1]; }
    // Steps down by one, but from 0 goes to 5 instead of -1, which keeps the offset usable in
    // PictureAt.
    void ShiftRight(int row) { offsets[row - 1] += offsets[row - 1] > 0 ? -1 : kStripLength - 1; }
    // Only the lower bound matters, because larger offsets are brought into range by the
    // remainder.
    bool IsValid() const { return std::ranges::min(offsets) >= 0; }

    // A row is right when its windows show pictures 1, 2 and 3. That holds for 0 and also for 6 or
    // 12, which repeated shifts to the left can reach, so the test is on the remainder and not on
    // zero.
    bool IsSolved() const
    {
        return std::ranges::all_of(offsets, [](int offset) { return offset % kStripLength == 0; });
    }
};

// Indexed by row - 1. The number of the picture is appended in UpdateVisuals.
constexpr std::string_view kStripPictures[kRows] = {
    "Screen\\Screen1_11g1\\puzzle_t",
    "Screen\\Screen1_11g1\\puzzle_m",
    "Screen\\Screen1_11g1\\puzzle_b",
};

constexpr TAnimationRef kLampLights{"screen\\Screen1_11g1\\endgame.xml"};

constexpr float kReturnDelay = 2;

// Play passes through two flags. m_bFixed turns true when the fragment is set and starts the
// puzzle, and m_bDone when the strips are right or the game is skipped. Screen_1_11 reads m_bDone
// to decide whether its lamp burns, so that flag is the whole result of this scene.
class TScreen_1_11G1 final : public TMiniGame {
public:
    TScreen_1_11G1()
        : TMiniGame({.state = Screen_1_11G1,
                     .key = 1111,
                     .layout = "screen\\Screen1_11G1\\layout.xml",
                     .parent = Screen_1_11,
                     .skipAction = "S111G1_SKIP"})
    {
    }

private:
    void OnEnter() override
    {
        StartAmbience(kIndoors);
        // One arrow of each kind for every row, with the row number in the name. OnTargetClick
        // finds the row again by building the same names.
        for (const std::string_view button : {"Target_L", "Target_R"}) {
            for (int row = 1; row <= kRows; ++row)
                AddTargetObject(Numbered(button, row), CursorKind::Hand);
        }
        AddTargets({{"Target_Blocker", CursorKind::Action}, {"Target_Back", CursorKind::GoBack}});
        GiveTesterItem(LOC_GET_PICITEM("inventory_puzzle1_06", "Lamp Fragment"), kFragment);
        Restore();

        // A finished game can be entered again if it was left during the delay before the return,
        // and it then only goes back. One with the fragment in place resumes the puzzle, and
        // otherwise the player still has to bring the fragment.
        if (m_bDone)
            EndAndReturn();
        else if (m_bFixed)
            StartPlaying();
        FadeIn();
    }

    void UpdateVisuals() override
    {
        for (int row = 1; row <= kRows; ++row) {
            for (int window = 1; window <= kWindows; ++window) {
                // Each of the nine windows gets its image anew from the offsets, so a shift needs
                // to change only one number.
                const std::string picture = Numbered(kStripPictures[row - 1], m_Strips.PictureAt(row, window));
                Widget(Numbered("puzzle_", row), window).SetImage(picture);
            }
        }
        // The window in the middle is the one whose piece is absent until the fragment is set.
        PaintWhen({{"puzzle_22", m_bFixed}});
        ShowWhen({{"Target_Blocker", !m_bFixed}});
    }

    // The puzzle

    void OnTargetClick(hxWidget& target) override
    {
        if (Is(target, "Target_Back"))
            return ReturnToParent();
        if (Is(target, "Target_Blocker"))
            return SetFragment();
        // The condition on IsSolved makes the arrows dead during the delay before the return, so a
        // late click cannot disturb the finished picture or end the game twice.
        for (int row = 1; row <= kRows && !m_Strips.IsSolved(); ++row) {
            if (Is(target, Numbered("Target_L", row)))
                return ShiftLeft(row);
            if (Is(target, Numbered("Target_R", row)))
                return ShiftRight(row);
        }
    }

    void SetFragment()
    {
        // The fragment is spent only if it is in the hand. From then on m_bFixed stands for it,
        // both here and in saved games.
        if (!UseUp(kFragment))
            return RemarkIfEmptyHanded(LOC_GET_STRING("It seems one fragment is missing..."));
        m_bFixed = true;
        StartPlaying();
        Refresh();
    }

    // Used when the fragment is set and again when a saved game with the fragment in place is
    // entered.
    void StartPlaying()
    {
        StartPuzzle(LOC_GET_STRING("Using the hint below the lamp collect the correct image in the center..."));
    }

    // Solved this way round, the game ends without the lamp being seen to light.
    void ShiftLeft(int row)
    {
        m_Strips.ShiftLeft(row);
        PressButton("button_l", row);
        if (m_Strips.IsSolved())
            EndAndReturn();
        Refresh();
    }

    // Ends through Finish, so the sound and the lighting lamp are played, unlike in ShiftLeft.
    void ShiftRight(int row)
    {
        m_Strips.ShiftRight(row);
        PressButton("button_r", row);
        if (m_Strips.IsSolved())
            Finish();
        Refresh();
    }

    // The path depends on the button and the row, so the animation is put together at the click
    // instead of being a constant.
    static void PressButton(std::string_view button, int row)
    {
        TAnimationRef("screen\\Screen1_11g1\\" + Numbered(button, row) + ".xml").Play();
    }

    void Skip() override
    {
        // Empty braces on the array give three zeros, which is the solved position. In ListSaved
        // the braces go to the whole struct and bring back its starting offsets.
        m_Strips.offsets = {};
        Refresh();
        Finish();
    }

    // EndAndReturn has already started the delay when the lamp lights, so the animation plays
    // while the scene waits to go back.
    void Finish()
    {
        EndAndReturn();
        PlaySound(Sound::FireStart);
        kLampLights.Play();
    }

    // The common end of every way out of the game, including the entry into one already done.
    void EndAndReturn()
    {
        m_bDone = true;
        EndSkipWait();
        PlayTaskDoneSound();
        ReturnAfter(kReturnDelay);
    }

    // Hints

    bool MakeHint() override
    {
        // Once the fragment is in place no hint is given for the strips themselves.
        if (m_bFixed)
            return false;
        if (Has(kFragment))
            return SpendHint("Target_Blocker", LOC_GET_STRING("Now, I could set missing block here..."));
        // Without the fragment nothing can be done here, so the hint leads out.
        return FreeHint("Target_Back");
    }

    // Before the fragment is set there is work only if the player has it. Afterwards there is work
    // until the puzzle ends. No other scene is asked, so the visited list is not needed.
    bool HasWork(VisitedScenes& /*visited*/) override { return m_bFixed ? !m_bDone : Has(kFragment); }

    // State

    void ListSaved(TSavedState& saved) override
    {
        saved.Field("m_bDone", m_bDone);
        // When a game is read, negative offsets are refused below, because PictureAt cannot use
        // them. The starting position then replaces all three rows.
        saved.Fields("m_iOffset", m_Strips.offsets);
        saved.Field("m_fSkipPassedTime", m_fSkipPassedTime);
        saved.Field("m_bFixed", m_bFixed);

        // Solved strips take no clicks, so they could never end a game that is still open.
        if (saved.IsReading() && (!m_Strips.IsValid() || (m_Strips.IsSolved() && !m_bDone)))
            m_Strips = {};
    }

    Strips m_Strips;
    // Set as the game ends, before the delay, so leaving early does not lose the result.
    bool m_bDone = false;
    bool m_bFixed = false; // the fragment is in place
};

} // namespace

// Has to stay in this file, where the class in the unnamed namespace is visible.
SCENE_FACTORY(Screen_1_11G1)
