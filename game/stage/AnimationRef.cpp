/*
 * Looks the animation up by its file anew on each call and passes the call on, so a constant can
 * exist before and after the manager. Playing, showing frames and saving or loading state go
 * through Get, which may load the file. Stop and IsPlaying look only among what is loaded.
 */
#include "game/stage/AnimationRef.h"

#include "engine/animation/AnimationManager.h"
#include "framework/media/files/GroupFile.h"

namespace {

// What was never loaded does not play, so it need not be loaded to be asked or stopped.
AnimationContainer* FindLoaded(std::string_view file)
{
    return gAnimationManager ? gAnimationManager->FindAnimation(file) : nullptr;
}

} // namespace

AnimationContainer* TAnimationRef::Get() const
{
    return gAnimationManager ? gAnimationManager->GetAnimation(m_strFile) : nullptr;
}

void TAnimationRef::Play(hxAction onEnd) const
{
    if (AnimationContainer* animation = Get())
        animation->Play(false, std::move(onEnd));
}

void TAnimationRef::Loop() const
{
    if (AnimationContainer* animation = Get())
        animation->Play(true);
}

void TAnimationRef::PlayIfPresent(bool loop) const
{
    // The data is asked first, so that Get is not called for an absent file. Index 0 is a valid
    // find; only a negative one means absent.
    if (AnimationContainer* animation = GroupFileFind(m_strFile) >= 0 ? Get() : nullptr)
        animation->Play(loop);
}

void TAnimationRef::Stop() const
{
    if (AnimationContainer* animation = FindLoaded(m_strFile))
        animation->Stop();
}

bool TAnimationRef::IsPlaying() const
{
    const AnimationContainer* animation = FindLoaded(m_strFile);
    return animation && animation->IsPlaying();
}

void TAnimationRef::ShowFrame(int frame) const
{
    if (AnimationContainer* animation = Get())
        animation->SetFrame(frame, 0, true);
}

void TAnimationRef::ShowLastFrame() const
{
    // With a total range of {0, 12} this shows frame 12.
    if (const AnimationContainer* animation = Get())
        ShowFrame(animation->GetTotalRange().end);
}

void TAnimationRef::SaveState(TiXmlElement& parent, const char* name) const
{
    // This too goes through Get, so saving may load an animation that has not been played yet.
    if (const AnimationContainer* animation = Get())
        animation->SaveState(&parent, name);
}

void TAnimationRef::LoadState(const TiXmlElement& parent, const char* name, hxAction onEnd) const
{
    if (AnimationContainer* animation = Get())
        animation->LoadState(&parent, name, std::move(onEnd));
}
