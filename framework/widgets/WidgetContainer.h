// A node of the widget tree: a rectangle with children in drawing order, and the walks that update, draw and hit-test
// them. A container does not own its children. Main thread only, like the whole tree.
#pragma once

#include "framework/base/TRect.h"
#include "framework/widgets/WidgetFlags.h"

#include <list>
#include <utility>

namespace Fw {

class Graphics;
class Widget;
class WidgetManager;

struct WidgetHit {
    Widget* widget = nullptr;
    TPoint local; // the point in the widget's coordinates
};

class WidgetContainer {
public:
    using WidgetList = std::list<Widget*>;

    WidgetContainer() = default;
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;
    virtual ~WidgetContainer();

    // Null while the node is not in a manager's tree.
    WidgetManager* GetManager() const { return m_pManager; }
    WidgetContainer* GetContainer() const { return m_pContainer; }
    // By ascending z-order: the first is drawn first.
    const WidgetList& GetChildren() const { return m_Children; }
    int GetUpdateCount() const { return m_iUpdateCount; }
    bool IsDirty() const { return m_bDirty; }

    TRect GetRect() const;
    TPoint GetAbsPos() const;
    bool Intersects(const WidgetContainer& other) const;
    // A point of the container, or of the logical screen, in this node's coordinates.
    TPoint FromContainer(TPoint point) const;
    TPoint FromScreen(TPoint point) const;

    // Children may come, go and change places during any walk. Adding a child twice does nothing, and neither does
    // removing or moving a widget that is no child. A widget that is in another container leaves that one.
    void AddWidget(Widget& widget);
    void RemoveWidget(Widget& widget);
    void RemoveAllWidgets(bool doDelete = false, bool recursive = false);
    bool HasWidget(const Widget& widget) const;

    // These move a child among those of its own z-order.
    void BringToFront(Widget& widget);
    void BringToBack(Widget& widget);
    void PutBehind(Widget& widget, const Widget& reference);
    void PutInfront(Widget& widget, const Widget& reference);
    // Whether `a` comes before `b` in drawing order.
    bool IsBelow(const Widget* a, const Widget* b) const;

    // The manager's direct children are the units of redrawing. MarkDirty redraws the one that this node is in and
    // whatever overlaps it from above; MarkDirtyFull also what shows from below.
    virtual void MarkDirty();
    void MarkDirtyFull();
    void MarkAllDirty();

    virtual void AddedToManager(WidgetManager& manager);
    virtual void RemovedFromManager(WidgetManager& manager);
    virtual void Update();
    virtual void UpdateF(float /*fraction*/) {}
    virtual void Draw(Graphics&) {}
    virtual void SysColorChanged() {}

    void UpdateAll(ModalFlags& flags);
    void UpdateFAll(ModalFlags& flags, float fraction);
    void DrawAll(ModalFlags& flags, Graphics& g);
    void SysColorChangedAll();
    // The topmost descendant at a point in this node's coordinates. It may be disabled.
    WidgetHit GetWidgetAtHelper(int x, int y, int flags) const;

    // Relative to the container. Change these through Widget::Resize and Widget::Move.
    float m_fX = 0;
    float m_fY = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    // Shifts the rectangle that the mouse hits.
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;

    bool m_bTranslucent = false; // what lies below shows through, and is redrawn with this node
    bool m_bClip = true;
    FlagModifier m_FlagModifier;
    int m_iPriority = 0; // deferred overlays of a lower priority are drawn before this node
    int m_iZOrder = 0;   // read when the widget is added or moved

private:
    friend class Widget;
    friend class WidgetManager;

    // Where a running walk stands. Walks nest, as when an update waits for a dialog.
    struct Walk {
        explicit Walk(WidgetContainer& walked)
            : container(walked)
            , outer(std::exchange(walked.m_pWalk, this))
            , position(walked.m_Children.begin())
        {
        }
        ~Walk() { container.m_pWalk = outer; }

        WidgetContainer& container;
        Walk* outer;
        WidgetList::iterator position;
        bool hasMovedOn = false; // Unlink took away the child at which it stood
    };

    // For visits that run the widgets' hooks, and so may change the list.
    template <class Visit>
    void ForEachChild(Visit visit)
    {
        for (Walk walk(*this); walk.position != m_Children.end();) {
            walk.hasMovedOn = false;
            visit(**walk.position);
            if (!walk.hasMovedOn)
                ++walk.position;
        }
    }

    WidgetList::iterator Find(const WidgetContainer& child);
    bool Unlink(const Widget& widget);
    void InsertByZOrder(WidgetList::iterator hint, Widget& widget);
    template <class Hint>
    void Reorder(Widget& widget, Hint hint);
    const Widget* FirstDrawnOf(const Widget* a, const Widget* b) const;

    void MarkDirtyChild(WidgetContainer& child);
    void MarkDirtyFullChild(WidgetContainer& child);
    void MarkOverlapsBelow(const WidgetContainer& child);
    void MarkOverlapsAbove(const WidgetContainer& child);

    bool IsBaseModal(const Widget& child) const;
    void ClipToScaledRect(Graphics& g) const;

    WidgetList m_Children;
    WidgetManager* m_pManager = nullptr;
    WidgetContainer* m_pContainer = nullptr;
    Walk* m_pWalk = nullptr;
    int m_iLastManagerUpdateCount = 0;
    int m_iUpdateCount = 0;
    bool m_bDirty = false;
    bool m_bDetaching = false; // its last callbacks must not give it the pointer or the focus again
};

} // namespace Fw
