/*
 * Draws a widget's picture and decides which of its points the mouse can hit. Drawing settles the
 * tint, blending and clip rectangle, then fetches the hover or main image, and draws one stretched
 * frame or two overlapping frames of a strip. GetCornerPoints gives the distorted shape to
 * drawing, hit testing and corner dragging alike. Values arrive through the property table, some
 * of whose entries run a follow-up method, and a dragged corner is written back through the same
 * property names.
 */
#include "engine/widgets/hxBitmapWidget.h"

#include "engine/animation/AnimationManager.h"
#include "engine/cache/hxResourceCache.h"
#include "engine/hxProperty.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/widgets/hxDrawing.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Language.h"
#include "framework/base/Strings.h"
#include "framework/graphics/BitMask.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Transform2D.h"
#include "framework/media/fonts/ImageFont.h"

#include <cmath>

namespace {

constexpr int kDefaultSize = 100;
constexpr int kMeshCellSize = 64;
constexpr TRect kUnclipped{-10000, -10000, 20000, 20000};
constexpr float kCornerGrabDistance = 30;
// In capitals because GetImageFileName searches for it in a name that it has turned to capitals.
constexpr std::string_view kVideoExtension = ".OGG";

struct Corner {
    std::string_view xProperty;
    std::string_view yProperty;
    bool isRight;
    bool isBottom;

    // Turns a distance inward from this corner into a point of the widget, and back.
    hxVec2 Mirror(hxVec2 point, hxVec2 size) const
    {
        // Subtracting from the size twice gives the first value back, so one formula serves both
        // directions. For the bottom right corner of a 200 by 100 widget, {20, 20} becomes {180,
        // 80}, and {180, 80} becomes {20, 20}.
        return {isRight ? size.x - point.x : point.x, isBottom ? size.y - point.y : point.y};
    }
};

// Clockwise from the top left. The same index is used for m_vDistortion and for the corners of
// hxQuad, and DrawDistortionFrame relies on neighbours here being neighbours on the outline.
constexpr std::array<Corner, hxQuad::kCorners> kCorners{{
    {"Distortion1x", "Distortion1y", false, false},
    {"Distortion2x", "Distortion2y", true, false},
    {"Distortion3x", "Distortion3y", true, true},
    {"Distortion4x", "Distortion4y", false, true},
}};

std::string LanguageSuffix()
{
    return "_L" + std::to_string(Fw::GetLanguage());
}

TPoint RoundToPixel(hxVec2 point)
{
    return hxTruncate(point + hxVec2{0.5f, 0.5f});
}

} // namespace

// Properties

const hxPropertyTable& hxBitmapWidget::Properties()
{
    using Self = hxBitmapWidget;
    // Built on the first call and then shared by all widgets of this class, so the entries refer
    // to members and not to one widget's values.
    static const hxPropertyTable table = hxCommonProperty::WithGeometry({
        hxProperty("Color", &Self::m_Color),
        hxProperty("Image", &Self::m_strImage).Then(&Self::ApplyImageSize),
        hxProperty("HoverImage", &Self::m_strHoverImage),
        hxProperty("MaskImage", &Self::m_strMaskImage),
        hxProperty("OnClickCallback", &Self::m_Callbacks, &Callbacks::click),
        hxCommonProperty::IgnoreMouseClicks(),
        hxProperty("AdditiveBlending", &Self::m_bAdditive),
        hxCommonProperty::Visible(),
        hxProperty("OnMouseEnterCallback", &Self::m_Callbacks, &Callbacks::enter),
        hxProperty("OnMouseLeaveCallback", &Self::m_Callbacks, &Callbacks::leave),
        hxProperty("Rotate", &Self::m_fRotation).FiveDecimals(),
        hxProperty("Scale", &Self::m_fScale).FiveDecimals(),
        hxProperty("TileAnimFramesCount", &Self::m_Strip, &hxTileStrip::count).Then(&Self::ApplyImageSize),
        hxProperty("TileAnimFrameIndex", &Self::m_Strip, &hxTileStrip::position).FiveDecimals(),
        hxProperty("TileAnimFramesList", &Self::m_Strip, &hxTileStrip::listText).Then(&Self::ParseTileFramesList),
        hxProperty("HoverAnimation", &Self::m_HoverAnimation, &HoverAnimation::file)
            .Then(&Self::OnHoverAnimationChanged),
        hxProperty("HoverAnimationStartFrame", &Self::m_HoverAnimation, &HoverAnimation::startFrame),
        hxProperty("HoverAnimationEndFrame", &Self::m_HoverAnimation, &HoverAnimation::endFrame),
        hxProperty("GenerateTileFrames", &Self::m_Strip, &hxTileStrip::blendMode),
        hxProperty("LangDependent", &Self::m_bLangDependent),
        hxCommonProperty::Layer(),
        hxProperty("OnMouseDragCallback", &Self::m_Callbacks, &Callbacks::drag),
        hxProperty("OnMouseMoveCallback", &Self::m_Callbacks, &Callbacks::move),
        hxProperty("OnMouseUpCallback", &Self::m_Callbacks, &Callbacks::up),
        hxCommonProperty::OffsetTop(),
        hxCommonProperty::OffsetLeft(),
        hxProperty("PointerX", &Self::m_Pointer, &hxVec2::x).Unreported(),
        hxProperty("PointerY", &Self::m_Pointer, &hxVec2::y).Unreported(),
        hxProperty("AnimScale", &Self::m_fAnimScale).Unreported(),
        hxProperty("AnimColor", &Self::m_AnimColor),
        hxProperty("NoClipping", &Self::m_bNoClipping),
        DistortionProperty(0, &hxVec2::x),
        DistortionProperty(0, &hxVec2::y),
        DistortionProperty(1, &hxVec2::x),
        DistortionProperty(1, &hxVec2::y),
        DistortionProperty(2, &hxVec2::x),
        DistortionProperty(2, &hxVec2::y),
        DistortionProperty(3, &hxVec2::x),
        DistortionProperty(3, &hxVec2::y),
        hxProperty("ChromaKeyColor", &Self::m_ChromaKey, &ChromaKey::color),
        hxProperty("ChromaKeyThreshold", &Self::m_ChromaKey, &ChromaKey::tolerance),
        hxProperty("ChromaKeyAlphaAdjust", &Self::m_ChromaKey, &ChromaKey::softness),
        hxProperty("RotateX", &Self::m_Pivot, &hxVec2::x).Unreported(),
        hxProperty("RotateY", &Self::m_Pivot, &hxVec2::y).Unreported(),
    });
    return table;
}

hxPropertyInfo hxBitmapWidget::DistortionProperty(int corner, float hxVec2::*axis)
{
    const std::string_view name = axis == &hxVec2::x ? kCorners[corner].xProperty : kCorners[corner].yProperty;
    // A single array element has no pointer to member, so the property finds its float through
    // this function. Corner and axis are captured by value because the table outlives this call.
    const auto locate = [corner, axis](hxBitmapWidget& self) -> float& { return self.m_vDistortion[corner].*axis; };
    return hxPropertyAt<hxBitmapWidget>(name, locate).ShownAs(hxPropertyType::String);
}

hxBitmapWidget::hxBitmapWidget(const hxWidgetDesc& desc)
    : hxWidgetEx(desc, Properties())
{
    Resize(0, 0, kDefaultSize, kDefaultSize);
}

void hxBitmapWidget::ApplyImageSize(int flags)
{
    // Only a change flagged as the author's fits the widget to its picture. After other changes
    // the present size stays, even where it differs from the picture's.
    if (!(flags & hxPropertyFlag::kByAuthor))
        return;
    const Fw::Image* image = gHxResourceCache->GetImage(GetImageFileName(), GetVideoFrame());
    if (!image)
        return;
    const TPoint size = m_Strip.ShareOut({image->m_iWidth, image->m_iHeight});
    SetPropertyIntByName("Width", size.x, flags);
    SetPropertyIntByName("Height", size.y, flags);
}

void hxBitmapWidget::OnHoverAnimationChanged(int flags)
{
    if (flags & hxPropertyFlag::kByAuthor)
        gAnimationManager->ReleaseByName(m_HoverAnimation.file);
}

// Which image

bool hxBitmapWidget::UsesLanguageImages() const
{
    // The names without a suffix are those of the English pictures.
    return m_bLangDependent && Fw::GetLanguage() != Fw::kLanguageEnglish;
}

std::string hxBitmapWidget::GetImageFileName() const
{
    if (!UsesLanguageImages())
        return m_strImage;
    // In language 3, "logo" becomes "logo_L3", but "intro.ogg" becomes "INTRO_L3.OGG", because a
    // video keeps its extension last. The cut below removes as many characters as the extension
    // has, so the extension must stand at the end of the name.
    std::string video = Fw::StringToUpper(m_strImage);
    if (!Fw::Contains(video, kVideoExtension))
        return m_strImage + LanguageSuffix();
    video.resize(video.size() - kVideoExtension.size());
    return video.append(LanguageSuffix()).append(kVideoExtension);
}

std::string hxBitmapWidget::GetHoverImageFileName() const
{
    return UsesLanguageImages() ? m_strHoverImage + LanguageSuffix() : m_strHoverImage;
}

int hxBitmapWidget::GetVideoFrame() const
{
    // The position may lie between two frames of a strip. A video gets only the whole part: 7.9
    // asks for frame 7.
    return Fw::TruncToInt(m_Strip.position);
}

Fw::Image* hxBitmapWidget::FetchMainImage() const
{
    // An alpha of 0 in the key colour means no keying, and the cache is then given a null key.
    const ChromaKey* key = m_ChromaKey.color.alpha != 0 ? &m_ChromaKey : nullptr;
    return gHxResourceCache->GetImage(GetImageFileName(), GetVideoFrame(), key);
}

Fw::Image* hxBitmapWidget::FetchShownImage() const
{
    // The hover image is fetched without the chroma key. If it can't be had, the main image does
    // not step in: DrawContent gets null and fills the rectangle.
    if (IsHovered() && !m_strHoverImage.empty())
        return gHxResourceCache->GetImage(GetHoverImageFileName(), GetVideoFrame());
    return FetchMainImage();
}

// One fetch takes a video only a few frames further, so it is repeated until the video has arrived.
void hxBitmapWidget::ReloadImages()
{
    int counter = 0;
    do {
        // The counter has to be read before the fetch, since a change across the fetch is the sign
        // that something was still being loaded. The video controller decodes at most ten frames
        // for a request, so from a fresh start frame 35 takes four: 10, 10, 10 and 6 frames.
        counter = gHxResourceCache->GetLoadCounter();
        FetchMainImage();
    } while (counter != gHxResourceCache->GetLoadCounter());
}

// Shape

hxVec2 hxBitmapWidget::GetSize() const
{
    return hxToVec2({m_iWidth, m_iHeight});
}

float hxBitmapWidget::GetTotalScale() const
{
    return m_fScale * (m_fAnimScale * GetZoom().scale);
}

bool hxBitmapWidget::IsDistorted() const
{
    return m_vDistortion != decltype(m_vDistortion){};
}

// A distorted picture turns about its centre, whatever the pivot.
hxQuad hxBitmapWidget::GetCornerPoints() const
{
    const hxVec2 size = GetSize();
    const hxVec2 centre = size * 0.5f;
    const float scale = GetTotalScale();
    hxQuad quad;
    for (int corner = 0; corner < hxQuad::kCorners; ++corner) {
        // Take a 200 by 100 widget whose bottom right corner has the distortion {0.1, 0.2}. Inward
        // is {20, 20}, the corner lies at {180, 80}, and its offset from the centre is {80, 30}.
        // With a scale of 2 and no rotation it ends at {260, 110}, measured from the widget's
        // top-left corner.
        const hxVec2 inward{m_vDistortion[corner].x * size.x, m_vDistortion[corner].y * size.y};
        const hxVec2 offset = kCorners[corner].Mirror(inward, size) - centre;
        quad.corners[corner] = centre + hxRotate(offset, -hxToRadians(m_fRotation)) * scale;
    }
    return quad;
}

// Drawing

void hxBitmapWidget::DrawContent(Fw::Graphics& g)
{
    const Color color = hxModulate(m_Color, m_AnimColor);
    // An invisible widget also skips its editor marks.
    if (color.alpha == 0)
        return;
    hxSetTint(g, color);
    // Blended frames differ in the alpha that DrawFrame puts into the colour, so the colour must
    // count for images even if the tint alone would not need it.
    g.m_bColorizeImages |= m_Strip.blendMode != 0;
    hxSetAdditive(g, m_bAdditive);
    // This must come before ClipToLayer, or it would overwrite what that call does to the clip
    // rectangle.
    if (m_bNoClipping)
        g.m_ClipRect = kUnclipped;
    ClipToLayer(g);

    Fw::Image* image = FetchShownImage();
    if (!image)
        return g.FillRect(0, 0, m_iWidth, m_iHeight);

    if (IsPlain()) {
        DrawFrame(g, *image, 0, color.alpha);
    } else {
        // The two frames share the alpha between them. One whose share is 0 is skipped in
        // DrawFrame.
        DrawFrame(g, *image, m_Strip.GetCurrentFrame(), m_Strip.GetCurrentAlpha(color.alpha));
        DrawFrame(g, *image, m_Strip.GetNextFrame(), m_Strip.GetNextAlpha(color.alpha));
    }
    hxSetAdditive(g, false);
    if (gHxLayoutManager->IsEditorMode())
        DrawEditorMarks(g);
}

// A single picture that is merely stretched, and so is never blended with itself.
bool hxBitmapWidget::IsPlain() const
{
    // Distortion and pivot are not tested: DrawFrame handles a distorted picture by itself, and a
    // pivot moves nothing while the rotation is 0.
    return m_fScale == 1 && m_fAnimScale * GetZoom().scale == 1 && m_fRotation == 0 && m_Strip.GetFrameCount() == 1;
}

void hxBitmapWidget::DrawFrame(Fw::Graphics& g, Fw::Image& image, int frame, int alpha) const
{
    const TRect source = m_Strip.GetFrameRect(frame, image.m_iWidth, image.m_iHeight);
    if (source.IsEmpty() || alpha == 0)
        return;
    // Only the alpha is replaced, so the tint set in DrawContent stays, and the second frame's
    // alpha takes the place of the first's.
    g.m_Color.alpha = alpha;
    // The corner points already contain scale and rotation, so the transform below is not needed.
    if (IsDistorted())
        return DrawDistortedImage(g, {0, 0, m_iWidth, m_iHeight}, GetCornerPoints(), source, image, kMeshCellSize);

    const hxVec2 size = GetSize();
    // A count below -1 marks a strip whose frames lie on their side. The frame is stretched to the
    // swapped size and turned 90 degrees less: for a 200 by 100 widget it is drawn 100 by 200,
    // then turned to cover 200 by 100.
    const bool onItsSide = m_Strip.count < -1;
    const hxVec2 frameSize = onItsSide ? hxVec2{size.y, size.x} : size;
    const float degrees = onItsSide ? m_fRotation - 90 : m_fRotation;
    const float scale = GetTotalScale();
    // Turning about the pivot moves the centre. With a centre of {100, 50}, a pivot of {50, 0} and
    // a half turn, the new centre is {200, 50}, and the point {150, 50} stays where it was. The
    // widget's own rotation is used here, since the 90 degrees for a sideways strip must not shift
    // the picture.
    const hxVec2 centre = size * 0.5f + (m_Pivot - hxRotate(m_Pivot, -hxToRadians(m_fRotation)));

    Transform2D transform;
    // Scaling comes before turning, because uneven factors applied afterwards would skew a tilted
    // picture. A source 64 wide in a widget 128 wide, at a total scale of 1.5, gets the factor 3.
    transform.Scale(frameSize.x / float(source.width) * scale, frameSize.y / float(source.height) * scale);
    if (!IsPlain())
        transform.Rotate(degrees);
    transform.Translate(centre.x, centre.y);
    g.DrawImageTransform(&image, transform, source, 0, 0);
}

void hxBitmapWidget::DrawEditorMarks(Fw::Graphics& g) const
{
    constexpr hxVec2 kCrossArm{5, 5};
    constexpr float kSmallestMarkedPivot = 0.2f;

    // The frame number is of use where a list sets the order of the frames, so other strips show
    // none.
    if (!IsPlain() && !m_Strip.list.empty()) {
        Fw::ImageFont& font = gHxResourceCache->GetFont("fonts\\console.txt");
        font.EnsureLayersPrepared();
        g.m_pFont = &font;
        g.m_Color = Color::White;
        WriteString(g, std::to_string(m_Strip.GetCurrentFrame()), 3, 12, 100);
    }
    if (m_Pointer.x > 0 || m_Pointer.y > 0)
        hxDrawCross(g, m_Pointer, kCrossArm, hxGreen);
    // A pivot within 0.2 of the centre on both axes counts as centred and gets no cross.
    if (std::abs(m_Pivot.x) > kSmallestMarkedPivot || std::abs(m_Pivot.y) > kSmallestMarkedPivot)
        hxDrawCross(g, hxToVec2({m_iWidth / 2, m_iHeight / 2}) + m_Pivot, kCrossArm, hxYellow);
    if (IsDistorted() && IsSelected())
        DrawDistortionFrame(g);
}

void hxBitmapWidget::DrawDistortionFrame(Fw::Graphics& g) const
{
    const hxQuad quad = GetCornerPoints();
    g.m_Color = hxGreen;
    // The remainder leads from the last corner back to the first and closes the outline.
    for (int corner = 0; corner < hxQuad::kCorners; ++corner)
        hxDrawLine(g, quad.corners[corner], quad.corners[(corner + 1) % hxQuad::kCorners]);
}

// The mouse

// The mask lies pixel for pixel on the widget's top-left corner: size, scale, pivot and frame play no part.
bool hxBitmapWidget::IsPointVisible(int x, int y)
{
    // Without a mask every point counts as hit, including those where the picture is transparent.
    const BitMask* mask = gHxResourceCache->GetMask(m_strMaskImage);
    if (!mask)
        return true;
    const TRect bounds{0, 0, mask->GetWidth(), mask->GetHeight()};
    if (!bounds.Contains(x, y))
        return false;

    if (IsDistorted()) {
        // A distorted shape has the mask spread over it. A point for which no place in the shape
        // is found is a miss.
        const std::optional<TPoint> point = InverseDistortPoint({x, y}, *mask);
        return point && mask->Test(point->x, point->y);
    }
    const hxVec2 centre = hxToVec2({bounds.width / 2, bounds.height / 2});
    // Drawing turns by the negative angle, so the positive one leads back to the unturned mask. In
    // a 100 by 100 mask with a rotation of 90, the point {80, 50} is looked up at {50, 80}.
    const TPoint point = RoundToPixel(hxRotate(hxToVec2({x, y}) - centre, hxToRadians(m_fRotation)) + centre);
    // The turned point needs its own bounds test: at 45 degrees a corner of a square mask lands
    // outside it.
    return bounds.Contains(point) && mask->Test(point.x, point.y);
}

std::optional<TPoint> hxBitmapWidget::InverseDistortPoint(TPoint point, const BitMask& mask) const
{
    const std::optional<hxVec2> fraction = GetCornerPoints().FractionAt(hxToVec2(point));
    if (!fraction)
        return std::nullopt;
    // The fraction is scaled by the mask's size, not the widget's, so the two may differ. In a 64
    // by 32 mask, {0.5, 0.25} gives {32, 8}.
    return RoundToPixel({fraction->x * float(mask.GetWidth()), fraction->y * float(mask.GetHeight())});
}

void hxBitmapWidget::OnClick(int x, int y, Fw::MouseButton button, int /*clickCount*/)
{
    // The test for an empty name also keeps the debug output free of clicks that run nothing.
    if (button != Fw::MouseButton::Left || m_Callbacks.click.empty())
        return;
    Fw::OutputDebug("hxRegisterCallback::Run( %s )\n", m_Callbacks.click.c_str());
    RunCallback(m_Callbacks.click, {.x = x, .y = y});
}

void hxBitmapWidget::OnMouseUp(int x, int y, Fw::MouseButton button, int clickCount)
{
    // A release is passed on for whichever button it was, so the callback is told the button,
    // unlike with a click.
    RunCallback(m_Callbacks.up, {.x = x, .y = y, .button = button, .clickCount = clickCount});
}

void hxBitmapWidget::OnMouseDrag(int x, int y)
{
    RunCallback(m_Callbacks.drag, {.x = x, .y = y});
}

void hxBitmapWidget::OnMouseMove(int x, int y)
{
    RunCallback(m_Callbacks.move, {.x = x, .y = y});
}

void hxBitmapWidget::OnMouseEnter()
{
    RunCallback(m_Callbacks.enter);
    // If the callback has sent the widget away, no leave would follow to stop the loop.
    if (!IsHovered())
        return;
    if (AnimationContainer* animation = FindHoverAnimation())
        animation->PlayRange(m_HoverAnimation.startFrame, m_HoverAnimation.endFrame, true, {});
}

void hxBitmapWidget::OnMouseLeave()
{
    RunCallback(m_Callbacks.leave);
    if (AnimationContainer* animation = FindHoverAnimation()) {
        animation->Stop();
        // Stopping alone would leave the animation at the frame it had reached, so it is set back
        // to the start frame.
        animation->SetFrame(m_HoverAnimation.startFrame, 0, true);
    }
}

AnimationContainer* hxBitmapWidget::FindHoverAnimation() const
{
    // Looked up by name for each event and not stored, since OnHoverAnimationChanged can have it
    // released in between.
    return m_HoverAnimation.file.empty() ? nullptr : gAnimationManager->GetAnimation(m_HoverAnimation.file);
}

// The editor

int hxBitmapWidget::OnMessage(const hxMessage& message)
{
    if (message.code == hxMessageCode::DragCorner) {
        // Subtracting the widget's position gives a point measured from its top-left corner, as
        // the corner points are. The base class still gets the message afterwards.
        const auto& point = message.As<hxPointMessage>();
        DragNearestCorner({float(point.x) - m_fX, float(point.y) - m_fY});
    }
    return hxWidget::OnMessage(message);
}

void hxBitmapWidget::DragNearestCorner(hxVec2 point)
{
    const hxQuad quad = GetCornerPoints();
    const auto distanceTo = [&](int corner) { return hxVec2Length(quad.corners[corner] - point); };
    int nearest = 0;
    for (int corner = 1; corner < hxQuad::kCorners; ++corner) {
        // The strict comparison lets the lower index win when corners are equally near, for
        // example when two lie on one spot.
        if (distanceTo(corner) < distanceTo(nearest))
            nearest = corner;
    }
    if (distanceTo(nearest) < kCornerGrabDistance)
        SetDistortion(nearest, point);
}

void hxBitmapWidget::SetDistortion(int corner, hxVec2 point)
{
    // At least 1 on each axis, so that a widget without width or height causes no division by
    // zero.
    const hxVec2 size = hxToVec2({std::max(m_iWidth, 1), std::max(m_iHeight, 1)});
    const hxVec2 inward = kCorners[corner].Mirror(point, size);
    // For the bottom right corner of a 200 by 100 widget, the point {180, 80} gives 0.1 and 0.2. A
    // point outside the rectangle is held at the nearest edge, so a corner never moves outward or
    // past the opposite side.
    SetPropertyFloatByName(kCorners[corner].xProperty, std::clamp(inward.x / size.x, 0.0f, 1.0f));
    SetPropertyFloatByName(kCorners[corner].yProperty, std::clamp(inward.y / size.y, 0.0f, 1.0f));
}
