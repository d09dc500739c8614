#include "platform/web/WebControl.h"

#include "platform/web/Page.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebPeers.h"

WebControl::WebControl(NativeControlKind kind, int form, WebPeers& peers)
    : peers_(peers), form_(form), id_(page_create_control(form, kind))
{
    peers_.Add(id_, *this);
}

WebControl::~WebControl()
{
    peers_.RemoveControl(id_);
    page_destroy_control(id_);
}

void WebControl::SetBounds(const TRectF& bounds)
{
    // CSS pixels are our logical units; like Qt, the page places in whole ones.
    const WholeRect whole = RoundToWholeUnits(bounds);
    // An anchored edge is a distance to that edge of the client area, so the page's own layout
    // follows a resize the way the anchor layout does, and the layout pass after it finds every
    // distance unchanged and sets no style.
    const WebFormWindow* form = peers_.Form(form_);
    const ClientSize client = form ? form->GetClientSize() : ClientSize{};
    PageBox box;
    const auto axis = [&box](int first, bool nearAnchored, bool farAnchored, int near, int extent, int clientExtent) {
        const int far = clientExtent - near - extent;
        const int values[3] = {near, far, extent};
        const bool set[3] = {nearAnchored || !farAnchored, farAnchored, !(nearAnchored && farAnchored)};
        for (int i = 0; i < 3; ++i) {
            if (set[i]) {
                box.Set |= 1 << (first + i);
                box.Values[first + i] = values[i];
            }
        }
    };
    axis(0, anchors_.Contains(akLeft), anchors_.Contains(akRight), whole.Left, whole.Width, client.Width);
    axis(3, anchors_.Contains(akTop), anchors_.Contains(akBottom), whole.Top, whole.Height, client.Height);
    if (box_ == box)
        return;
    box_ = box;
    page_set_bounds(id_, box.Set, box.Values[0], box.Values[1], box.Values[2], box.Values[3], box.Values[4],
                    box.Values[5]);
}

void WebControl::SetText(std::string_view utf8)
{
    page_set_text(id_, utf8.data(), utf8.size());
}

std::string WebControl::Text() const
{
    std::string text(page_encode_text(id_), '\0');
    page_copy_encoded(text.data());
    return text;
}

void WebControl::SetFocus()
{
    page_focus(id_);
}

bool WebControl::Focused() const
{
    if (const std::optional<int>& reported = peers_.ReportedFocus())
        return *reported == id_;
    return page_focused(id_);
}
