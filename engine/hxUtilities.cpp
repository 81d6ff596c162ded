/*
 * Stateless helpers for paths, C strings, the Control key, easing curves and quadratic equations.
 */
#include "engine/hxUtilities.h"

#include "framework/base/Maths.h"
#include "framework/base/Paths.h"
#include "platform/Desktop.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "platform/System.h"

#include <cmath>
#include <cstring>

std::string hxGetModuleDir()
{
    return Fw::GetFileDir(Os::Current().GetSystem().ExecutablePath()) + '/';
}

std::unique_ptr<char[]> hxStrDup(const char* text)
{
    if (!text)
        return nullptr;
    // The terminator is counted too, so "" gives an array of one character, not null.
    const size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

bool hxStrEndsWith(std::string_view text, std::string_view suffix)
{
    // The strict comparison refuses a bare suffix: "a.png" ends with ".png", but ".png" alone does
    // not.
    return text.size() > suffix.size() && text.ends_with(suffix);
}

bool hxIsKeyDown()
{
    return Os::Current().GetDesktop().IsKeyDown(Os::Key::Control);
}

float hxEaseSmootherStep(float time, float start, float change, float duration)
{
    // The duration must not be 0. Halfway, u is 0.5 and the factor is 0.125 * (10 - 6) = 0.5.
    const float u = time / duration;
    return start + change * u * u * u * (10 + u * (-15 + u * 6));
}

float hxEaseSineInOut(float time, float start, float change, float duration)
{
    // The sine runs from -pi/2 to pi/2, which takes the factor from 0 to 1.
    return start + change * (0.5f + 0.5f * std::sin(hxPi * time / duration - hxPi / 2));
}

float hxEaseQuintic(float time, float start, float change, float duration)
{
    const float u = time / duration;
    // The coefficients add up to 1, so u = 1 gives exactly the full change.
    return start + change * u * u * (4.5f + u * (-8 + u * (7.5f - u * 3)));
}

bool hxSolveQuadratic(float a, float b, float c, float* root1, float* root2)
{
    constexpr double kSmallestDivisor = 1e-6;
    // In double, or the root nearer to 0 would drown in rounding whenever `a` is small.
    const double discriminant = double(b) * b - 4.0 * a * c;
    // For 1, -3, 2 the discriminant is 1 and the roots are 2, then 1; a negative `a` puts the
    // smaller first.
    const double divisor = 2.0 * a;
    const bool solvable = discriminant >= 0 && std::abs(divisor) > kSmallestDivisor;
    if (solvable) {
        *root1 = float((std::sqrt(discriminant) - b) / divisor);
        *root2 = float((-std::sqrt(discriminant) - b) / divisor);
    }
    return solvable;
}
