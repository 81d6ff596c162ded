// One keyframe animation: tracks of widget properties, played at 30 frames a second of the game clock. It knows no
// widget objects: a track is named "widget|property" and its values are sent as messages, so a missing widget is
// simply not reached. The AnimationManager owns and advances every container.
#pragma once

#include "engine/ThxFunctor.h"
#include "engine/animation/AnimationTrack.h"

#include <string_view>
#include <vector>

class TiXmlElement;
struct hxMessage;
struct hxPropertyChangedMessage;
struct hxSelectKeysMessage;
struct hxTrackMessage;

// Both ends are included.
struct FrameRange {
    int start = 0;
    int end = 100;

    bool Contains(int frame) const { return frame >= start && frame <= end; }
};

struct AnimationPathPoint {
    int x = 0;
    int y = 0;
    bool onKey = false;
    bool stepKey = false;
};

class AnimationContainer {
public:
    static constexpr float kFramesPerSecond = 30;

    explicit AnimationContainer(std::string name = {})
        : m_strName(std::move(name))
    {
    }

    // The name under which the manager holds it; null for the editor's.
    const char* GetName() const { return m_strName.empty() ? nullptr : m_strName.c_str(); }
    // Built in code, not loaded from a file.
    bool IsRealTime() const { return m_bRealTime; }

    // Playback. The first frame shows at once. `onEnd` runs when a play that does not loop has shown its last frame
    // for a whole frame's time, and may restart or release this container. Stopping or restarting drops it uncalled.
    void Play(bool loop = false, hxAction onEnd = {});
    void PlayRange(int start, int end, bool loop, hxAction onEnd = {});
    void Stop();
    bool IsPlaying() const { return !m_bStopped; }
    bool IsLooping() const { return m_bLoop; }
    void SetSpeed(float speed) { m_fSpeed = speed; }
    void Update(float now);

    // Neither changes whether it plays. A sub-frame is a thousandth of a frame.
    void SetFrame(int frame, int subFrame, bool apply);
    void GoToEnd() { SetFrame(m_PlayRange.end, 0, true); }
    int GetCurrentFrame() const { return m_iCurrentFrame; }
    FrameRange GetTotalRange() const { return m_TotalRange; }
    void SetTotalRange(FrameRange range) { m_TotalRange = range; }

    // A track that exists keeps its types, and a key that exists its value.
    void AddKey(std::string_view widget, std::string_view property, hxPropertyType type, Interpolation interpolation,
                int frame, std::string_view value);
    void Clear();

    // Appends the widget's position for each frame from its first key to its last.
    void GetWidgetPath(std::string_view widget, std::vector<AnimationPathPoint>* path) const;

    // The animation file. A failed load leaves no tracks.
    bool Load(std::string_view file);
    bool Save(std::string_view file) const;

    // The playback state, as a child element in the saved game. Loading shows the saved frame and goes on from there
    // if it was playing. It drops the pending end action even when there is no such element.
    void SaveState(TiXmlElement* parent, const char* elementName) const;
    void LoadState(const TiXmlElement* parent, const char* elementName, hxAction onEnd = {});

    // The animation editor's commands, in AnimationEditing.cpp.
    void OnEditorMessage(const hxMessage& message);
    void AutoKey(const hxPropertyChangedMessage& change);
    void AnnounceChanged() const;
    void AnnounceRanges() const;

private:
    using Tracks = std::map<std::string, AnimationTrack, std::less<>>;

    static std::string TrackName(std::string_view widget, std::string_view property);
    const AnimationTrack* FindTrack(std::string_view widget, std::string_view property) const;
    bool ReadTrack(const TiXmlElement& element);

    template <class Edit>
    void EditTracks(const hxTrackMessage& address, Edit edit);
    std::vector<AnimationTrack*> TracksOf(std::string_view widget);
    void SetStepKey(AnimationTrack& track) const;
    void ClearStepKey(AnimationTrack& track) const;
    void ListKeys(std::string_view widget);
    void SelectKeys(const hxSelectKeysMessage& selection);
    void MoveSelectedKeys(int delta);

    std::string m_strName;
    Tracks m_Tracks;
    FrameRange m_WorkingRange; // the editor's window on the timeline
    FrameRange m_TotalRange;   // what Play plays
    bool m_bRealTime = true;

    int m_iCurrentFrame = -1;
    float m_fCurrentFrame = 0;
    bool m_bApplying = false;

    bool m_bStopped = true;
    bool m_bLoop = false;
    FrameRange m_PlayRange{0, 0};
    float m_fStartTime = 0; // when the first frame of this pass was shown
    float m_fSpeed = 1;
    hxAction m_OnEnd;
};
