// The keys of one animated property, and its value between them. Values are text, in the form in which the property
// interface reads them.
#pragma once

#include "engine/hxPropertyType.h"

#include <map>
#include <optional>
#include <string>

// The numbers are those of the animation files, which may hold others too.
enum class Interpolation : int { Linear = 1, Cubic = 2 };

struct AnimationKey {
    static constexpr int kStep = 1;     // the value holds until the next key
    static constexpr int kSelected = 2; // in the editor; never saved

    int flags = 0;
    std::string value;

    bool IsStep() const { return flags & kStep; }
    bool IsSelected() const { return flags & kSelected; }
};

struct AnimationSample {
    std::string value;
    bool onKey = false;
    int keyFlags = 0; // of the last key at or before the position
};

struct AnimationTrack {
    static constexpr int kSubFrames = 1000;

    hxPropertyType propertyType = hxPropertyType::String;
    Interpolation controllerType = Interpolation::Linear;
    std::map<int, AnimationKey> keys; // by frame

    // There is no value before the first key, nor between keys that cannot be interpolated.
    std::optional<AnimationSample> Evaluate(int frame, int subFrame) const;
};
