/*
 * Wraps the script calls on Module.page in functions with C++ types. Forms and controls are passed
 * as the integers the page hands out. Text goes out as a pointer and a byte length and comes back
 * in two steps, while sizes and events are written by the script into int arrays on the caller's
 * stack. Two of the calls, the wait for an event and the message box, are asynchronous and suspend
 * the program until the page's promise resolves; the others return at once.
 */
#include "platform/web/Page.h"

#include <emscripten.h>

#include <cstdint>

namespace {

// clang-format off
EM_JS(int, page_create_form, (), { return Module.page.createForm(); });
EM_JS(void, page_destroy_form, (int form), { Module.page.destroyForm(form); });
// subarray is only a view of the program's memory, and decode copies it into a script string, so
// the bytes need to live no longer than the call. The length is explicit, so a string_view without
// a terminating zero will do.
EM_JS(void, page_set_caption, (int form, const char* utf8, int length), {
    Module.page.setCaption(form, new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + length)));
});
EM_JS(void, page_show, (int form), { Module.page.show(form); });
EM_JS(void, page_hide, (int form), { Module.page.hide(form); });
// The pointer is a byte address while HEAP32 counts in four-byte ints, hence the shift: address
// 1024 is index 256, and the height goes to 257.
EM_JS(void, page_client_size, (int form, int* size), {
    const [width, height] = Module.page.clientSize(form);
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
});
EM_JS(void, page_viewport_size, (int* size), {
    HEAP32[size >> 2] = window.innerWidth;
    HEAP32[(size >> 2) + 1] = window.innerHeight;
});
EM_JS(double, page_device_pixel_ratio, (), { return window.devicePixelRatio; });
EM_JS(int, page_create_control, (int form, int kind), { return Module.page.createControl(form, kind); });
EM_JS(void, page_destroy_control, (int control), { Module.page.destroyControl(control); });
EM_JS(void, page_set_bounds, (int control, int left, int top, int width, int height), {
    Module.page.setBounds(control, left, top, width, height);
});
EM_JS(void, page_set_text, (int control, const char* utf8, int length), {
    Module.page.setText(control, new TextDecoder().decode(HEAPU8.subarray(utf8, utf8 + length)));
});
// A control's text in two steps: its length in UTF-8 bytes, then the bytes into our buffer.
EM_JS(int, page_encode_text, (int control), {
    Module.page.encoded = new TextEncoder().encode(Module.page.text(control));
    return Module.page.encoded.length;
});
// The buffer must hold the length that page_encode_text just returned. Clearing the field lets the
// encoded copy be collected.
EM_JS(void, page_copy_encoded, (char* buffer), {
    HEAPU8.set(Module.page.encoded, buffer);
    Module.page.encoded = null;
});
EM_JS(void, page_focus, (int control), { Module.page.focus(control); });
EM_JS(int, page_focused, (int control), { return Module.page.focused(control) ? 1 : 0; });
EM_JS(void, page_post_quit, (), { Module.page.postQuit(); });
// Returns 0 and leaves fields untouched when nothing is queued. An event without a or b gives 0
// for it, as undefined || 0 is 0.
EM_JS(int, page_take_event, (int* fields), {
    const event = Module.page.take();
    if (!event)
        return 0;
    HEAP32[fields >> 2] = event.kind;
    HEAP32[(fields >> 2) + 1] = event.form;
    HEAP32[(fields >> 2) + 2] = event.a || 0;
    HEAP32[(fields >> 2) + 3] = event.b || 0;
    return 1;
});
EM_ASYNC_JS(void, page_wait_for_event, (), { await Module.page.next(); });
// Both strings are decoded before messageBox is called, so the await holds no view of the
// program's memory.
EM_ASYNC_JS(void, page_message_box, (const char* title, int titleLength, const char* text, int textLength), {
    const decoder = new TextDecoder();
    await Module.page.messageBox(decoder.decode(HEAPU8.subarray(title, title + titleLength)),
                                 decoder.decode(HEAPU8.subarray(text, text + textLength)));
});
// clang-format on

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

namespace page {

int CreateForm()
{
    return page_create_form();
}

void DestroyForm(int form)
{
    page_destroy_form(form);
}

void SetCaption(int form, std::string_view utf8)
{
    page_set_caption(form, utf8.data(), Length(utf8));
}

void Show(int form)
{
    page_show(form);
}

void Hide(int form)
{
    page_hide(form);
}

ClientSize FormClientSize(int form)
{
    int size[2] = {};
    page_client_size(form, size);
    return {size[0], size[1]};
}

ClientSize ViewportSize()
{
    int size[2] = {};
    page_viewport_size(size);
    return {size[0], size[1]};
}

float DevicePixelRatio()
{
    return static_cast<float>(page_device_pixel_ratio());
}

int CreateControl(int form, NativeControlKind kind)
{
    return page_create_control(form, static_cast<int>(kind));
}

void DestroyControl(int control)
{
    page_destroy_control(control);
}

void SetBounds(int control, const WholeRect& bounds)
{
    page_set_bounds(control, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void SetText(int control, std::string_view utf8)
{
    page_set_text(control, utf8.data(), Length(utf8));
}

std::string Text(int control)
{
    // The encoded text waits in a single slot of the page, so no other page_encode_text may come
    // between these two calls. The string must have its full size before the copy, which writes
    // straight into it. An empty text still makes the second call, which frees the slot.
    std::string text(static_cast<std::size_t>(page_encode_text(control)), '\0');
    page_copy_encoded(text.data());
    return text;
}

void Focus(int control)
{
    page_focus(control);
}

bool Focused(int control)
{
    return page_focused(control) != 0;
}

void PostQuit()
{
    page_post_quit();
}

std::optional<Event> TakeEvent()
{
    int fields[4] = {};
    if (page_take_event(fields) == 0)
        return std::nullopt;
    // The cast accepts any int, so the page's kind numbers have to be those of EventKind.
    return Event{static_cast<EventKind>(fields[0]), fields[1], fields[2], fields[3]};
}

// Brings back no event itself; TakeEvent fetches it afterwards.
void WaitForEvent()
{
    page_wait_for_event();
}

void ShowMessageBox(std::string_view title, std::string_view text)
{
    page_message_box(title.data(), Length(title), text.data(), Length(text));
}

} // namespace page
