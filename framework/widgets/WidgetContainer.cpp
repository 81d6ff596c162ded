/*
 * Keeps a node's children sorted by z-order and passes work through the tree: updates and drawing
 * from the first child to the last, hit tests from the last to the first, MarkDirty from a node up
 * to the root, where it spreads to overlapping siblings. Walks that call hooks use ForEachChild,
 * and Unlink moves their saved positions on before it erases an entry, so removals from the list
 * must go through Unlink. The update and draw walks share one ModalFlags, which each node changes
 * for its own subtree only, apart from isOver.
 */
#include "framework/widgets/WidgetContainer.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"

#include <utility>

namespace Fw {

namespace {

// Applies a node's modifier for as long as a walk is in that node. Passing the modal layer is not undone.
class ModifiedFlags {
public:
    ModifiedFlags(ModalFlags& flags, const FlagModifier& modifier)
        : m_Flags(flags)
        , m_iOverFlags(std::exchange(flags.overFlags, modifier.ApplyTo(flags.overFlags)))
        , m_iUnderFlags(std::exchange(flags.underFlags, modifier.ApplyTo(flags.underFlags)))
    {
    }
    ~ModifiedFlags()
    {
        m_Flags.overFlags = m_iOverFlags;
        m_Flags.underFlags = m_iUnderFlags;
    }

private:
    ModalFlags& m_Flags;
    int m_iOverFlags;
    int m_iUnderFlags;
};

bool Hides(const Widget& widget, const TRect& area)
{
    // Two opposite corners are enough for a rectangle. The far one is the last pixel inside: an
    // area at 10 of width 20 is tested at 29.
    return !widget.m_bTranslucent && !widget.m_bHasTransparencies && widget.Contains(area.x, area.y)
           && widget.Contains(area.x + area.width - 1, area.y + area.height - 1);
}

} // namespace

WidgetContainer::~WidgetContainer()
{
    RemoveAllWidgets();
}

TRect WidgetContainer::GetRect() const
{
    return {TruncToInt(m_fX), TruncToInt(m_fY), m_iWidth, m_iHeight};
}

TPoint WidgetContainer::GetAbsPos() const
{
    const TRect rect = GetRect();
    const TPoint origin = m_pContainer ? m_pContainer->GetAbsPos() : TPoint();
    // Each level is rounded before it is added, so a child at 10.6 in a root at 20.6 is at 30. The
    // 64-bit sum is clamped instead of overflowing.
    return {SaturateToInt(int64_t(origin.x) + rect.x), SaturateToInt(int64_t(origin.y) + rect.y)};
}

bool WidgetContainer::Intersects(const WidgetContainer& other) const
{
    return GetRect().Intersects(other.GetRect());
}

TPoint WidgetContainer::FromContainer(TPoint point) const
{
    return {TruncToInt(float(point.x) - m_fX), TruncToInt(float(point.y) - m_fY)};
}

TPoint WidgetContainer::FromScreen(TPoint point) const
{
    const TPoint origin = GetAbsPos();
    return {SaturateToInt(int64_t(point.x) - origin.x), SaturateToInt(int64_t(point.y) - origin.y)};
}

// Membership and order

void WidgetContainer::AddWidget(Widget& widget)
{
    if (HasWidget(widget))
        return;
    // The old container must let go first: its removal works with the widget's old manager, and it
    // clears m_pContainer, which would wipe the new link.
    if (widget.m_pContainer)
        widget.m_pContainer->RemoveWidget(widget);

    InsertByZOrder(m_Children.end(), widget);
    widget.m_pManager = m_pManager;
    widget.m_pContainer = this;
    if (WidgetManager* manager = m_pManager) {
        widget.AddedToManager(*manager);
        widget.MarkDirtyFull();
        manager->RehupMouse();
    }
    MarkDirty();
}

void WidgetContainer::RemoveWidget(Widget& widget)
{
    if (!HasWidget(widget))
        return;
    // If a callback moves the widget to another container, Unlink finds nothing here and the new
    // m_pContainer stays.
    widget.DetachFromManager();
    // The widget's last callbacks may have removed it already.
    if (Unlink(widget))
        widget.m_pContainer = nullptr;
}

void WidgetContainer::RemoveAllWidgets(bool doDelete, bool recursive)
{
    // The front is read afresh each time, as the callbacks of a removal may change the list.
    while (!m_Children.empty()) {
        Widget& child = *m_Children.front();
        RemoveWidget(child);
        if (recursive)
            child.RemoveAllWidgets(doDelete, recursive);
        if (doDelete)
            delete &child;
    }
}

bool WidgetContainer::HasWidget(const Widget& widget) const
{
    return widget.m_pContainer == this;
}

void WidgetContainer::AddedToManager(WidgetManager& manager)
{
    // The manager is set before the hook so that the child can use it there. The recursion runs
    // through this base version, so an override must call it for its own children to get the
    // manager.
    ForEachChild([&](Widget& child) {
        child.m_pManager = &manager;
        child.AddedToManager(manager);
        MarkDirty();
    });
}

void WidgetContainer::RemovedFromManager(WidgetManager&)
{
    ForEachChild([](Widget& child) { child.DetachFromManager(); });
}

void WidgetContainer::BringToFront(Widget& widget)
{
    Reorder(widget, [&] { return m_Children.end(); });
}

void WidgetContainer::BringToBack(Widget& widget)
{
    // begin() may be this very widget, whose iterator dies when Unlink erases it, hence a function
    // instead of a ready iterator.
    Reorder(widget, [&] { return m_Children.begin(); });
}

void WidgetContainer::PutBehind(Widget& widget, const Widget& reference)
{
    Reorder(widget, [&] { return Find(reference); });
}

void WidgetContainer::PutInfront(Widget& widget, const Widget& reference)
{
    Reorder(widget, [&] {
        const auto position = Find(reference);
        return position == m_Children.end() ? position : std::next(position);
    });
}

// The hint is taken once the widget is out of the list.
template <class Hint>
void WidgetContainer::Reorder(Widget& widget, Hint hint)
{
    if (!Unlink(widget))
        return;
    InsertByZOrder(hint(), widget);
    widget.OrderInManagerChanged();
}

WidgetContainer::WidgetList::iterator WidgetContainer::Find(const WidgetContainer& child)
{
    return std::find(m_Children.begin(), m_Children.end(), &child);
}

bool WidgetContainer::Unlink(const Widget& widget)
{
    const auto position = Find(widget);
    if (position == m_Children.end())
        return false;
    // A walk standing on this child would be left with a dead iterator. With A, B, C and a walk at
    // B, removing B moves it to C, and hasMovedOn stops ForEachChild from stepping past C.
    for (Walk* walk = m_pWalk; walk; walk = walk->outer) {
        if (walk->position == position) {
            ++walk->position;
            walk->hasMovedOn = true;
        }
    }
    m_Children.erase(position);
    return true;
}

// Inserts as near to the hint as the z-order allows.
void WidgetContainer::InsertByZOrder(WidgetList::iterator hint, Widget& widget)
{
    // In a sorted list at most one of the two loops moves. For z-orders 0, 0, 5, a new 0 hinted at
    // the end steps back over the 5, and a new 5 hinted at the start steps over both 0s.
    while (hint != m_Children.end() && (*hint)->m_iZOrder < widget.m_iZOrder)
        ++hint;
    while (hint != m_Children.begin() && (*std::prev(hint))->m_iZOrder > widget.m_iZOrder)
        --hint;
    m_Children.insert(hint, &widget);
}

bool WidgetContainer::IsBelow(const Widget* a, const Widget* b) const
{
    // True as well when `b` is null or no descendant, as long as `a` is one.
    return a && FirstDrawnOf(a, b) == a;
}

const Widget* WidgetContainer::FirstDrawnOf(const Widget* a, const Widget* b) const
{
    for (const Widget* child : m_Children) {
        if (child == a || child == b)
            return child;
        if (const Widget* found = child->FirstDrawnOf(a, b))
            return found;
    }
    return nullptr;
}

// Dirty marks

void WidgetContainer::MarkDirty()
{
    if (m_pContainer)
        m_pContainer->MarkDirtyChild(*this);
    else
        m_bDirty = true;
}

void WidgetContainer::MarkDirtyFull()
{
    if (m_pContainer)
        m_pContainer->MarkDirtyFullChild(*this);
    else
        m_bDirty = true;
}

void WidgetContainer::MarkAllDirty()
{
    MarkDirty();
    for (Widget* child : m_Children) {
        child->m_bDirty = true;
        child->MarkAllDirty();
    }
}

void WidgetContainer::MarkDirtyChild(WidgetContainer& child)
{
    // Besides saving work, this ends the mutual calls between overlapping siblings, which is why
    // the mark is set before the overlaps are visited.
    if (child.m_bDirty)
        return;
    MarkDirty();
    child.m_bDirty = true;
    // Overlaps are worked out only at the root, which has no container. Deeper nodes just pass the
    // mark up.
    if (m_pContainer)
        return;
    if (child.m_bTranslucent)
        MarkDirtyFullChild(child);
    else
        MarkOverlapsAbove(child);
}

void WidgetContainer::MarkDirtyFullChild(WidgetContainer& child)
{
    // There is no early return for a child that is already dirty, because its earlier mark may not
    // have reached what lies below it.
    MarkDirtyFull();
    child.m_bDirty = true;
    if (m_pContainer)
        return;
    MarkOverlapsBelow(child);
    MarkOverlapsAbove(child);
}

// Downward from the child, as far as the first sibling that hides everything behind the child.
void WidgetContainer::MarkOverlapsBelow(const WidgetContainer& child)
{
    // Cut to the root's area, so a sibling that covers just the visible part still hides the
    // child. In a root 800 wide, a child from 700 to 900 needs cover only up to 800.
    const TRect onScreen = child.GetRect().Intersection({0, 0, m_iWidth, m_iHeight});
    for (auto below = std::make_reverse_iterator(Find(child)); below != m_Children.rend(); ++below) {
        Widget& sibling = **below;
        if (!sibling.m_bVisible)
            continue;
        if (Hides(sibling, onScreen))
            return sibling.MarkDirty();
        if (sibling.Intersects(child))
            MarkDirtyChild(sibling);
    }
}

void WidgetContainer::MarkOverlapsAbove(const WidgetContainer& child)
{
    // Starts at the child itself, which is already marked, so MarkDirtyChild returns at once for
    // it.
    for (auto above = Find(child); above != m_Children.end(); ++above) {
        Widget& sibling = **above;
        if (sibling.m_bVisible && sibling.Intersects(child))
            MarkDirtyChild(sibling);
    }
}

// Walks

void WidgetContainer::Update()
{
    ++m_iUpdateCount;
}

void WidgetContainer::UpdateAll(ModalFlags& flags)
{
    const ModifiedFlags modified(flags, m_FlagModifier);
    if (flags.Has(WidgetFlag::kMarkDirty))
        MarkDirty();
    if (!m_pManager)
        return;

    // A widget that is moved forward during the walk is reached twice.
    const int managerCount = m_pManager->m_iUpdateCount;
    if (flags.Has(WidgetFlag::kUpdate) && m_iLastManagerUpdateCount != managerCount) {
        m_iLastManagerUpdateCount = managerCount;
        Update();
    }
    ForEachChild([&](Widget& child) {
        // Set before the child's own walk, so the modal widget and whatever comes after it count
        // as over.
        flags.isOver |= IsBaseModal(child);
        child.UpdateAll(flags);
    });
}

void WidgetContainer::UpdateFAll(ModalFlags& flags, float fraction)
{
    const ModifiedFlags modified(flags, m_FlagModifier);
    if (flags.Has(WidgetFlag::kUpdate))
        UpdateF(fraction);
    ForEachChild([&](Widget& child) {
        flags.isOver |= IsBaseModal(child);
        child.UpdateFAll(flags, fraction);
    });
}

void WidgetContainer::DrawAll(ModalFlags& flags, Graphics& g)
{
    if (m_pManager)
        m_pManager->FlushDeferredOverlays(m_iPriority);

    const ModifiedFlags modified(flags, m_FlagModifier);
    if (m_bClip && flags.Has(WidgetFlag::kClip))
        ClipToScaledRect(g);
    if (flags.Has(WidgetFlag::kDraw)) {
        // Draw gets its own copy, so its changes do not reach the children, whereas the clip set
        // above does.
        Graphics own(g);
        Draw(own);
    }
    ForEachChild([&](Widget& child) {
        if (!child.m_bVisible)
            return;
        flags.isOver |= IsBaseModal(child);
        const ScaledPosition position = child.GetScaledPosition();
        Graphics childGraphics(g);
        childGraphics.Translate(position.x, position.y);
        child.DrawAll(flags, childGraphics);
        child.m_bDirty = false;
    });
}

// While the screen is zoomed a widget grows about its centre, and so does its clip.
void WidgetContainer::ClipToScaledRect(Graphics& g) const
{
    const float scale = m_pManager ? m_pManager->GetHost().GetScreenScale().scale : 1;
    const float width = float(m_iWidth);
    const float height = float(m_iHeight);
    // At width 100 and scale 1.5 the clip runs from -25 to 125.
    g.ClipRect(TruncToInt(-width * (scale - 1) * 0.5f), TruncToInt(-height * (scale - 1) * 0.5f),
               TruncToInt(width * scale), TruncToInt(height * scale));
}

void WidgetContainer::SysColorChangedAll()
{
    SysColorChanged();
    ForEachChild([](Widget& child) { child.SysColorChangedAll(); });
}

WidgetHit WidgetContainer::GetWidgetAtHelper(int x, int y, int flags) const
{
    flags = m_FlagModifier.ApplyTo(flags);
    // Filled in only once the loop, going from the top down, has passed the base modal child, so
    // that child and those above it are not affected.
    FlagModifier belowModal;
    for (auto position = m_Children.rbegin(); position != m_Children.rend(); ++position) {
        Widget& child = **position;
        const int childFlags = belowModal.ApplyTo(child.m_FlagModifier.ApplyTo(flags));
        if ((childFlags & WidgetFlag::kMouse) && child.m_bVisible && !child.m_bDetaching) {
            const bool isInside = child.m_bMouseVisible && child.GetInsetRect().Contains(x, y);
            // Every move of every widget leads here, so the many leaves that lie elsewhere must cost little.
            if (isInside || !child.m_Children.empty()) {
                // Children may reach outside the rectangle, so they are searched even when the
                // point is not inside, and before the widget itself.
                const TPoint local = child.FromContainer({x, y});
                if (const WidgetHit hit = child.GetWidgetAtHelper(local.x, local.y, childFlags); hit.widget)
                    return hit;
                if (isInside && child.IsPointVisible(local.x, local.y))
                    return {&child, local};
            }
        }
        if (IsBaseModal(child))
            belowModal = m_pManager->m_BelowModalModifier;
    }
    return {};
}

bool WidgetContainer::IsBaseModal(const Widget& child) const
{
    return m_pManager && m_pManager->GetBaseModalWidget() == &child;
}

} // namespace Fw
