#include "ui/Container.h"

#include "ui/AlignLayout.h"
#include "ui/AnchorLayout.h"
#include "ui/Control.h"

#include <algorithm>

TControl* TContainer::ControlAt(float x, float y) const noexcept
{
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it) {
        TControl* child = *it;
        if (!child->BoundsRect().Contains({x, y}))
            continue;
        if (const TContainer* inner = child->AsContainer())
            if (TControl* nested = inner->ControlAt(x - child->Position().X, y - child->Position().Y))
                return nested;
        return child;
    }
    return nullptr;
}

TControl* TContainer::ControlWithPeer(const NativeControl& peer) const noexcept
{
    for (TControl* child : FChildren) {
        if (child->Peer() == &peer)
            return child;
        if (const TContainer* inner = child->AsContainer())
            if (TControl* nested = inner->ControlWithPeer(peer))
                return nested;
    }
    return nullptr;
}

void TContainer::CollectTabStops(std::vector<TControl*>& stops) const
{
    std::vector<TControl*> ordered = FChildren;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : ordered) {
        if (!child->Visible() || !child->Enabled())
            continue;
        if (const TContainer* inner = child->AsContainer())
            inner->CollectTabStops(stops);
        else if (child->Peer() && child->TakesFocus())
            stops.push_back(child);
    }
}

void TContainer::InsertChild(TControl& control, Badge<TControl>)
{
    FChildren.push_back(&control);
    if (control.AsContainer())
        ++FNestedContainers;
    if (control.Align() != TAlignLayout::None)
        ++FDockedChildren;
}

void TContainer::RemoveChild(TControl& control, Badge<TControl>) noexcept
{
    std::erase(FChildren, &control);
    if (control.Align() != TAlignLayout::None)
        --FDockedChildren;
    // Counted again: a panel being destroyed no longer says it is a container when it leaves.
    FNestedContainers = static_cast<int>(
        std::count_if(FChildren.begin(), FChildren.end(), [](const TControl* child) { return child->AsContainer(); }));
}

void TContainer::ChildAlignChanged(TAlignLayout former, TAlignLayout now, Badge<TControl>) noexcept
{
    FDockedChildren += (now != TAlignLayout::None) - (former != TAlignLayout::None);
}

void TContainer::ReleaseChildren() noexcept
{
    while (!FChildren.empty())
        FChildren.back()->SetParent(nullptr);
}

void TContainer::PlaceDocked(TPointF size)
{
    const TControl* self = ContainerControl();
    TRectF free = AlignLayout::Inset({0, 0, size.X, size.Y}, self ? self->Padding() : TBounds{});
    // Edges first, top and bottom across the whole width, then left and right in the height they
    // leave, each group in child order; then the Client ones over what remains.
    const auto dock = [&](auto takesPart) {
        for (TControl* child : FChildren)
            if (child->Visible() && !child->IsLoading() && takesPart(child->Align()))
                child->SetBoundsByLayout(AlignLayout::Dock(child->Align(), child->Margins(), child->BoundsRect(), free),
                                         Badge<TContainer>());
    };
    dock([](TAlignLayout a) { return a == TAlignLayout::Top || a == TAlignLayout::Bottom; });
    dock([](TAlignLayout a) { return a == TAlignLayout::Left || a == TAlignLayout::Right; });
    dock([](TAlignLayout a) { return a == TAlignLayout::Client; });
}

void TContainer::PlaceTree(TPointF size)
{
    if (FDockedChildren != 0)
        PlaceDocked(size);
    // Last child first; no placement depends on a sibling's, so the children are not collected first.
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it) {
        TControl& child = **it;
        if (!child.IsLoading() && child.TakesAnchoredPlace())
            child.SetBoundsByLayout(AnchorLayout::Place(child.Anchors(), child.AnchorRules(),
                                                        child.OriginalParentSize(), child.BoundsRect(), size),
                                    Badge<TContainer>());
    }
    // Then the nested containers' children at their new sizes; a container without nested ones,
    // the common case, pays nothing for them.
    if (FNestedContainers == 0)
        return;
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it) {
        TControl& child = **it;
        if (TContainer* inner = child.AsContainer(); inner && !child.IsLoading())
            inner->PlaceTree({child.Size().Width, child.Size().Height});
    }
}
