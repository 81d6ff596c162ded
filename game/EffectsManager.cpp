/*
 * Plays five effects, each of which centres the widgets of a layout on a point and hides them when
 * its animation ends. Effect is the index into a constant table of files, and also into the stored
 * positions, so all three must keep the same order and length. The positions are stored so that an
 * effect can be saved in the midst of playing and shown again at the same place.
 */
#include "game/EffectsManager.h"

#include "engine/hxXml.h"
#include "framework/base/Numbers.h"
#include "game/stage/Stage.h"

#include <tinyxml.h>

namespace {

struct EffectFiles {
    TLayoutRef layout;
    TAnimationRef animation;

    constexpr EffectFiles(std::string_view layoutFile, std::string_view animationFile)
        : layout(layoutFile)
        , animation(animationFile)
    {
    }

    hxAction HideAtEnd() const
    {
        // The action keeps a pointer to this entry, which stays valid because the table lives as
        // long as the program.
        return [this] { layout.Hide(); };
    }
};

// In the order of Effect.
constexpr EffectFiles kEffects[] = {
    {"Screen\\Particles\\found\\layout.xml", "Screen\\Particles\\found\\found.xml"},
    {"Screen\\Particles\\hint\\layout.xml", "Screen\\Particles\\hint\\hint.xml"},
    {"Screen\\Particles\\nicely\\layout.xml", "Screen\\Particles\\nicely\\nicely.xml"},
    {"Screen\\Particles\\Sparks\\Layout.xml", "Screen\\Particles\\Sparks\\sparks.xml"},
    {"Screen\\Particles\\LittleSpark\\layout.xml", "Screen\\Particles\\LittleSpark\\anim.xml"},
};

std::string Numbered(const char* name, int effect)
{
    return name + std::to_string(effect);
}

} // namespace

TLayoutRef TEffectsManager::GetLayout(Effect effect)
{
    return kEffects[int(effect)].layout;
}

void TEffectsManager::LoadEffects()
{
    for (const EffectFiles& effect : kEffects) {
        effect.layout.LoadOverlay();
        effect.animation.Get();
    }
    // The overlays have just been loaded, and have to stay hidden until their effect plays.
    StopAll();
}

void TEffectsManager::Play(Effect effect, hxVec2 position)
{
    const EffectFiles& files = kEffects[int(effect)];
    // The animation has to start first, since ShowAt does nothing for one that is not playing.
    files.animation.Play(files.HideAtEnd());
    ShowAt(int(effect), position);
}

void TEffectsManager::ShowAt(int effect, hxVec2 position)
{
    const EffectFiles& files = kEffects[effect];
    // ReadState calls this for all the effects, including those that were idle when saved.
    if (!files.animation.IsPlaying())
        return;
    m_vPositions[effect] = position;
    for (hxWidget* widget : files.layout.GetWidgets())
        TWidgetRef(widget).CentreOn(position).Show();
}

void TEffectsManager::StopAll()
{
    for (const EffectFiles& effect : kEffects) {
        effect.animation.Stop();
        effect.layout.Hide();
    }
}

void TEffectsManager::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = hxXmlAddChildElement(parent, "EffectsManager");
    element.SetAttribute("version", 1);
    for (int i = 0; i < kCount; ++i) {
        kEffects[i].animation.SaveState(element, Numbered("effect_anim", i).c_str());
        if (kEffects[i].animation.IsPlaying()) {
            // The fraction is lost: 310.7 is saved as 310.
            element.SetAttribute(Numbered("effect_x", i).c_str(), Fw::TruncToInt(m_vPositions[i].x));
            element.SetAttribute(Numbered("effect_y", i).c_str(), Fw::TruncToInt(m_vPositions[i].y));
        }
    }
}

void TEffectsManager::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement("EffectsManager");
    if (!element)
        return;

    for (int i = 0; i < kCount; ++i) {
        hxVec2 position;
        hxXmlGetFloatAttribute(element, Numbered("effect_x", i).c_str(), &position.x);
        hxXmlGetFloatAttribute(element, Numbered("effect_y", i).c_str(), &position.y);
        // An action cannot be saved, so the one that hides the widgets is handed over again.
        kEffects[i].animation.LoadState(*element, Numbered("effect_anim", i).c_str(), kEffects[i].HideAtEnd());
        ShowAt(i, position);
    }
}
