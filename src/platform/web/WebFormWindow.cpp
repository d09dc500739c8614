#include "platform/web/WebFormWindow.h"

#include "platform/web/WebControl.h"
#include "platform/web/WebPeers.h"

#include <algorithm>

WebFormWindow::WebFormWindow(FormWindowEvents& events, WebPeers& peers)
    : events_(events), peers_(peers), id_(page::CreateForm())
{
    peers_.Add(id_, *this);
}

WebFormWindow::~WebFormWindow()
{
    peers_.RemoveForm(id_);
    page::DestroyForm(id_);
}

void WebFormWindow::SetCaption(std::string_view utf8)
{
    page::SetCaption(id_, utf8);
}

void WebFormWindow::SetClientSize(int width, int height)
{
    if (!shown_)
        clientSize_ = {std::max(0, width), std::max(0, height)};
}

ClientSize WebFormWindow::GetClientSize() const
{
    return clientSize_;
}

ClientSize WebFormWindow::GetOuterSize() const
{
    return shown_ ? page::ViewportSize() : clientSize_;
}

void WebFormWindow::Show()
{
    page::Show(id_);
    shown_ = true;
    // The page, not the program, decides the client area; the form learns it as any other resize.
    const ClientSize shownSize = page::FormClientSize(id_);
    if (shownSize == clientSize_)
        return;
    clientSize_ = shownSize;
    events_.WindowResized({.Outer = page::ViewportSize(), .Client = clientSize_});
}

bool WebFormWindow::Visible() const
{
    return shown_;
}

void WebFormWindow::Hide()
{
    page::Hide(id_);
    shown_ = false;
}

float WebFormWindow::Scale() const
{
    return page::DevicePixelRatio();
}

std::unique_ptr<NativeControl> WebFormWindow::CreateControl(NativeControlKind kind)
{
    return std::make_unique<WebControl>(kind, id_, peers_);
}

void WebFormWindow::Dispatch(const page::Event& event)
{
    switch (event.Kind) {
    case page::EventKind::Resize:
        clientSize_ = {event.A, event.B};
        events_.WindowResized({.Outer = page::ViewportSize(), .Client = clientSize_});
        return;
    case page::EventKind::Close:
        events_.CloseRequested();
        return;
    case page::EventKind::Tab:
        events_.TabPressed(event.A != 0);
        return;
    case page::EventKind::Click:
        if (WebControl* control = peers_.Control(event.A))
            events_.ControlClicked(*control);
        return;
    case page::EventKind::Change:
        if (WebControl* control = peers_.Control(event.A))
            events_.ControlChanged(*control);
        return;
    case page::EventKind::Quit:
        return;
    }
}
