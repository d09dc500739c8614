#include "platform/web/WebDialogService.h"

#include "platform/web/Page.h"

void WebDialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon /*icon*/,
                                      NativeFormWindow* /*owner*/)
{
    // One page, one window: the box is modal to the whole page whoever owns it.
    page_wait_for_message_box(title.data(), title.size(), text.data(), text.size());
}
