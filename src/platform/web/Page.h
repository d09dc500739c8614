#pragma once

#include "ui/platform/Geometry.h"
#include "ui/platform/NativeControl.h"

#include <cstddef>
#include <type_traits>

namespace page {

// The page knows these under the same names: the build generates its constants from this
// enumeration and NativeControlKind.
enum class EventKind {
    Resize, Close, Tab, Click, Quit, Change, Activate, Deactivate, Mnemonic, DialogKey, MenuItem, ShortCut, ContextMenu
};

// What the user or the page did. Resize: Sizes are the page's and the client area's; Tab: A is 1
// backwards; Click: A is the button's id; Change: A is the id of the control the user edited, toggled
// or selected in; Activate: the user turned to the form (its element took the focus, or the page got
// it back); Deactivate: the user turned away from it, and A is the id of its control that had the
// focus then, or 0; Mnemonic: Alt and a letter or digit that the page left alone, A the character
// (lower case) as a code point; DialogKey: Enter (A 0) or Escape (A 1) that no control of the form used;
// MenuItem: A is the id of the menu entry chosen; ShortCut: A is a key with Ctrl or Alt, or a function
// key, as a TShortCut; ContextMenu: A is the id of the control, and a right click gives the point in
// the client area as the first two sizes and 1 as the third, a key none (0). The page writes its
// first seven ints: Kind, Form, A and the four sizes.
struct Event {
    EventKind Kind = EventKind::Quit;
    int Form = 0;
    int A = 0;
    WindowSizes Sizes;
};
static_assert(std::is_same_v<std::underlying_type_t<EventKind>, int> && offsetof(Event, Sizes) == 3 * sizeof(int));

} // namespace page

// The page writes a window's sizes as four ints: the page's width and height, then the client area's.
static_assert(sizeof(ClientSize) == 2 * sizeof(int) && offsetof(WindowSizes, Outer) == 0 &&
              offsetof(WindowSizes, Client) == sizeof(ClientSize));

// The calls into the page: page.js defines each under the same name. Forms and controls are named
// by the page's ids; texts cross as UTF-8 bytes and their length. A call named page_wait_* suspends
// the program until the page resolves it.
extern "C" {

int page_create_form();
void page_destroy_form(int form);
void page_set_caption(int form, const char* utf8, std::size_t length);
// Writes the page's size and the client area's as they are once the form is shown.
void page_show(int form, WindowSizes* shown);
void page_hide(int form);
// The form, shown next, takes the input of the page's other forms until it is hidden.
void page_set_modal(int form);
double page_device_pixel_ratio();

// A control in the form's client element (container 0) or in the panel with the id container.
int page_create_control(int form, int container, NativeControlKind kind);
void page_destroy_control(int control);
// A control's box as CSS properties: bit n of `set` says whether the nth of left, right, width, top,
// bottom and height is set (in CSS pixels) or left to the page. The page applies the boxes set
// meanwhile together when the program next waits.
void page_set_bounds(int control, int set, int left, int right, int width, int top, int bottom, int height);
// Applies the boxes set meanwhile now, for a call the page made into the program while it waits.
void page_apply_boxes();
// A memo's or an edit's text.
void page_set_text(int control, const char* utf8, std::size_t length);
// A label's, a button's, a check box's text or a panel's caption without its marks; the bytes
// [markBegin, markEnd) are the character it underlines.
void page_set_marked_text(int control, const char* utf8, std::size_t length, std::size_t markBegin,
                          std::size_t markEnd);
// The label names the control target (0: none) for the accessibility tree and takes the user there.
void page_set_label_for(int label, int target);
void page_set_checked(int control, bool checked);
void page_set_visible(int control, bool visible);
void page_set_enabled(int control, bool enabled);
bool page_checked(int control);
void page_clear_items(int control);
void page_add_item(int control, const char* utf8, std::size_t length);
// The selected item by its index, -1 for none.
void page_set_item_index(int control, int index);
int page_item_index(int control);
// A control's text in two steps: its length in UTF-8 bytes, then the bytes into a buffer that long.
std::size_t page_encode_text(int control);
void page_copy_encoded(char* buffer);
void page_focus(int control);
bool page_focused(int control);

void page_post_quit();
// Takes the oldest event of the queue into event; false when the queue is empty.
bool page_take_event(page::Event* event);
// Returns once the queue holds an event.
void page_wait_for_event();
// Shows the modal error box and returns once it is dismissed.
void page_wait_for_message_box(const char* title, std::size_t titleLength, const char* text,
                               std::size_t textLength);
// Shows a modal box with the icon named (error, warning, information or question) and buttons
// labelled by the lines of labels, the one at defaultIndex focused; returns the index of the button
// pressed. Escape presses the one at cancelIndex, if that is not -1.
int page_wait_for_question(const char* title, std::size_t titleLength, const char* text, std::size_t textLength,
                           const char* icon, std::size_t iconLength, const char* labels, std::size_t labelsLength,
                           int defaultIndex, int cancelIndex);

// The file dialogs' calls (files.js), linked only into a program that opens one.
// Opens the page's file picker for the file types accept lists (".txt,.log"; empty: any); once the
// user has picked a file, writes its bytes into folder of the program's file system and returns the
// length of its path there, which page_copy_encoded copies next. -1: the user cancelled.
int page_wait_for_file(const char* accept, std::size_t acceptLength, const char* folder, std::size_t folderLength);
// Offers the file at path of the program's file system as a download.
void page_offer_download(const char* path, std::size_t pathLength);
}
