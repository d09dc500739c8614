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
    // The layout pass after a resize finds every anchored distance unchanged and sets no style.
    const WebFormWindow* form = peers_.Form(form_);
    const PageBox box = ToPageBox(bounds, anchors_, form ? form->GetClientSize() : ClientSize{});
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
