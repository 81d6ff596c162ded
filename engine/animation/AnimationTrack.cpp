/*
 * Computes the value of a track at a position in time. Evaluate finds the keys around the position
 * and returns a key's own text where the value holds. Elsewhere it builds a Segment, and
 * Interpolate reads the keys' texts as numbers, blends them and writes the result as text again.
 * Nothing is kept between calls, so an edited key counts at once.
 */
#include "engine/animation/AnimationTrack.h"

#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"

#include <iterator>

namespace {

using Key = std::pair<const int, AnimationKey>;

// The stretch between two keys, with the neighbours that shape a cubic curve. Without neighbours it is a line.
struct Segment {
    const Key* before;
    const Key& from;
    const Key& to;
    const Key* after;
    float t;

    // The curve through the numbers that `read` takes from the keys' texts.
    template <class Reader>
    float Interpolate(Reader read) const
    {
        const float p1 = read(from.second.value);
        const float p2 = read(to.second.value);
        const float rise = p2 - p1;
        // This makes the straight line. The free-end formulas below would give slopes of 1.5 and
        // 0.75 times the rise instead.
        if (!before && !after)
            return rise * t + p1;

        float m1 = 0;
        float m2 = 0;
        if (before) {
            // Scales the slope across both stretches to the length of this one. Keys on 0, 10 and
            // 30 with values 0, 10 and 50 give a weight of 20/30 and an m1 of about 33.3 for the
            // second stretch.
            const float weight = Frames(from, to) / Frames(*before, to);
            m1 = (p1 - read(before->second.value)) * weight + rise * weight;
        }
        if (after) {
            const float weight = Frames(from, to) / Frames(from, *after);
            m2 = rise * weight + (read(after->second.value) - p2) * weight;
        }
        // A free end is natural: the curve does not bend there.
        if (!before)
            m1 = (3 * rise - m2) * 0.5f;
        // At most one end is free here, so the slope this is derived from came from a neighbour.
        if (!after)
            m2 = (3 * rise - m1) * 0.5f;

        const float t2 = t * t;
        const float t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * p1 + (3 * t2 - 2 * t3) * p2 + (t3 - 2 * t2 + t) * m1 + (t3 - t2) * m2;
    }

    static float Frames(const Key& first, const Key& last) { return float(int64_t(last.first) - first.first); }
};

std::string InterpolateColor(const Segment& segment)
{
    uint32_t color = 0;
    // Each byte is blended alone, as a carry would spill into the next. Halfway from 0xff000000 to
    // 0xffffffff the line gives 0xff7f7f7f, 127.5 being cut to 127.
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](const std::string& text) {
            return float(Fw::ParseUnsigned(text, 0) >> shift & 0xFF);
        };
        // A cubic curve can swing below 0 or above 255 between its keys.
        color |= uint32_t(Fw::ClampToByte(Fw::TruncToInt(segment.Interpolate(channel)))) << shift;
    }
    return Fw::StrFormat("0x%08x", color);
}

std::optional<std::string> Interpolate(const Segment& segment, hxPropertyType type)
{
    const auto integer = [](const std::string& text) { return float(Fw::ParseInt(text)); };
    const auto real = [](const std::string& text) { return float(Fw::ParseDouble(text)); };
    switch (type) {
    case hxPropertyType::Int: return std::to_string(Fw::TruncToInt(segment.Interpolate(integer)));
    case hxPropertyType::Float: return Fw::StrFormat("%1.5f", segment.Interpolate(real));
    case hxPropertyType::Color: return InterpolateColor(segment);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<AnimationSample> AnimationTrack::Evaluate(int frame, int subFrame) const
{
    const auto to = keys.upper_bound(frame);
    // This also covers a track without keys, where begin and end are the same.
    if (frame < 0 || to == keys.begin())
        return std::nullopt;

    const auto from = std::prev(to);
    const bool onKey = frame == from->first;
    // After the last key its value holds. The text is returned unparsed, so this works for types
    // that cannot be interpolated too.
    if (to == keys.end() || from->second.IsStep())
        return AnimationSample{from->second.value, onKey, from->second.flags};

    // Between keys on 10 and 20, frame 12 with sub-frame 500 is position 12.5, which makes t 0.25.
    const double position = subFrame / double(kSubFrames) + frame;
    Segment segment{nullptr, *from, *to, nullptr, float((position - from->first) / (double(to->first) - from->first))};
    if (controllerType == Interpolation::Cubic) {
        // A step breaks the curve.
        if (from != keys.begin() && !std::prev(from)->second.IsStep())
            segment.before = &*std::prev(from);
        if (std::next(to) != keys.end() && !to->second.IsStep())
            segment.after = &*std::next(to);
    } else if (controllerType != Interpolation::Linear) {
        return std::nullopt;
    }

    std::optional<std::string> value = Interpolate(segment, propertyType);
    if (!value)
        return std::nullopt;
    return AnimationSample{std::move(*value), onKey, from->second.flags};
}
