#include "platform/web/WebControl.h"

#include "platform/web/Page.h"
#include "platform/web/WebPeers.h"

WebControl::WebControl(NativeControlKind kind, int form, WebPeers& peers)
    : peers_(peers), id_(page::CreateControl(form, kind))
{
    peers_.Add(id_, *this);
}

WebControl::~WebControl()
{
    peers_.RemoveControl(id_);
    page::DestroyControl(id_);
}

void WebControl::SetBounds(const TRectF& bounds)
{
    // CSS pixels are our logical units; like Qt, the page places in whole ones.
    page::SetBounds(id_, RoundToWholeUnits(bounds));
}

void WebControl::SetText(std::string_view utf8)
{
    page::SetText(id_, utf8);
}

std::string WebControl::Text() const
{
    return page::Text(id_);
}

void WebControl::SetFocus()
{
    page::Focus(id_);
}

bool WebControl::Focused() const
{
    return page::Focused(id_);
}
