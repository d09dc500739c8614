#pragma once

#include "ui/Container.h"

// A client area with no window and no form: it holds controls and places them by the library's own
// pass when it is resized, so that a tool laying out a description without showing it places the
// controls as the running form does.
class TLayoutArea final : public TContainer {
public:
    explicit TLayoutArea(TPointF size) noexcept : FSize(size) {}
    ~TLayoutArea() { ReleaseChildren(); }

    // Places the children by their anchors for the new size, and each nested container's children
    // at that container's new size.
    void Resize(TPointF size)
    {
        FSize = size;
        PlaceTree(size);
    }

    TPointF ClientAreaSize() const noexcept override { return FSize; }
    TForm* ContainingForm() const noexcept override { return nullptr; }
    TControl* ContainerControl() noexcept override { return nullptr; }
    NativeFormWindow* PeerWindow() const noexcept override { return nullptr; }
    NativeControl* PeerForChildren() const noexcept override { return nullptr; }
    // Only a resize places the children: a control moved by code stays where it is put.
    void RequestLayout(Badge<TControl>) override {}
    // No form, so no focus to forget.
    void ForgetControl(const TControl&, Badge<TControl>) noexcept override {}

private:
    TPointF FSize;
};
