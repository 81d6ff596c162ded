/*
 * Each group carries the time at which it next plays; Update compares it with the clock and draws
 * a new one. Start must follow the adding of groups, because a group's time is 0 until then and
 * would count as due.
 */
#include "game/audio/AmbientSounds.h"

#include "framework/base/GameClock.h"
#include "framework/base/Random.h"
#include "game/Game.h"

float TAmbientSounds::Group::DrawDelay() const
{
    // With delays of 5 and 15, a draw of 0.5 gives 10 seconds.
    return minDelay + hxRandom() * (maxDelay - minDelay);
}

void TAmbientSounds::AddGroup(std::span<const Sound> sounds, float minDelay, float maxDelay, float extraFirstDelay)
{
    // An empty group would make Update divide by zero when it picks a sound.
    if (!sounds.empty())
        m_vGroups.push_back({{sounds.begin(), sounds.end()}, minDelay, maxDelay, extraFirstDelay});
}

void TAmbientSounds::AddSound(Sound sound, float minDelay, float maxDelay, float extraFirstDelay)
{
    AddGroup({&sound, 1}, minDelay, maxDelay, extraFirstDelay);
}

void TAmbientSounds::Start()
{
    for (Group& group : m_vGroups)
        group.nextPlay = hxGetTime() + group.extraFirstDelay + group.DrawDelay();
}

void TAmbientSounds::Update()
{
    const float now = hxGetTime();
    for (Group& group : m_vGroups) {
        if (group.nextPlay < now) {
            PlaySound(group.sounds[size_t(Fw::Rand()) % group.sounds.size()]);
            // Counted from now, so a long gap between updates brings one sound and not a burst.
            group.nextPlay = now + group.DrawDelay();
        }
    }
}
