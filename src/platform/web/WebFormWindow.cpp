#include "platform/web/WebFormWindow.h"

#include "platform/web/WebControl.h"
#include "platform/web/WebPeers.h"
#include "runtime/ScopedValue.h"

#include <algorithm>
#include <optional>

WebFormWindow::WebFormWindow(FormWindowEvents& events, WebPeers& peers)
    : events_(events), peers_(peers), id_(page_create_form())
{
    peers_.Add(id_, *this);
}

WebFormWindow::~WebFormWindow()
{
    // A form freed while shown hands the page over as a hidden one does: the form shown before it
    // becomes the active one again.
    if (shown_)
        page_hide(id_);
    peers_.RemoveForm(id_);
    page_destroy_form(id_);
}

void WebFormWindow::SetCaption(std::string_view utf8)
{
    page_set_caption(id_, utf8.data(), utf8.size());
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
    return shown_ ? outerSize_ : clientSize_;
}

void WebFormWindow::Show()
{
    WindowSizes shown;
    page_show(id_, &shown);
    shown_ = true;
    outerSize_ = shown.Outer;
    // The page, not the program, decides the client area; the form learns it as any other resize.
    if (shown.Client == clientSize_)
        return;
    clientSize_ = shown.Client;
    events_.WindowResized(shown);
}

bool WebFormWindow::Visible() const
{
    return shown_;
}

void WebFormWindow::ShowModal()
{
    page_set_modal(id_);
    Show();
}

void WebFormWindow::Hide()
{
    page_hide(id_);
    shown_ = false;
}

float WebFormWindow::Scale() const
{
    return static_cast<float>(page_device_pixel_ratio());
}

std::unique_ptr<NativeControl> WebFormWindow::CreateControl(NativeControlKind kind, NativeControl* container)
{
    return std::make_unique<WebControl>(kind, id_, container ? static_cast<WebControl*>(container)->Id() : 0, peers_);
}

void WebFormWindow::Dispatch(const page::Event& event)
{
    switch (event.Kind) {
    case page::EventKind::Resize:
        outerSize_ = event.Sizes.Outer;
        clientSize_ = event.Sizes.Client;
        events_.WindowResized(event.Sizes);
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
    case page::EventKind::Activate:
        events_.WindowActivated();
        return;
    case page::EventKind::Deactivate: {
        const ScopedValue reported(peers_.ReportedFocus(), std::optional<int>(event.A));
        events_.WindowDeactivated();
        return;
    }
    case page::EventKind::Mnemonic:
        // The page could not wait for the answer: it kept the browser from the letters its labels mark.
        events_.MnemonicPressed(static_cast<char32_t>(event.A));
        return;
    case page::EventKind::DialogKey:
        events_.DialogKeyPressed(event.A != 0 ? DialogKey::Escape : DialogKey::Enter);
        return;
    case page::EventKind::MenuItem:
    case page::EventKind::ShortCut:
    case page::EventKind::ContextMenu:
        // Only a program that creates menus links what handles their events.
        if (DispatchMenuEvent)
            DispatchMenuEvent(events_, peers_, event);
        return;
    case page::EventKind::Quit:
        return;
    }
}
