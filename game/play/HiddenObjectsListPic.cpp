/*
 * Turns the calls of the list interface into visibility and fades of picture widgets. Entries
 * found by name tie an object to its picture and counts, and Refresh works out from them what is
 * visible; AddItem, MarkFound, Reset and ReadState all end with it. Pictures must be added before
 * the items, since an entry that AddItem has to create gets no picture and keeps none. Successive
 * AddItem calls share one end time, which queues each fade behind the one before.
 */
#include "game/play/HiddenObjectsListPic.h"

#include "engine/animation/AnimationManager.h"
#include "framework/base/GameClock.h"
#include "framework/base/Numbers.h"
#include "game/play/FindRecord.h"
#include "game/play/SavedFields.h"
#include "game/stage/WidgetRef.h"

namespace {

constexpr const char* kElement = "HiddenObjectsListPic";
constexpr const char* kAppearElement = "AppearAnimation";

constexpr int kFadeFrames = 5;
constexpr int kLongestWait = 150; // in frames; it keeps a damaged save from hiding a picture for good
constexpr float kFramesPerSecond = AnimationContainer::kFramesPerSecond;

std::string AppearAnimationName(const std::string& picture)
{
    return picture + "|ListAppear";
}

} // namespace

// Picture and count are used only for a new name. The reference points into the vector, so it must
// not be kept past the next addition.
THiddenObjectsListPic::Entry& THiddenObjectsListPic::FindOrAdd(std::string_view name, std::string_view picture, int count)
{
    if (Entry* entry = FindRecord(m_vEntries, &Entry::name, name))
        return *entry;
    return m_vEntries.emplace_back(Entry{std::string(name), std::string(picture), count});
}

void THiddenObjectsListPic::AddPicture(std::string_view pictureWidget, std::string_view name, int count)
{
    FindOrAdd(name, pictureWidget, count);
}

void THiddenObjectsListPic::RemoveAll()
{
    *this = {};
}

void THiddenObjectsListPic::AddItem(std::string_view name, int /*sortOrder*/, int count, bool /*hasDependency*/)
{
    Entry& entry = FindOrAdd(name, "", count);
    entry.count = count;
    m_bListVisible = true;

    // For three items added at the same moment after a Reset the wait is 0, 5 and 10 frames. The
    // half rounds to the nearest frame, so that a float just under 5 does not become 4. The cap
    // applies to the entry's frames, not to the shared end time.
    const float wait = std::max(m_fAnimationEndTime - hxGetTime(), 0.0f);
    entry.leadingFrames = std::min(Fw::TruncToInt(wait * kFramesPerSecond + 0.5f), kLongestWait);
    m_fAnimationEndTime = hxGetTime() + wait + kFadeFrames / kFramesPerSecond;
    FadeIn(entry, 0);
    Refresh();
}

// With 10 leading frames the picture stays transparent from frame 0 to 10 and is opaque at 15. A
// restored fade starts at its saved frame, clamped so that it lies within the animation.
void THiddenObjectsListPic::FadeIn(const Entry& entry, int firstFrame)
{
    AnimationContainer& fade = *gAnimationManager->CreateAnimation(AppearAnimationName(entry.picture));
    const auto addKey = [&](int frame, const char* color) {
        fade.AddKey(entry.picture, "Color", hxPropertyType::Color, Interpolation::Linear, frame, color);
    };
    const int lastFrame = entry.leadingFrames + kFadeFrames;
    fade.Clear();
    addKey(0, "0x00ffffff");
    addKey(entry.leadingFrames, "0x00ffffff");
    addKey(lastFrame, "0xffffffff");
    fade.PlayRange(std::clamp(firstFrame, 0, lastFrame), lastFrame, false);
}

void THiddenObjectsListPic::MarkFound(std::string_view name, int foundCount)
{
    if (Entry* entry = FindRecord(m_vEntries, &Entry::name, name))
        entry->foundCount = foundCount;
    Refresh();
}

void THiddenObjectsListPic::Reset()
{
    m_bListVisible = false;
    // Without this the first picture of the next fill would wait for the fades of the last one.
    m_fAnimationEndTime = 0;
    Refresh();
}

void THiddenObjectsListPic::Refresh()
{
    for (const Entry& entry : m_vEntries) {
        // An object with a count of 3 keeps its picture at 2 found and loses it at 3.
        if (!entry.picture.empty())
            Widget(entry.picture).Show(m_bListVisible && entry.foundCount != entry.count);
    }
}

void THiddenObjectsListPic::WriteState(TiXmlElement& parent) const
{
    TiXmlElement& element = Saved::AddManagerElement(parent, kElement);
    element.SetAttribute("bListVisible", m_bListVisible);
    // From now, since the next run has another clock.
    element.SetAttribute("AnimationEndTime", Fw::TruncToInt(std::max(m_fAnimationEndTime - hxGetTime(), 0.0f)));
    for (const Entry& entry : m_vEntries) {
        TiXmlElement& child = hxXmlAddChildElement(element, "Item");
        Saved::WriteText(child, "displayName", entry.name);
        child.SetAttribute("count", entry.count);
        child.SetAttribute("numFound", entry.foundCount);
        child.SetAttribute("LeadingFramesCount", entry.leadingFrames);
        Saved::WriteName(hxXmlAddChildElement(child, "Widget"), "name", entry.picture);
        if (const AnimationContainer* fade = gAnimationManager->FindAnimation(AppearAnimationName(entry.picture)))
            fade->SaveState(&child, kAppearElement);
    }
}

void THiddenObjectsListPic::ReadState(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement(kElement);
    if (!element)
        return;

    // This comes first because Refresh can hide only pictures that still have entries. The
    // exchange then empties the list, and the fades of the old entries are released by name.
    Reset();
    for (const Entry& entry : std::exchange(m_vEntries, {}))
        gAnimationManager->ReleaseByName(AppearAnimationName(entry.picture));
    m_bListVisible = Saved::ReadBool(*element, "bListVisible");
    // The saved value is a whole number of seconds still to wait, so 2.7 seconds left come back as
    // 2.
    m_fAnimationEndTime = hxGetTime() + float(Saved::ReadInt(*element, "AnimationEndTime"));
    for (const TiXmlElement* child : Saved::Children(*element, "Item"))
        ReadEntry(*child);
    Refresh();
}

void THiddenObjectsListPic::ReadEntry(const TiXmlElement& element)
{
    const TiXmlElement* widget = element.FirstChildElement("Widget");
    const std::string picture = widget ? Saved::ReadName(*widget, "name") : "";
    Entry& entry = FindOrAdd(Saved::ReadText(element, "displayName"), picture, Saved::ReadInt(element, "count"));
    entry.foundCount = Saved::ReadInt(element, "numFound");
    entry.leadingFrames = std::clamp(Saved::ReadInt(element, "LeadingFramesCount"), 0, kLongestWait);

    // A picture saved without a fade stays at this full colour. FadeIn has to follow the leading
    // frames, from which it builds its keys.
    OptionalWidget(picture).SetColor(Color::White);
    if (const TiXmlElement* fade = element.FirstChildElement(kAppearElement))
        FadeIn(entry, Saved::ReadInt(*fade, "currentFrame"));
}
