#include "platform/web/WebEventLoop.h"

#include "platform/web/Page.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebPeers.h"

#include <utility>

EventLoop::PumpResult WebEventLoop::PumpOne()
{
    const std::optional<page::Event> event = page::TakeEvent();
    if (!event)
        return PumpResult::Empty;
    if (event->Kind == page::EventKind::Quit)
        return PumpResult::Quit;
    // An event of a form destroyed meanwhile is dropped.
    if (WebFormWindow* form = peers_.Form(event->Form))
        form->Dispatch(*event);
    return PumpResult::Dispatched;
}

void WebEventLoop::WaitForMessage()
{
    if (std::exchange(woken_, false))
        return;
    page::WaitForEvent();
}

void WebEventLoop::PostQuit()
{
    page::PostQuit();
}
