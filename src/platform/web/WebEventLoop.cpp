/*
 * Takes one queued event per call and passes it to the form it names.
 */
#include "platform/web/WebEventLoop.h"

#include "platform/web/Page.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebPeers.h"

#include <utility>

EventLoop::PumpResult WebEventLoop::PumpOne()
{
    page::Event event;
    if (!page_take_event(&event))
        return PumpResult::Empty;
    if (event.Kind == page::EventKind::Quit)
        return PumpResult::Quit;
    // An event of a form destroyed meanwhile is dropped.
    if (WebFormWindow* form = peers_.Form(event.Form))
        form->Dispatch(event);
    // A dropped event counts as dispatched too, since it left the queue.
    return PumpResult::Dispatched;
}

void WebEventLoop::WaitForMessage()
{
    // Reading clears the flag, so several Wake calls skip just one wait.
    if (std::exchange(woken_, false))
        return;
    page_wait_for_event();
}

void WebEventLoop::PostQuit()
{
    page_post_quit();
}
