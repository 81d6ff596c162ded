// What the external editor can do to the AnimationContainer that it works on.
#include "engine/animation/AnimationContainer.h"

#include "engine/hxMessage.h"
#include "framework/base/Numbers.h"

namespace {

using Keys = std::map<int, AnimationKey>;

// A key that lands on one that has stayed is dropped.
template <class Predicate>
void MoveKeys(Keys& keys, int64_t delta, Predicate isMoved)
{
    // Moved keys wait in a map of their own. The loop cannot meet them a second time, and a frame
    // that another selected key is about to leave is free by the time of the merge.
    Keys moved;
    std::erase_if(keys, [&](const Keys::value_type& key) {
        if (!isMoved(key.first, key.second))
            return false;
        // Several keys can be pushed onto one frame at the limit of int. try_emplace then keeps
        // the first, which is the earliest, as the loop goes in frame order.
        moved.try_emplace(Fw::SaturateToInt(key.first + delta), key.second);
        return true;
    });
    // merge takes over only the entries whose frame is free; the others stay in `moved` and end
    // with it.
    keys.merge(moved);
}

// Both ends are included, and a range with `to` before `from` deletes nothing. The bounds are
// 64-bit because DeleteTime adds to frame numbers.
void DeleteKeys(AnimationTrack& track, int64_t from, int64_t to)
{
    std::erase_if(track.keys, [=](const Keys::value_type& key) { return key.first >= from && key.first <= to; });
}

void InsertTime(AnimationTrack& track, int64_t from, int64_t delta)
{
    // A negative delta pulls the later keys back, which is how DeleteTime closes its gap.
    MoveKeys(track.keys, delta, [from](int frame, const AnimationKey&) { return frame >= from; });
}

void DeleteTime(AnimationTrack& track, int64_t from, int64_t count)
{
    // With from 10 and count 5, the keys on 10 to 14 go and the key on 15 lands on 10. Shifting
    // first would bring that key into the range about to be deleted.
    DeleteKeys(track, from, from + count - 1);
    InsertTime(track, from + count, -count);
}

// The unused third parameter gives it the signature that editRange expects. Any number is stored;
// for one that is neither Linear nor Cubic, Evaluate finds no value between two keys.
void SetControllerType(AnimationTrack& track, int64_t type, int64_t)
{
    track.controllerType = Interpolation(type);
}

// How far the selected keys can go before one reaches a key that is not selected.
int64_t LimitMove(const Keys& keys, int64_t delta)
{
    // Only neighbours of which one is selected can limit the move, since two selected keys keep
    // their distance.
    const Keys::value_type* previous = nullptr;
    for (const Keys::value_type& key : keys) {
        if (previous && previous->second.IsSelected() != key.second.IsSelected()) {
            // With a selected key on 10 and an unselected one on 15 the room is 4, so a delta of 8
            // becomes 4 and the key stops on 14. If the key on 15 is the selected one, -8 becomes
            // -4 and it stops on 11.
            const int64_t room = int64_t(key.first) - previous->first - 1;
            delta = key.second.IsSelected() ? std::max(delta, -room) : std::min(delta, room);
        }
        previous = &key;
    }
    return delta;
}

} // namespace

// Edits the one track addressed, or with the property "*" all of the widget's.
template <class Edit>
void AnimationContainer::EditTracks(const hxTrackMessage& address, Edit edit)
{
    if (address.property.View() == "*") {
        for (AnimationTrack* track : TracksOf(address.widget.View()))
            edit(*track);
    } else if (const auto track = m_Tracks.find(TrackName(address.widget.View(), address.property.View()));
               track != m_Tracks.end()) {
        edit(track->second);
    } else {
        // An unknown track changes nothing, so nothing is announced. The "*" form announces even
        // when the widget has no tracks.
        return;
    }
    // Empty tracks go only after the last edit, because the pointers from TracksOf must stay valid
    // during the loop above.
    std::erase_if(m_Tracks, [](const Tracks::value_type& track) { return track.second.keys.empty(); });
    AnnounceChanged();
}

void AnimationContainer::OnEditorMessage(const hxMessage& message)
{
    // The two numbers of the range message mean different things to each edit: first and last
    // frame for DeleteKeys, start and distance for InsertTime, start and count for DeleteTime.
    // SetInterpolation takes its type from the first and ignores the second.
    const auto editRange = [&](void (*edit)(AnimationTrack&, int64_t, int64_t)) {
        const auto& range = message.As<hxTrackRangeMessage>();
        EditTracks(range, [&](AnimationTrack& track) { edit(track, range.first, range.second); });
    };

    switch (message.code) {
    case hxMessageCode::DeleteKeys: return editRange(DeleteKeys);
    case hxMessageCode::InsertTime: return editRange(InsertTime);
    case hxMessageCode::DeleteTime: return editRange(DeleteTime);
    case hxMessageCode::SetInterpolation: return editRange(SetControllerType);
    case hxMessageCode::ListKeys: return ListKeys(message.As<hxWidgetKeysMessage>().widget.View());
    case hxMessageCode::SelectKeys: return SelectKeys(message.As<hxSelectKeysMessage>());
    case hxMessageCode::MoveSelectedKeys: return MoveSelectedKeys(message.As<hxMoveKeysMessage>().delta);
    case hxMessageCode::SetStepKey:
        return EditTracks(message.As<hxTrackMessage>(), [this](AnimationTrack& track) { SetStepKey(track); });
    case hxMessageCode::ClearStepKey:
        return EditTracks(message.As<hxTrackMessage>(), [this](AnimationTrack& track) { ClearStepKey(track); });
    case hxMessageCode::SetFrame: {
        const auto& position = message.As<hxSetFrameMessage>();
        return SetFrame(position.frame, position.subFrame, position.apply);
    }
    case hxMessageCode::SetRanges: {
        const auto& ranges = message.As<hxSetRangesMessage>();
        // m_PlayRange is left alone, so a play in progress keeps the range it was started with.
        m_WorkingRange = {ranges.workingStart, ranges.workingEnd};
        m_TotalRange = {ranges.totalStart, ranges.totalEnd};
        return AnnounceRanges();
    }
    default: return;
    }
}

void AnimationContainer::AutoKey(const hxPropertyChangedMessage& change)
{
    const hxPropertyType type = change.type;
    // These are the types between whose values AnimationTrack::Evaluate can interpolate.
    const bool canBeAnimated =
        type == hxPropertyType::Int || type == hxPropertyType::Color || type == hxPropertyType::Float;
    if (m_bApplying || change.flags & hxPropertyFlag::kForceReport || !canBeAnimated)
        return;

    // A new track begins with the old value, so that the change becomes a movement.
    const std::string_view widget = change.widget;
    const std::string_view property = change.property;
    if (!FindTrack(widget, property))
        AddKey(widget, property, type, Interpolation::Linear, 0, change.oldValue);

    // For a change from 0 to 100 at frame 30 without a track, the keys become 0 on frame 0 and 100
    // on frame 30, so frame 15 evaluates to 50. At frame 0 the key just added is found again and
    // takes the new value.
    const auto [key, isNew] = m_Tracks[TrackName(widget, property)].keys.try_emplace(m_iCurrentFrame);
    key->second.value = change.newValue;
    // Giving an existing key another value leaves the set of keyed frames as it was, and is not
    // announced.
    if (isNew)
        AnnounceChanged();
}

void AnimationContainer::AnnounceChanged() const
{
    hxBroadcast(hxMessageCode::AnimationChanged);
}

void AnimationContainer::AnnounceRanges() const
{
    hxBroadcast(hxAnimationRangesMessage{{hxMessageCode::AnimationRanges},
                                         GetName(),
                                         m_WorkingRange.start,
                                         m_WorkingRange.end,
                                         m_TotalRange.start,
                                         m_TotalRange.end});
}

std::vector<AnimationTrack*> AnimationContainer::TracksOf(std::string_view widget)
{
    // The prefix ends with the separator, so the widget "Button" does not also match "Button2".
    // The map is sorted, so the matching names lie side by side from lower_bound on.
    const std::string prefix = TrackName(widget, "");
    std::vector<AnimationTrack*> tracks;
    for (auto track = m_Tracks.lower_bound(prefix); track != m_Tracks.end() && track->first.starts_with(prefix);
         ++track)
        tracks.push_back(&track->second);
    return tracks;
}

void AnimationContainer::SetStepKey(AnimationTrack& track) const
{
    // A new key takes the value the track already has here, so the picture at this frame stays the
    // same. Before the first key there is no value, and no key is made.
    if (const std::optional<AnimationSample> sample = track.Evaluate(m_iCurrentFrame, 0))
        track.keys.try_emplace(m_iCurrentFrame, AnimationKey{sample->keyFlags, sample->value});
    // Looked up again because a key may exist here although Evaluate gave no sample, as with an
    // unknown interpolation type.
    if (const auto key = track.keys.find(m_iCurrentFrame); key != track.keys.end())
        key->second.flags |= AnimationKey::kStep;
}

void AnimationContainer::ClearStepKey(AnimationTrack& track) const
{
    // Only a key exactly on the current frame is affected. It stays, and its value moves towards
    // the next key again.
    if (const auto key = track.keys.find(m_iCurrentFrame); key != track.keys.end())
        key->second.flags &= ~AnimationKey::kStep;
}

void AnimationContainer::ListKeys(std::string_view widget)
{
    // Collected first: the editor may answer a report with a command that changes the tracks.
    std::vector<hxAnimationKeyMessage> reports;
    // A report names no property, so a frame with keys in two of the widget's tracks is reported
    // twice.
    for (const AnimationTrack* track : TracksOf(widget)) {
        for (const auto& [frame, key] : track->keys) {
            if (m_WorkingRange.Contains(frame))
                reports.push_back({{hxMessageCode::AnimationKey}, frame, key.flags});
        }
    }
    for (const hxAnimationKeyMessage& report : reports)
        hxBroadcast(report);
}

void AnimationContainer::SelectKeys(const hxSelectKeysMessage& selection)
{
    const FrameRange range{selection.from, selection.to};
    for (AnimationTrack* track : TracksOf(selection.widget.View())) {
        for (auto& [frame, key] : track->keys) {
            // Clearing first makes the flip below a plain selection: flags 2 become 0 and then 2
            // inside the range, 0 outside. With toggle, the flip alone turns 2 into 0.
            if (!selection.toggle)
                key.flags &= ~AnimationKey::kSelected;
            if (range.Contains(frame))
                key.flags ^= AnimationKey::kSelected;
        }
    }
}

void AnimationContainer::MoveSelectedKeys(int delta)
{
    // The limit passes through all tracks before a key moves, so that the whole selection goes the
    // same distance. If one track allows 8 and another 3, a delta of 10 becomes 3 for both.
    int64_t allowed = delta;
    for (const auto& [name, track] : m_Tracks)
        allowed = LimitMove(track.keys, allowed);
    for (auto& [name, track] : m_Tracks)
        MoveKeys(track.keys, allowed, [](int, const AnimationKey& key) { return key.IsSelected(); });
    AnnounceChanged();
}
