/*
 * Holds animations by name in one map and advances them together from a single reading of the game
 * time. Loading, creating and releasing go through that map, so a name stays bound to one
 * container until it is released. The editor's animation lives outside it in m_EditorContainer,
 * which UpdateAll, IsAtRest and ReleaseIf do not touch. OnMessage routes the editor's commands
 * there and, while recording is on, turns reported property changes into keys.
 */
#include "engine/animation/AnimationManager.h"

#include "engine/hxMessage.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/base/Strings.h"

#include <algorithm>

AnimationManager* gAnimationManager = nullptr;

namespace {

// The answers to the editor's saving and loading.
int Answer(bool succeeded)
{
    // OnMessage returns 0 for all other messages, so a failure needs a number of its own.
    return succeeded ? 1 : 2;
}

} // namespace

AnimationContainer* AnimationManager::GetAnimation(std::string_view path)
{
    // An animation made by CreateAnimation under this name counts too, and then no file is read.
    if (AnimationContainer* cached = FindAnimation(path))
        return cached;

    // It enters the map only after loading, so a failure leaves no entry behind.
    auto animation = std::make_shared<AnimationContainer>(std::string(path));
    if (!animation->Load(path)) {
        Fw::ReportMissing("animation", path);
        return nullptr;
    }
    return m_Containers.emplace(path, std::move(animation)).first->second.get();
}

AnimationContainer* AnimationManager::FindAnimation(std::string_view name) const
{
    const auto found = m_Containers.find(name);
    return found == m_Containers.end() ? nullptr : found->second.get();
}

AnimationContainer* AnimationManager::CreateAnimation(std::string_view name)
{
    return m_Containers.emplace(name, std::make_shared<AnimationContainer>(std::string(name))).first->second.get();
}

void AnimationManager::UpdateAll()
{
    const float now = hxGetTime();
    // End actions may add or erase entries, which would upset a loop over the map itself. The
    // shared pointers keep a released container alive until the loop is done; one created
    // meanwhile gets its first update in the next call.
    std::vector<std::shared_ptr<AnimationContainer>> snapshot;
    snapshot.reserve(m_Containers.size());
    for (const auto& [name, animation] : m_Containers)
        snapshot.push_back(animation);
    // One that is released meanwhile is stopped, and so does nothing.
    for (const auto& animation : snapshot)
        animation->Update(now);
}

bool AnimationManager::IsAtRest() const
{
    return std::ranges::none_of(
        m_Containers, [](const auto& entry) { return entry.second->IsPlaying() && !entry.second->IsLooping(); });
}

template <class Predicate>
void AnimationManager::ReleaseIf(Predicate isReleased)
{
    std::erase_if(m_Containers, [&](const auto& entry) {
        if (!isReleased(entry.first, *entry.second))
            return false;
        // Erasing alone would not end it, since the snapshot in UpdateAll may still hold it and
        // would go on playing it.
        entry.second->Stop();
        return true;
    });
}

void AnimationManager::ReleaseAnimation(const AnimationContainer* animation)
{
    // Only addresses are compared, so null matches nothing. ReleaseByName relies on this for an
    // unknown name.
    ReleaseIf([animation](const std::string&, const AnimationContainer& held) { return &held == animation; });
}

void AnimationManager::ReleaseByName(std::string_view name)
{
    ReleaseAnimation(FindAnimation(name));
}

void AnimationManager::ReleaseAllButMainMenu()
{
    // ReleaseIf sees only the map, so the editor's animation has to be reset separately.
    m_EditorContainer = AnimationContainer();
    ReleaseIf(
        [](const std::string& name, const AnimationContainer&) { return Fw::StrFindNoCase(name, "mainmenu") < 0; });
}

void AnimationManager::ReleaseIdleButMainMenu()
{
    ReleaseIf([](const std::string& name, const AnimationContainer& held) {
        return !held.IsPlaying() && Fw::StrFindNoCase(name, "mainmenu") < 0;
    });
}

void AnimationManager::PurgeTemporary()
{
    for (const auto& [name, animation] : m_Containers)
        animation->Stop();
    ReleaseIf([](const std::string&, const AnimationContainer& held) { return held.IsRealTime(); });
}

int AnimationManager::OnMessage(const hxMessage& message)
{
    switch (message.code) {
    case hxMessageCode::SaveAnimation: return Answer(m_EditorContainer.Save(message.As<hxPathMessage>().path.View()));
    case hxMessageCode::LoadAnimation: return Answer(m_EditorContainer.Load(message.As<hxPathMessage>().path.View()));
    case hxMessageCode::SetRecording: m_bRecording = message.As<hxFlagMessage>().flag; break;
    case hxMessageCode::PropertyChanged:
        if (m_bRecording)
            m_EditorContainer.AutoKey(message.As<hxPropertyChangedMessage>());
        break;
    case hxMessageCode::NewAnimation:
        m_EditorContainer = AnimationContainer();
        // Replacing the container sends no message by itself.
        m_EditorContainer.AnnounceChanged();
        m_EditorContainer.AnnounceRanges();
        break;
    case hxMessageCode::SetPathDisplay: {
        const auto& display = message.As<hxPathDisplayMessage>();
        m_bShowPaths = display.showPaths;
        m_PathRange = {display.start, display.end};
        break;
    }
    default: m_EditorContainer.OnEditorMessage(message);
    }
    return 0;
}

void AnimationManager::RecordWidgetPath(std::string_view widget, std::vector<AnimationPathPoint>* path) const
{
    // The path is not cut to m_PathRange, which GetPathRange hands out separately.
    m_EditorContainer.GetWidgetPath(widget, path);
}
