// The balance of the chemist's cellar: bottles on two pans, the heavier side sinking. A bottle weighs its number; the
// sign on the right pan weighs 2. The beam turns about its pivot, and the hooks of the pans turn with it.
#pragma once

#include "framework/base/Maths.h"

#include <vector>

class Scales {
public:
    enum class Pan {
        Left,
        Right,
    };

    // The bottles that the scale knows. Bottle 1 stands on the left pan from the start.
    static constexpr int kBottles[] = {1, 3, 4, 6};
    static constexpr int kSignWeight = 2;
    // The imbalance that tilts the beam by four of its angle units, 16 degrees.
    static constexpr int kFullTilt = 14;
    static constexpr float kDegreesPerUnit = 4;

    static constexpr hxVec2 kPivot{518, 44};
    static constexpr hxVec2 kLeftHookAtRest{319, 51};
    static constexpr hxVec2 kRightHookAtRest{691, 51};

    static bool IsBottle(int number);

    static Scales AtStart() { return Scales({1}, {}); }
    // Bottles 4 and 3 beside bottle 1, and bottle 6 against them and the sign.
    static Scales Balanced() { return Scales({1, 4, 3}, {6}); }
    // From a saved game: only the known bottles are taken, each once; any other entry is dropped.
    static Scales FromSaved(const std::vector<int>& left, const std::vector<int>& right);

    // The bottle leaves the pan that holds it, if any, and stands last on this one.
    void Place(int bottle, Pan pan);

    const std::vector<int>& Left() const { return m_viLeft; }
    const std::vector<int>& Right() const { return m_viRight; }
    // Positive when the right side is heavier.
    int GetBalance() const;
    bool IsBalanced() const { return GetBalance() == 0; }
    // Where the beam comes to rest, in angle units; positive raises the right end.
    float RestingAngle() const;

    struct Hooks {
        hxVec2 left;
        hxVec2 right;
    };
    // With the beam turned by that many angle units. The screen's y grows downwards.
    static Hooks HooksAt(float angleUnits);
    // Where a bottle stands on a pan hanging from that hook: its left edge, and its foot.
    static float BottleLeft(int bottle, hxVec2 hook);
    static hxVec2 SignPlace(hxVec2 rightHook);
    // From a hook down to the line where what a pan carries stands.
    static constexpr float kPanDepth = 400;

private:
    Scales(std::vector<int> left, std::vector<int> right)
        : m_viLeft(std::move(left))
        , m_viRight(std::move(right))
    {
    }

    static void Remove(std::vector<int>& pan, int bottle);

    std::vector<int> m_viLeft;
    std::vector<int> m_viRight;
};
