/*
 * Carries out a control's operations on its page element, which it names by the id the page
 * returned on creation. It registers itself under that id, so that children can look up their
 * panel and its size. Most calls pass straight through; bounds, marked text and focus also depend
 * on state kept on the program's side.
 */
#include "platform/web/WebControl.h"

#include "platform/web/Page.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebPeers.h"
#include "ui/platform/Mnemonic.h"

WebControl::WebControl(NativeControlKind kind, int form, int container, WebPeers& peers)
    : peers_(peers), kind_(kind), form_(form), container_(container), id_(page_create_control(form, container, kind))
{
    peers_.Add(id_, *this);
}

WebControl::~WebControl()
{
    // The registry entry goes first, so the id can't lead to this object once the element is gone.
    peers_.RemoveControl(id_);
    page_destroy_control(id_);
}

void WebControl::SetBounds(const TRectF& bounds)
{
    // The layout pass after a resize finds every anchored distance unchanged and sets no style. The
    // pass places a panel before its children, so its size here is the one the page gives it.
    ClientSize parent;
    if (container_ == 0) {
        if (const WebFormWindow* form = peers_.Form(form_))
            parent = form->GetClientSize();
    } else if (const WebControl* panel = peers_.Control(container_)) {
        parent = panel->Size();
    }
    const WholeRect whole = RoundToWholeUnits(bounds);
    // Stored before the early return, because the size can change while the box doesn't. Anchored
    // left and right at 10, a panel grows from 180 to 280 when its parent goes from 200 to 300,
    // yet its box stays the same and its children need the new width.
    size_ = {whole.Width, whole.Height};
    const PageBox box = ToPageBox(bounds, anchors_, parent);
    if (box_ == box)
        return;
    box_ = box;
    page_set_bounds(id_, box.Set, box.Values[0], box.Values[1], box.Values[2], box.Values[3], box.Values[4],
                    box.Values[5]);
}

void WebControl::SetText(std::string_view utf8)
{
    if (!MarksMnemonic()) {
        page_set_text(id_, utf8.data(), utf8.size());
        return;
    }
    // The page receives only the plain text, so Text() returns this copy to keep the marks.
    markedText_ = utf8;
    const Mnemonic::MarkedText shown = Mnemonic::Read(utf8);
    page_set_marked_text(id_, shown.Plain.data(), shown.Plain.size(), shown.MarkBegin, shown.MarkEnd);
}

std::string WebControl::Text() const
{
    if (MarksMnemonic())
        return markedText_;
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
    // A reported focus takes precedence; the page is asked only when there is none.
    if (const std::optional<int>& reported = peers_.ReportedFocus())
        return *reported == id_;
    return page_focused(id_);
}

void WebControl::SetVisible(bool visible)
{
    page_set_visible(id_, visible);
}

void WebControl::SetEnabled(bool enabled)
{
    page_set_enabled(id_, enabled);
}

void WebControl::SetChecked(bool checked)
{
    page_set_checked(id_, checked);
}

bool WebControl::Checked() const
{
    return page_checked(id_);
}

void WebControl::SetItems(std::span<const std::string> items)
{
    // Clearing first makes the call replace the list; an empty span leaves it empty.
    page_clear_items(id_);
    for (const std::string& item : items)
        page_add_item(id_, item.data(), item.size());
}

void WebControl::SetItemIndex(int index)
{
    page_set_item_index(id_, index);
}

int WebControl::ItemIndex() const
{
    return page_item_index(id_);
}

void WebControl::SetLabelFor(NativeControl* target)
{
    // The cast relies on the target being a WebControl too.
    page_set_label_for(id_, target ? static_cast<WebControl*>(target)->Id() : 0);
}
