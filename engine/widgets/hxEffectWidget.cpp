/*
 * Pins an effect's widget to a fixed place and size while its geometry can still be set like that
 * of other widgets. The geometry setters put the pinned value back, and those for "Top" and "Left"
 * turn the given number into a shift of the point named by GetMovedPoint(). The other methods
 * convert game coordinates for drawing, where ToLocal() comes last, after the zoom.
 */
#include "engine/widgets/hxEffectWidget.h"

#include "engine/hxProperty.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"

namespace {

constexpr int kLeft = -hxLayoutManager::kWidestMargin;
constexpr int kWidth = 10000;
constexpr int kHeight = 768;

int64_t WholePart(std::string_view text)
{
    // "12.7" counts as 12. The 64-bit result lets kLeft be subtracted without overflow.
    return Fw::TruncToInt(hxParseFloatProperty(text));
}

} // namespace

hxEffectWidget::hxEffectWidget(const hxWidgetDesc& desc, const hxPropertyTable& properties)
    : hxWidgetEx(desc, properties)
{
    Resize(0, 0, kWidth, kHeight);
    SetLeft(kLeft);
}

hxPropertyTable hxEffectWidget::WithPinnedGeometry(const hxPropertyTable& own)
{
    hxPropertyTable table = hxCommonProperty::WithGeometry(own);
    auto row = table.begin();
    // Setters are matched to rows by position, so the geometry must begin with top, left, width
    // and height in this order.
    for (const auto setter : {&hxEffectWidget::SetTopProperty, &hxEffectWidget::SetLeftProperty,
                              &hxEffectWidget::SetWidthProperty, &hxEffectWidget::SetHeightProperty}) {
        *row = std::move(*row).SetBy(setter);
        ++row;
    }
    return table;
}

// The editor drags a widget by setting its position plus the distance, so the point moves by just that distance.
void hxEffectWidget::SetTopProperty(int index, std::string_view text, int flags)
{
    SetTop(ApplyFloatProperty(index, GetTop(), "0", flags));
    AddTo(GetMovedPoint() + 'Y', WholePart(text), flags);
}

void hxEffectWidget::SetLeftProperty(int index, std::string_view text, int flags)
{
    SetLeft(ApplyFloatProperty(index, GetLeft(), std::to_string(kLeft), flags));
    // The widget rests at kLeft, so that is taken off first: a drag by 5 sets kLeft + 5 and adds 5
    // to the point.
    AddTo(GetMovedPoint() + 'X', WholePart(text) - kLeft, flags);
}

void hxEffectWidget::SetWidthProperty(int index, std::string_view /*text*/, int flags)
{
    SetWidth(ApplyIntProperty(index, m_iWidth, std::to_string(kWidth), flags));
}

void hxEffectWidget::SetHeightProperty(int index, std::string_view /*text*/, int flags)
{
    SetHeight(ApplyIntProperty(index, m_iHeight, std::to_string(kHeight), flags));
}

void hxEffectWidget::AddTo(const std::string& property, int64_t amount, int flags)
{
    // Added in 64 bits and clamped, so a huge number cannot wrap around.
    SetPropertyIntByName(property, Fw::SaturateToInt(GetPropertyIntByName(property) + amount), flags);
}

hxZoom hxEffectWidget::GetGameZoom() const
{
    hxZoom zoom = GetZoom();
    zoom.point.x -= float(hxGetScreenMarginX());
    return zoom;
}

hxVec2 hxEffectWidget::ApplyAnimScale(hxVec2 point) const
{
    constexpr float kLargestShrinking = 0.999f;
    // At full size the offset is left out too, not just the scaling.
    if (m_fAnimScale > kLargestShrinking)
        return point;
    const hxVec2 centre{kLeft + kWidth / 2.0f - gHxLayoutManager->GetLayerScreenOffset(GetLayer()), kHeight / 2.0f};
    return hxZoom{centre, m_fAnimScale}.Apply(point) + m_ShrunkOffset;
}

hxVec2 hxEffectWidget::ToLocal(hxVec2 gamePoint)
{
    return {gamePoint.x - kLeft, gamePoint.y};
}

void hxEffectWidget::DrawMarker(Fw::Graphics& g, TPoint point, Color color) const
{
    constexpr hxVec2 kArm{0, 20};
    hxDrawCross(g, ToLocal(GetGameZoom().Apply(hxToVec2(point))), kArm, color);
}
