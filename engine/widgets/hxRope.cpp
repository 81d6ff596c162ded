/*
 * Joins a simulated rope body to its layout properties and draws one stretched picture between
 * each pair of neighbouring nodes. Each draw first moves the ends to the widgets they are attached
 * to, then advances the body, then draws the segments from the new positions. The nodes have to
 * exist before that, so the constructor builds them, and a new segment count or mass builds them
 * again. Saved positions can then be written over the nodes through the raw data.
 */
#include "engine/widgets/hxRope.h"

#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/base/GameClock.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Transform2D.h"

namespace {

// A segment's picture has round ends of half its height, which overlap the neighbours.
float GetSpan(const Fw::Image& image)
{
    // A picture of 40 by 10 spans 30 pixels. The result is at least 1 because DrawSegment divides
    // by it.
    return float(std::max(image.m_iWidth - image.m_iHeight, 1));
}

// Which node and which coordinate a raw item above 0 holds.
size_t NodeOf(int item)
{
    // Items 1 and 2 belong to node 0, items 3 and 4 to node 1; the odd one is x and the even one
    // y.
    return size_t(item - 1) / 2;
}

float hxVec2::*AxisOf(int item)
{
    return item % 2 == 1 ? &hxVec2::x : &hxVec2::y;
}

} // namespace

const hxPropertyTable& hxRope::Properties()
{
    // A changed end rebuilds nothing: the next draw pins the end node there and the others follow.
    // "SegmentCount" and "Mass" lay the rope out straight again and lose its present shape.
    static const hxPropertyTable table = WithPinnedGeometry({
        hxProperty("Image", &hxRope::m_strImage).Then(&hxRope::OnImageChanged),
        hxProperty("AdditiveBlending", &hxRope::m_bAdditive),
        hxProperty("Color", &hxRope::m_Color),
        hxProperty("SourceX", &hxRope::m_Source, &End::point, &TPoint::x),
        hxProperty("SourceY", &hxRope::m_Source, &End::point, &TPoint::y),
        hxProperty("TargetX", &hxRope::m_Target, &End::point, &TPoint::x),
        hxProperty("TargetY", &hxRope::m_Target, &End::point, &TPoint::y),
        hxProperty("SegmentCount", &hxRope::m_iSegmentCount).Then(&hxRope::BuildNodes),
        hxProperty("WorldG", &hxRope::m_Body, &hxRopeBody::m_fGravity),
        hxProperty("FrictionK", &hxRope::m_Body, &hxRopeBody::m_fFriction),
        hxProperty("StopD", &hxRope::m_Body, &hxRopeBody::m_fStopDistance),
        hxProperty("Mass", &hxRope::m_fMass).Then(&hxRope::BuildNodes),
        hxCommonProperty::Visible(),
        hxCommonProperty::Layer(),
        hxProperty("SourceAttachedToWidget", &hxRope::m_Source, &End::attachedTo),
        hxProperty("TargetAttachedToWidget", &hxRope::m_Target, &End::attachedTo),
        hxProperty("OffsetTop", &hxRope::m_ShrunkOffset, &hxVec2::y).Unreported().Then(&hxRope::TruncateOffset),
        hxProperty("OffsetLeft", &hxRope::m_ShrunkOffset, &hxVec2::x).Unreported().Then(&hxRope::TruncateOffset),
        hxProperty("AnimScale", &hxRope::m_fAnimScale).Unreported(),
        hxProperty("AnimColor", &hxRope::m_AnimColor),
    });
    return table;
}

hxRope::hxRope(const hxWidgetDesc& desc)
    : hxEffectWidget(desc, Properties())
{
    BuildNodes();
}

void hxRope::BuildNodes()
{
    m_Body.BuildNodes(hxToVec2(m_Source.point), hxToVec2(m_Target.point), m_iSegmentCount, m_fMass);
    // Has to follow the build, which sets the length to an even share of the straight distance.
    // With ends 600 pixels apart and 30 segments that is 20; a picture spanning 30 replaces it, so
    // the rope is 900 long and can sag.
    OnImageChanged();
}

void hxRope::OnImageChanged()
{
    // With no picture the length stays as it was.
    if (const Fw::Image* image = gHxResourceCache->GetImage(m_strImage))
        m_Body.m_fSegmentLength = GetSpan(*image);
}

void hxRope::TruncateOffset()
{
    m_ShrunkOffset = hxToVec2(hxTruncate(m_ShrunkOffset));
}

// The editor drags the end that is nearer to the pointer.
std::string hxRope::GetMovedPoint() const
{
    // The ends are in the layer's coordinates, so the layer's offset is taken off the pointer
    // first. At equal distances the target is chosen.
    const hxVec2 mouse{float(hxGetMouseX()) - GetLayerOffsetX(), float(hxGetMouseY()) - GetLayerOffsetY()};
    const auto distanceTo = [&](const End& end) { return hxVec2Length(hxToVec2(end.point) - mouse); };
    return distanceTo(m_Target) > distanceTo(m_Source) ? "Source" : "Target";
}

int hxRope::GetRawDataCount() const
{
    // 30 segments have 31 nodes, which makes 63 items with the count in front.
    return 2 * int(m_Body.m_vNodes.size()) + 1;
}

std::string hxRope::GetRawData(int item) const
{
    if (item < 0 || item >= GetRawDataCount())
        return {};
    if (item == 0)
        return std::to_string(m_Body.m_vNodes.size());
    return hxFormatShortest(m_Body.m_vNodes[NodeOf(item)].position.*AxisOf(item));
}

// The count is not taken from here: "SegmentCount" comes earlier in the file and has made the nodes.
void hxRope::SetRawData(int item, std::string_view text)
{
    if (item <= 0 || item >= GetRawDataCount())
        return;
    hxRopeNode& node = m_Body.m_vNodes[NodeOf(item)];
    // Setting both positions alike leaves the node without speed, so a loaded rope does not start
    // with a jerk.
    node.position.*AxisOf(item) = node.previous.*AxisOf(item) = hxParseFloatProperty(text);
}

void hxRope::DrawContent(Fw::Graphics& g)
{
    ClipToLayer(g);
    // Comes before the markers too, since it may move the ends they show.
    Simulate();
    hxSetAdditive(g, false);
    if (gHxLayoutManager->IsEditorMode()) {
        DrawMarker(g, m_Source.point, hxRed);
        DrawMarker(g, m_Target.point, hxGreen);
    }
    DrawSegments(g, gHxResourceCache->GetImage(m_strImage));
}

void hxRope::End::FollowAttachment()
{
    // Looked up by name for every draw, so the carrier may come and go; without one the end stays
    // at its last place.
    hxWidget* carrier = attachedTo.empty() ? nullptr : gHxLayoutManager->FindWidget(attachedTo);
    if (!carrier)
        return;
    const auto sum = [&](const char* a, const char* b) {
        // Added in 64 bits, so that two large values saturate instead of overflowing.
        return Fw::SaturateToInt(int64_t(carrier->GetPropertyIntByName(a)) + carrier->GetPropertyIntByName(b));
    };
    point = {sum("Left", "PointerX"), sum("Top", "PointerY")};
}

void hxRope::Simulate()
{
    // The ends move first, so that the body is pinned to this frame's positions and not the last
    // one's.
    m_Source.FollowAttachment();
    m_Target.FollowAttachment();
    m_Body.Simulate(hxToVec2(m_Source.point), hxToVec2(m_Target.point), hxGetTime());
}

void hxRope::DrawSegments(Fw::Graphics& g, Fw::Image* image) const
{
    hxSetTint(g, hxModulate(m_Color, m_AnimColor));
    const hxZoom zoom = GetGameZoom();
    const std::vector<hxRopeNode>& nodes = m_Body.m_vNodes;
    // Starts at 1 because each node is joined to the one before it.
    for (size_t i = 1; i < nodes.size(); ++i) {
        const hxVec2 from = zoom.Apply(nodes[i - 1].position);
        const hxVec2 to = zoom.Apply(nodes[i].position);
        if (gHxLayoutManager->IsEditorMode())
            hxDrawLine(g, ToLocal(from), ToLocal(to));
        if (image)
            DrawSegment(g, *image, from, to);
    }
}

void hxRope::DrawSegment(Fw::Graphics& g, Fw::Image& image, hxVec2 from, hxVec2 to) const
{
    const hxVec2 centre = ToLocal(ApplyAnimScale((from + to) * 0.5f));
    Transform2D transform;
    // Only the length is fitted: a segment 33 pixels long with a picture spanning 30 is stretched
    // by 1.1, so the pictures still meet when the rope gives. The zoom is already in the two
    // points, so it lengthens a segment without thickening it.
    transform.Scale(hxVec2Length(to - from) / GetSpan(image) * m_fAnimScale, m_fAnimScale);
    // The angle comes in radians and is turned into degrees with the opposite sign.
    transform.Rotate(-hxVec2Angle(to - from) * 180 / hxPi);
    transform.Translate(centre.x, centre.y);
    g.DrawImageTransform(&image, transform, image.GetRect(), 0, 0);
}
