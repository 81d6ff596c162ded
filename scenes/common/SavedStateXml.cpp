/*
 * Turns the calls of a scene's ListSaved into XML and back. The writer sets attributes and lets
 * each animation save itself under the element; the reader fetches the same names and tames
 * damaged numbers. Both get an animation's name from GetElementName, so what one writes the other
 * finds.
 */
#include "scenes/common/SavedStateXml.h"

#include "framework/base/Numbers.h"
#include "game/play/SavedFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Far beyond any real value, and leaves a scene room to count on from a damaged one.
constexpr int kLargestNumber = 1'000'000;

std::string GetElementName(std::string_view name, TAnimationRef animation)
{
    if (!name.empty())
        return std::string(name);
    const std::string_view file = animation.GetFile();
    // Without a backslash rfind gives npos, and adding 1 wraps it to 0, so the name starts at the
    // front. For "a\b.xml" start is 2, the dot is at 3, and one character is kept: "b".
    const size_t start = file.rfind('\\') + 1;
    return std::string(file.substr(start, file.rfind('.') - start));
}

} // namespace

void TSavedStateWriter::Number(const char* name, int& value)
{
    m_Element.SetAttribute(name, value);
}

void TSavedStateWriter::Real(const char* name, float& value, bool withFraction)
{
    if (withFraction) {
        // Nine significant digits bring back the very float; the six that the XML library writes do not.
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", double(value));
        m_Element.SetAttribute(name, text);
    } else
        m_Element.SetAttribute(name, Fw::TruncToInt(value));
}

void TSavedStateWriter::Text(const char* name, std::string& value)
{
    Saved::WriteName(m_Element, name, value);
}

void TSavedStateWriter::Playback(std::string_view name, TAnimationRef animation, hxAction /*onEnd*/)
{
    animation.SaveState(m_Element, GetElementName(name, animation).c_str());
}

bool TSavedStateReader::Contains(const std::string& name) const
{
    return m_Element.Attribute(name.c_str()) != nullptr;
}

void TSavedStateReader::Number(const char* name, int& value)
{
    // A stored 5000000 comes back as 1000000. This bounds the size only, so an index still needs
    // its own check.
    value = std::clamp(Saved::ReadInt(m_Element, name), -kLargestNumber, kLargestNumber);
}

void TSavedStateReader::Real(const char* name, float& value, bool /*withFraction*/)
{
    hxXmlGetFloatAttribute(&m_Element, name, &value);
    // NaN or infinity would spread through all later arithmetic with the field.
    if (!std::isfinite(value))
        value = 0;
}

void TSavedStateReader::Text(const char* name, std::string& value)
{
    value = Saved::ReadName(m_Element, name);
}

void TSavedStateReader::Playback(std::string_view name, TAnimationRef animation, hxAction onEnd)
{
    // With fields only, the animations are left alone, since their widgets need not exist then.
    if (!m_bFieldsOnly)
        animation.LoadState(m_Element, GetElementName(name, animation).c_str(), std::move(onEnd));
}
