/*
 * Rethrows one kept exception per call, removing it first because the throw ends the function.
 */
#include "ui/platform/CallbackGuard.h"

void CallbackGuard::RethrowOldest()
{
    if (pending_.empty())
        return;
    std::exception_ptr oldest = pending_.front();
    pending_.pop_front();
    std::rethrow_exception(oldest);
}
