/*
 * Rethrows one kept exception per call, dequeued before the throw leaves.
 */
#include "platform/win32/ExceptionKeeper.h"

void ExceptionKeeper::RethrowOldest()
{
    if (kept_.empty())
        return;
    std::exception_ptr oldest = kept_.front();
    kept_.pop_front();
    std::rethrow_exception(oldest);
}
