// An AnimationContainer's file, and its playback state in the saved game.
#include "engine/animation/AnimationContainer.h"

#include "engine/hxXml.h"
#include "framework/base/GameClock.h"
#include "framework/base/Strings.h"
#include "framework/media/files/XmlFile.h"

namespace {

constexpr const char* kRoot = "AnimationContainer";

int ReadInt(const TiXmlElement& element, const char* name)
{
    // Stays 0 when the call below stores nothing.
    int value = 0;
    hxXmlGetIntAttribute(&element, name, &value);
    return value;
}

FrameRange ReadRange(const TiXmlElement& root, const char* name)
{
    const TiXmlElement* element = root.FirstChildElement(name);
    // Without the element the range is the default, 0 to 100. An element that lacks its attributes
    // is read through ReadInt instead.
    return element ? FrameRange{ReadInt(*element, "start"), ReadInt(*element, "end")} : FrameRange{};
}

void WriteRange(TiXmlElement& root, const char* name, FrameRange range)
{
    TiXmlElement& element = hxXmlAddChildElement(root, name);
    element.SetAttribute("start", range.start);
    element.SetAttribute("end", range.end);
}

void WriteTrack(TiXmlElement& root, const std::string& name, const AnimationTrack& track)
{
    TiXmlElement& element = hxXmlAddChildElement(root, "Track");
    element.SetAttribute("name", name.c_str());
    element.SetAttribute("propertytype", int(track.propertyType));
    element.SetAttribute("controllertype", int(track.controllerType));
    for (const auto& [frame, key] : track.keys) {
        TiXmlElement& child = hxXmlAddChildElement(element, "Key");
        child.SetAttribute("frame", frame);
        child.SetAttribute("value", key.value.c_str());
        // Only the selection is taken out, so flags of 3 are written as 1 and other bits from a
        // loaded file survive.
        child.SetAttribute("flags", key.flags & ~AnimationKey::kSelected);
    }
}

} // namespace

bool AnimationContainer::Load(std::string_view file)
{
    // Set before anything can fail, so the container no longer counts as built in code even after
    // a failed load.
    m_bRealTime = false;
    Clear();
    TiXmlDocument document;
    const TiXmlElement* root = XmlLoadFile(document, file) ? document.FirstChildElement(kRoot) : nullptr;
    // The version has to be present, but its value is not looked at.
    if (!root || !root->Attribute("version"))
        return false;

    for (auto* track = root->FirstChildElement("Track"); track; track = track->NextSiblingElement("Track")) {
        if (!ReadTrack(*track)) {
            // One bad track rejects the whole file, and the tracks read before it go as well. The
            // ranges are read only once all tracks are in.
            Clear();
            return false;
        }
    }
    m_WorkingRange = ReadRange(*root, "WorkingRange");
    m_TotalRange = ReadRange(*root, "TotalRange");
    // Both messages go out for every container that loads, not just the editor's. The one with the
    // ranges carries the name.
    AnnounceChanged();
    AnnounceRanges();
    return true;
}

// A second element of the same name adds its keys to the first one's track.
bool AnimationContainer::ReadTrack(const TiXmlElement& element)
{
    if (!element.Attribute("name") || !element.Attribute("propertytype"))
        return false;
    // Creates the track or finds the one of an earlier element, whose types are then overwritten.
    // If a key fails below, the half-filled track remains until Load clears everything.
    AnimationTrack& track = m_Tracks[element.Attribute("name")];
    track.propertyType = hxPropertyType(ReadInt(element, "propertytype"));
    // A missing type means Linear. Other numbers are kept as they are, and Save writes them back
    // unchanged.
    track.controllerType =
        element.Attribute("controllertype") ? Interpolation(ReadInt(element, "controllertype")) : Interpolation::Linear;

    for (auto* key = element.FirstChildElement("Key"); key; key = key->NextSiblingElement("Key")) {
        if (!key->Attribute("frame") || !key->Attribute("value") || !key->Attribute("flags"))
            return false;
        // Of two keys on the same frame, the first one read stays.
        track.keys.try_emplace(ReadInt(*key, "frame"), AnimationKey{ReadInt(*key, "flags"), key->Attribute("value")});
    }
    return true;
}

bool AnimationContainer::Save(std::string_view file) const
{
    TiXmlDocument document;
    // The document takes ownership of the declaration and deletes it.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement& root = hxXmlAddChildElement(document, kRoot);
    root.SetAttribute("version", 1);
    for (const auto& [name, track] : m_Tracks)
        WriteTrack(root, name, track);
    WriteRange(root, "WorkingRange", m_WorkingRange);
    WriteRange(root, "TotalRange", m_TotalRange);
    return XmlSaveFile(document, file);
}

void AnimationContainer::SaveState(TiXmlElement* parent, const char* elementName) const
{
    if (!parent)
        return;
    // The speed and the end action are not written. The caller hands the action to LoadState
    // again, and the speed is whatever the container has by then.
    TiXmlElement& element = hxXmlAddChildElement(*parent, elementName);
    element.SetAttribute("bRealTime", m_bRealTime);
    element.SetAttribute("bPaused", m_bStopped); // Saved games call it that.
    element.SetAttribute("bLoop", m_bLoop);
    element.SetAttribute("startFrame", m_PlayRange.start);
    element.SetAttribute("endFrame", m_PlayRange.end);
    element.SetAttribute("currentFrame", m_iCurrentFrame);
    element.SetAttribute("m_fCurrentFrame", Fw::StrFormat("%f", m_fCurrentFrame).c_str());
}

void AnimationContainer::LoadState(const TiXmlElement* parent, const char* elementName, hxAction onEnd)
{
    if (!parent)
        return;
    // Dropped before the lookup, so an action of the old play cannot run after loading. A null
    // parent has already returned above and leaves the pending action in place.
    m_OnEnd = {};
    const TiXmlElement* element = parent->FirstChildElement(elementName);
    // The play state stays as it was, and the `onEnd` passed in is discarded without being run.
    if (!element)
        return;

    m_bRealTime = ReadInt(*element, "bRealTime") != 0;
    m_bStopped = ReadInt(*element, "bPaused") != 0;
    m_bLoop = ReadInt(*element, "bLoop") != 0;
    m_PlayRange = {ReadInt(*element, "startFrame"), ReadInt(*element, "endFrame")};
    m_OnEnd = std::move(onEnd);

    const int frame = ReadInt(*element, "currentFrame");
    // Converted before subtracting, because the difference of two saved ints could overflow.
    const float framesPlayed = float(frame) - float(m_PlayRange.start);
    // Puts the start back by the time the played frames took. From start frame 10 to frame 40 at
    // speed 1 that is 30 / 30, one second; at speed 2 it is half a second. A speed of 0 would
    // divide by zero, so the start is then simply now.
    m_fStartTime = hxGetTime() - (m_fSpeed == 0 ? 0 : framesPlayed / (kFramesPerSecond * m_fSpeed));
    SetFrame(frame, 0, true);
}
