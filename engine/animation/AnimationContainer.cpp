/*
 * Plays keyed animations of widget properties. Update turns the time since the start into a frame
 * and sub-frame, and SetFrame samples every track there and sends the values to the widgets as
 * messages. A track is stored under its widget and property joined by a bar, which is split again
 * on sending. PlayRange sets the range, start time and end action that later Update calls rely on.
 * GetWidgetPath reads the same tracks but sends nothing.
 */
#include "engine/animation/AnimationContainer.h"

#include "engine/animation/AnimationManager.h"
#include "engine/hxMessage.h"
#include "engine/hxWidget.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kSubFrames = AnimationTrack::kSubFrames;

// Splits at the first bar: "door|Left" sends Left to the widget door. A name without a bar is
// ignored.
void Apply(const std::string& trackName, const AnimationSample& sample)
{
    const size_t bar = trackName.find('|');
    if (bar == trackName.npos)
        return;

    int flags = hxPropertyFlag::kForceReport;
    if (sample.onKey)
        flags |= hxPropertyFlag::kOnKey;
    if (sample.keyFlags & AnimationKey::kStep)
        flags |= hxPropertyFlag::kStepKey;
    const hxSetPropertyMessage message{{hxMessageCode::SetProperty}, &trackName[bar + 1], sample.value.c_str(), flags};
    hxSendMessage(&message, hxSendTo::kNamed, trackName.substr(0, bar).c_str());
}

} // namespace

void AnimationContainer::Play(bool loop, hxAction onEnd)
{
    PlayRange(m_TotalRange.start, m_TotalRange.end, loop, std::move(onEnd));
}

// Replaces whatever was playing, and an earlier end action is dropped without being run. The start
// frame is applied at once, without waiting for Update.
void AnimationContainer::PlayRange(int start, int end, bool loop, hxAction onEnd)
{
    m_PlayRange = {start, end};
    m_bLoop = loop;
    m_OnEnd = std::move(onEnd);
    m_bStopped = false;
    m_fStartTime = hxGetTime();
    SetFrame(start, 0, true);
}

// Discards the end action unrun; widgets keep the values they last received.
void AnimationContainer::Stop()
{
    m_bStopped = true;
    m_OnEnd = {};
}

void AnimationContainer::Update(float now)
{
    if (m_bStopped)
        return;

    // Another animation's end action may have started this one after `now` was read.
    const float elapsed = std::max(now - m_fStartTime, 0.0f);
    // Counts in sub-frames from frame 0. The start is widened to 64 bits before the
    // multiplication, so a large frame number can't overflow.
    const int64_t position = int64_t(m_PlayRange.start) * kSubFrames
                             + Fw::TruncToInt(double(elapsed) * m_fSpeed * kFramesPerSecond * kSubFrames);
    // The end frame counts in full: with an end of 100 the end is handled once the position
    // reaches 101.
    if (position / kSubFrames <= m_PlayRange.end)
        return SetFrame(Fw::SaturateToInt(position / kSubFrames), int(position % kSubFrames), true);

    GoToEnd();
    if (m_bLoop) {
        // Moving the start by the range's length, instead of setting it to now, carries the
        // overshoot into the next round. The ends are converted before subtracting, so extreme
        // values can't overflow an int.
        m_fStartTime += (float(m_PlayRange.end) - float(m_PlayRange.start)) / (kFramesPerSecond * m_fSpeed);
        return;
    }
    // Set before the action runs, so an action that plays this animation again isn't undone.
    // Nothing here touches a member after the action.
    m_bStopped = true;
    AnimationContainer* self = this;
    m_OnEnd.RunOnce(&self);
}

// With apply false just the position changes and widgets hear nothing. A sub-frame equal to
// kSubFrames is allowed and means the next whole frame: frame 5 then reads as 6.0.
void AnimationContainer::SetFrame(int frame, int subFrame, bool apply)
{
    subFrame = std::clamp(subFrame, 0, kSubFrames);
    m_iCurrentFrame = frame;
    m_fCurrentFrame = float(double(subFrame) / kSubFrames + frame);
    if (!apply)
        return;

    m_bApplying = true;
    for (const auto& [name, track] : m_Tracks) {
        if (const std::optional<AnimationSample> sample = track.Evaluate(frame, subFrame))
            Apply(name, *sample);
    }
    m_bApplying = false;
}

// What exists wins: a second key at the same frame is ignored, and a track keeps the type and
// interpolation of its first key.
void AnimationContainer::AddKey(std::string_view widget, std::string_view property, hxPropertyType type,
                                Interpolation interpolation, int frame, std::string_view value)
{
    const auto track = m_Tracks.try_emplace(TrackName(widget, property), AnimationTrack{type, interpolation}).first;
    track->second.keys.try_emplace(frame, AnimationKey{.value = std::string(value)});
}

void AnimationContainer::Clear()
{
    m_Tracks.clear();
    m_iCurrentFrame = -1;
}

// Appends to the path without clearing it first, and adds nothing for an unknown widget.
void AnimationContainer::GetWidgetPath(std::string_view widgetName, std::vector<AnimationPathPoint>* path) const
{
    hxWidget* widget = gHxLayoutManager->FindWidget(widgetName);
    if (!widget)
        return;
    const bool isParticleSource = widget->GetClassName() == "Particle Source";
    const std::string_view xProperty = isParticleSource ? "SourceX" : "Left";
    const std::string_view yProperty = isParticleSource ? "SourceY" : "Top";

    // Starts inverted so that the first keyed track sets both ends; without keys it stays inverted
    // and the loop below doesn't run. Tracks keyed from 10 to 40 and from 0 to 30 give 0 to 40.
    FrameRange keyed{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const AnimationTrack* track : {FindTrack(widgetName, xProperty), FindTrack(widgetName, yProperty)}) {
        if (track && !track->keys.empty())
            keyed = {std::min(keyed.start, track->keys.begin()->first),
                     std::max(keyed.end, track->keys.rbegin()->first)};
    }

    const FrameRange limit = gAnimationManager->GetPathRange();
    // The counter is 64 bits wide so that it can step past an end at the largest int and finish.
    for (int64_t frame = std::max(keyed.start, limit.start); frame <= std::min(keyed.end, limit.end); ++frame) {
        const auto sampleOf = [&](std::string_view property) {
            const AnimationTrack* track = FindTrack(widgetName, property);
            const std::optional<AnimationSample> sample = track ? track->Evaluate(int(frame), 0) : std::nullopt;
            // An axis without a track or sample takes the widget's present value, so movement
            // along one axis still gives full points.
            return sample.value_or(AnimationSample{widget->GetPropertyByName(property)});
        };
        const AnimationSample x = sampleOf(xProperty);
        const AnimationSample y = sampleOf(yProperty);
        const bool stepKey = (x.keyFlags | y.keyFlags) & AnimationKey::kStep;
        path->push_back({Fw::ParseInt(x.value), Fw::ParseInt(y.value), x.onKey || y.onKey, stepKey});
    }
}

std::string AnimationContainer::TrackName(std::string_view widget, std::string_view property)
{
    return std::string(widget).append("|").append(property);
}

const AnimationTrack* AnimationContainer::FindTrack(std::string_view widget, std::string_view property) const
{
    const auto track = m_Tracks.find(TrackName(widget, property));
    return track == m_Tracks.end() ? nullptr : &track->second;
}
