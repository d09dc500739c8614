#pragma once

#include "runtime/Exception.h"
#include "ui/Application.h"

#include <utility>

// Runs what a window-system event does: an Exception goes to the application's report for sender
// and counts as handled; with no application it goes on to the caller.
template <class Handler>
void RunHandled(TObject* sender, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception&) {
        if (!Application)
            throw;
        Application->HandleException(sender);
    }
}
