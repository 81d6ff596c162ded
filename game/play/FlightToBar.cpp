/*
 * Flies a copy of a widget to a point and lets particles follow the same path. Start makes the
 * copy and the flight's animation, StartTrail derives the trail's keys from that path, and both
 * play from m_iFirstFrame. The copy and the animations are found again by names made from the
 * widget's name, so Cancel and Write need no pointers to them. After a load, Read sets the first
 * frame and Start builds everything anew.
 */
#include "game/play/FlightToBar.h"

#include "engine/animation/AnimationManager.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "game/play/SavedFields.h"
#include "game/stage/Flight.h"
#include "game/stage/Stage.h"

namespace {

constexpr int kFadeFrames = 4;       // the last of the flight
constexpr int kAfterglowFrames = 10; // of the trail, after the flight
constexpr int kCopyZOrder = 248;     // just below what the cursor holds
constexpr int kTrailZOrder = 247;

// The copy takes these over as text; anything else about it stays as CreateWidget or the line
// before the loop set it.
constexpr const char* kLooks[] = {"Left", "Top", "Width", "Height", "Image", "LangDependent", "Color",
                                  "AdditiveBlending", "Rotate", "Scale", "TileAnimFramesCount", "TileAnimFrameIndex"};

TWidgetRef CreateCopy(TWidgetRef original, const std::string& name)
{
    if (!original)
        return {};
    const TWidgetRef copy = gHxLayoutManager->CreateWidget("Bitmap", name);
    copy.SetClickable(false).SetInt("Layer", TLayoutRef::kOverlayLayer).SetZOrder(kCopyZOrder);
    for (const char* property : kLooks)
        copy.Set(property, original.GetText(property));
    return copy;
}

void AddVanishing(AnimationContainer& flight, std::string_view widget)
{
    constexpr int kLast = FlightToBar::kFrames;
    const auto addKey = [&](const char* property, hxPropertyType type, int frame, const char* value) {
        flight.AddKey(widget, property, type, Interpolation::Linear, frame, value);
    };
    // With 18 frames the copy grows to 1.3 by frame 6 and shrinks to 0.4 by frame 18, while it
    // fades out from frame 14 to 18.
    addKey("AnimScale", hxPropertyType::Float, 0, "1");
    addKey("AnimScale", hxPropertyType::Float, kLast / 3, "1.3");
    addKey("AnimScale", hxPropertyType::Float, kLast, "0.4");
    addKey("AnimColor", hxPropertyType::Color, kLast - kFadeFrames, "0xffffffff");
    addKey("AnimColor", hxPropertyType::Color, kLast, "0x00ffffff");
}

} // namespace

void FlightToBar::Start(TPoint destination, hxAction onArrival)
{
    // Clears what an earlier flight left under the same names. After CreateCopy it would delete
    // the new copy.
    Cancel();
    const std::string name = GetCopyName();
    const TWidgetRef copy = CreateCopy(Widget(m_strWidget), name);
    // The path moves the corner, but the destination is meant for the centre. A copy of 40 by 20
    // gives (-20, -10), so for a destination of (300, 500) the corner flies to (280, 490).
    const hxVec2 toCorner = copy.GetPosition() - copy.GetCentre();

    AnimationContainer& flight = BuildFlight(name, copy.GetPosition(), hxToVec2(destination) + toCorner, kFrames);
    AddVanishing(flight, name);
    // Without a copy there is nothing to trail, but the flight still plays, because its end is
    // what runs `onArrival`.
    if (copy)
        StartTrail(flight);
    // This object may have moved or gone by then.
    flight.PlayRange(m_iFirstFrame, kFrames, false, [name, onArrival = std::move(onArrival)] {
        // The copy goes first, so an `onArrival` that starts another flight of the same widget
        // does not lose its new copy here.
        gHxLayoutManager->DeleteWidget(name);
        onArrival.Run();
    });
}

void FlightToBar::StartTrail(const AnimationContainer& flight)
{
    m_iTrail = gHxLayoutManager->LoadParticleLayout();
    const hxLayoutGroup* sources = gHxLayoutManager->GetParticleLayoutWidgets(m_iTrail);
    if (!sources)
        return;

    AnimationContainer& trail = *gAnimationManager->CreateAnimation(GetTrailAnimationName());
    const TWidgetRef copy = Widget(GetCopyName());
    // Leads from the corner, which the path holds, back to the centre, where the sparks belong: a
    // corner at 280 and a half width of 20 give a SourceX of 300.
    const TPoint toCentre = hxTruncate(copy.GetCentre() - copy.GetPosition());
    std::vector<AnimationPathPoint> path;
    flight.GetWidgetPath(GetCopyName(), &path);
    for (int frame = 0; frame < int(path.size()); ++frame) {
        const auto addKeys = [&](const char* property, int64_t value) {
            gHxLayoutManager->AddParticleLayoutKeys(trail, property, m_iTrail, frame, std::to_string(value));
        };
        addKeys("SourceX", int64_t(path[frame].x) + toCentre.x);
        addKeys("SourceY", int64_t(path[frame].y) + toCentre.y);
    }

    // The sparks stay opaque until frame 18 and fade to nothing by frame 28, so the trail outlasts
    // the flight.
    constexpr int kLast = kFrames + kAfterglowFrames;
    for (hxWidget* source : hxLayoutGroup(*sources)) {
        TWidgetRef(source).SetClickable(false).SetInt("Layer", TLayoutRef::kOverlayLayer).SetZOrder(kTrailZOrder);
        trail.AddKey(source->GetName(), "Opaque", hxPropertyType::Float, Interpolation::Linear, kFrames, "1");
        trail.AddKey(source->GetName(), "Opaque", hxPropertyType::Float, Interpolation::Linear, kLast, "0");
    }
    // The number is captured by value, since this object may be gone when the trail ends.
    trail.PlayRange(m_iFirstFrame, kLast, false, [number = m_iTrail] { gHxLayoutManager->UnloadParticleLayout(number); });
}

void FlightToBar::Cancel()
{
    gAnimationManager->ReleaseAnimation(FindFlight(GetCopyName()));
    gAnimationManager->ReleaseByName(GetTrailAnimationName());
    gHxLayoutManager->DeleteWidget(GetCopyName());
    // The number is set to 0 as it is handed over, so a later Cancel does not name this layout
    // again.
    gHxLayoutManager->UnloadParticleLayout(std::exchange(m_iTrail, 0));
}

void FlightToBar::Write(TiXmlElement& parent) const
{
    if (const AnimationContainer* flight = FindFlight(GetCopyName()))
        flight->SaveState(&parent, "Animation");
    if (const AnimationContainer* trail = gAnimationManager->FindAnimation(GetTrailAnimationName()))
        trail->SaveState(&parent, "PAnimation");
}

// Only the frame is taken over: a damaged range or flag could keep the flight from ever arriving.
bool FlightToBar::Read(const TiXmlElement& parent)
{
    const TiXmlElement* element = parent.FirstChildElement("Animation");
    // A saved 40 becomes 18 and a saved -3 becomes 0, so the range from this frame to kFrames is
    // never reversed.
    if (element)
        m_iFirstFrame = std::clamp(Saved::ReadInt(*element, "currentFrame"), 0, kFrames);
    return element != nullptr;
}
