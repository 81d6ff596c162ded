/*
 * Creates one engine sound for each row of the table and reaches it afterwards through a slot
 * indexed by the Sound's number. Load must come before playing, since it fills the handles.
 * PlaySound stops the instance, places it if it is positional, and starts it again; the slot's
 * loop flag tells StopAll what to stop. Volumes go by category and muting by group, so the two can
 * cut across each other.
 */
#include "game/audio/GameSounds.h"

#include "framework/base/Maths.h"
#include "framework/base/Random.h"
#include "framework/media/sound/SoundEngine.h"

#include <cmath>

namespace {

// The table's second category beside Effects, so that SetVolumes can set background noises apart
// from the effects.
constexpr auto kAmbientCategory = SoundCategory(2);
// Shared by the whole table, ambient sounds included.
constexpr uint8_t kEffectsMuteGroup = 0;
// How far from the origin a positional sound is placed. It stays below kMaxDistance.
constexpr float kPositionRadius = 300;
constexpr float kMaxDistance = 1000;

// What rows of the table have in common. The defaults describe a plain effect, so a row without a
// kind is one.
struct SoundKind {
    SoundCategory category = SoundCategory::Effects;
    bool positional = false; // comes from another direction each time
};

constexpr SoundKind kAmbient{.category = kAmbientCategory};
constexpr SoundKind kDistant{.category = kAmbientCategory, .positional = true};

// One row. The id decides the slot, so rows may stand in any order, but two rows with one id would
// share a slot and the later would take it over.
struct SoundTableEntry {
    Sound id;
    const char* file; // below "sounds"
    SoundKind kind = {};
    // A factor for this sound alone, apart from the volume of its category.
    float volume = 1;
};

constexpr SoundTableEntry kSoundTable[] = {
    {Sound::Wind, "amb\\wind_noise.ogg", kAmbient},
    {Sound::MenuClick, "click\\_click.ogg"},
    {Sound::TargetClick, "click\\clk10.ogg"},
    {Sound::PickUp, "click\\clk9.ogg"},
    {Sound::UsableClick, "click\\clk13.ogg"},
    {Sound::InventoryClick, "click\\inventory.ogg"},
    {Sound::ChangeScreen, "click\\changescreen.ogg"},
    {Sound::Click, "click\\_click3.ogg"},
    {Sound::HintUsed, "menu\\_HintUsed.ogg"},
    {Sound::HintAvailable, "menu\\_HintAvailable.ogg"},
    {Sound::Fireplace, "amb\\FirePlace.ogg", kAmbient},
    {Sound::Clock, "amb\\Clock.ogg", kAmbient},
    {Sound::ClockChime, "amb\\ClockChime.ogg", kAmbient},
    {Sound::House, "amb\\house.ogg", kAmbient},
    {Sound::Thunder, "amb\\thunder.ogg", kDistant},
    {Sound::Dark1, "amb\\dark1.ogg", kDistant},
    {Sound::Dark2, "amb\\dark2.ogg", kDistant},
    {Sound::Dark3, "amb\\dark3.ogg", kDistant},
    {Sound::Dark4, "amb\\dark4.ogg", kDistant},
    {Sound::Dark5, "amb\\dark5.ogg", kDistant},
    {Sound::Dark6, "amb\\dark6.ogg", kDistant},
    {Sound::Dark7, "amb\\dark7.ogg", kDistant},
    {Sound::PourWater, "objects\\pour_water.ogg"},
    {Sound::Owl, "amb\\owl.ogg", kDistant},
    {Sound::TaskDone, "task_done.ogg"},
    {Sound::TaskDone1, "task_done1.ogg"},
    {Sound::TaskDone2, "task_done2.ogg"},
    {Sound::Thunder1, "amb\\thunder1.ogg", kDistant},
    {Sound::Thunder2, "amb\\thunder2.ogg", kDistant},
    {Sound::Thunder3, "amb\\thunder3.ogg", kDistant},
    {Sound::Fail, "objects\\fail.ogg"},
    {Sound::CarTrunk, "objects\\car_trunk.ogg"},
    {Sound::Unscrew, "objects\\unscrew101.ogg"},
    {Sound::UnscrewV, "objects\\unscrew101v.ogg"},
    {Sound::CellphoneUnlocked, "objects\\cellphone_unlocked.ogg"},
    {Sound::BatFly, "objects\\batfly102.ogg"},
    {Sound::LockOpen, "objects\\lockopen102.ogg"},
    {Sound::DoorOpen, "objects\\door_open_102.ogg"},
    {Sound::River, "objects\\river.ogg"},
    {Sound::Crossbow, "objects\\arbalet103.ogg"},
    {Sound::Cork, "objects\\cork104h1.ogg"},
    {Sound::PourWaterFast, "objects\\pour_water_fast.ogg"},
    {Sound::Lighter, "objects\\lighter.ogg"},
    {Sound::FabricCut, "objects\\fabric_cut_111.ogg"},
    {Sound::FireLoop, "objects\\fire_loop_111.ogg"},
    {Sound::FireStart, "objects\\fire_start_111g1.ogg"},
    {Sound::TorchFire, "objects\\torch_fire_111.ogg"},
    {Sound::WolfFire, "objects\\wolf_fire_106.ogg"},
    {Sound::WolfGrowl, "objects\\wolf_growl_106.ogg"},
    {Sound::Explode, "objects\\explode101g1.ogg"},
    {Sound::DoorFall, "objects\\door_fall.ogg"},
    {Sound::LatheLoop, "objects\\lathe_loop.ogg"},
    {Sound::LatheDrill, "objects\\lathe_drill.ogg"},
    {Sound::Shots, "objects\\scr108_shots.ogg"},
    {Sound::Hammer, "objects\\hammer_203.ogg"},
    {Sound::KeyRotate, "objects\\keyrotate204.ogg"},
    {Sound::VoiceNotFound, "voices\\LANG00\\trailer_1_11_notfound.ogg"},
    {Sound::VoicePhrase1, "voices\\LANG00\\trailer_4_1_phrase1.ogg"},
};

} // namespace

TGameSounds::TGameSounds(SoundEngine& engine)
    : m_Engine(engine)
{
}

void TGameSounds::Load()
{
    for (const SoundTableEntry& entry : kSoundTable) {
        // There is no range check, so each id in the table must be below kSoundCount.
        Slot& slot = m_vSlots[size_t(entry.id)];
        slot.positional = entry.kind.positional;
        // Whether a sound is positional is fixed at its creation; PlaySound only reads the flag
        // from the slot.
        slot.handle = m_Engine.CreateSound(entry.file, {.nonPositional = !slot.positional});
        // The handle may lead to no sound, and then there is nothing to configure. The slot keeps
        // the handle all the same.
        if (const auto sound = m_Engine.FindHandle(slot.handle)) {
            sound->category = entry.kind.category;
            sound->volume = entry.volume;
            sound->muteGroup = kEffectsMuteGroup;
        }
    }
}

void TGameSounds::PlaySound(Sound sound, bool loop)
{
    // Numbers outside the slots are ignored, as StopSound and IsPlaying do too; one inside them
    // without a row has a slot with handle 0.
    if (!IsInTable(sound))
        return;

    // Restarts the single instance. This also clears the slot's loop flag, so the flag has to be
    // set after it.
    StopSound(sound);
    Slot& slot = m_vSlots[size_t(sound)];
    slot.looping = loop;
    // Placed before it starts, so that it is not heard first from its former direction.
    if (slot.positional)
        PlaceAtRandom(slot);
    m_Engine.Play(slot.handle, {.loop = loop});
}

void TGameSounds::PlaceAtRandom(const Slot& slot)
{
    // A random angle on a circle in the horizontal plane: 0 gives x 300 and z 0, a quarter turn
    // gives x 0 and z 300. The distance is the same each time, so only the direction varies.
    const float angle = hxRandom() * hxTwoPi;
    // Reset each time, because the circle is drawn around the origin.
    m_Engine.SetListener({}, {});
    m_Engine.SetPosition3D(slot.handle, kPositionRadius * std::cos(angle), 0, kPositionRadius * std::sin(angle));
    m_Engine.SetMaxDistance(slot.handle, kMaxDistance);
}

void TGameSounds::PlayTaskDoneSound()
{
    constexpr Sound kSounds[] = {Sound::TaskDone, Sound::TaskDone1, Sound::TaskDone2};
    // The cast comes before the remainder, so the index cannot be negative. A draw of 7 gives 7 %
    // 3 = 1, hence TaskDone1.
    PlaySound(kSounds[size_t(Fw::Rand()) % std::size(kSounds)]);
}

void TGameSounds::StopSound(Sound sound)
{
    if (!IsInTable(sound))
        return;

    Slot& slot = m_vSlots[size_t(sound)];
    // Cleared even when the engine no longer knows the handle, so StopAll does not come back to
    // this slot.
    slot.looping = false;
    if (const auto instance = m_Engine.FindHandle(slot.handle)) {
        instance->StopNow();
        instance->loop = false; // the engine would remember it
    }
}

void TGameSounds::StopAll()
{
    for (int id = 0; id < kSoundCount; ++id) {
        // Only the slot's own flag is asked, which PlaySound sets and StopSound clears; a sound
        // played once is left to finish.
        if (m_vSlots[id].looping)
            StopSound(Sound(id));
    }
}

bool TGameSounds::IsPlaying(Sound sound) const
{
    // The range check comes first and guards the array access.
    return IsInTable(sound) && m_Engine.IsPlaying(m_vSlots[size_t(sound)].handle);
}

void TGameSounds::SetVolumes(float music, float effects, float ambient)
{
    m_Engine.SetCategoryVolume(SoundCategory::Music, music);
    m_Engine.SetCategoryVolume(SoundCategory::Effects, effects);
    m_Engine.SetCategoryVolume(kAmbientCategory, ambient);
}

void TGameSounds::SetMuted(bool muted)
{
    // Two groups are switched together: the table's sounds and the streams.
    m_Engine.SetGroupMuted(kEffectsMuteGroup, muted);
    m_Engine.SetGroupMuted(kStreamMuteGroup, muted);
}
