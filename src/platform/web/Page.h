#pragma once

#include "ui/platform/Geometry.h"
#include "ui/platform/NativeControl.h"

#include <optional>
#include <string>
#include <string_view>

// The calls into the page side (page.js). Forms and controls are named by the page's ids; texts
// cross as UTF-8.
namespace page {

enum class EventKind { Resize = 1, Close = 2, Tab = 3, Click = 4, Quit = 5, Change = 6 };

// What the user or the page did. Resize: A × B is the client area; Tab: A is 1 backwards;
// Click: A is the button's id; Change: A is the id of the box the user edited.
struct Event {
    EventKind Kind = EventKind::Quit;
    int Form = 0;
    int A = 0;
    int B = 0;
};

int CreateForm();
void DestroyForm(int form);
void SetCaption(int form, std::string_view utf8);
void Show(int form);
void Hide(int form);
ClientSize FormClientSize(int form);
ClientSize ViewportSize();
float DevicePixelRatio();

int CreateControl(int form, NativeControlKind kind);
void DestroyControl(int control);
void SetBounds(int control, const WholeRect& bounds);
void SetText(int control, std::string_view utf8);
std::string Text(int control);
void Focus(int control);
bool Focused(int control);

void PostQuit();
std::optional<Event> TakeEvent();
// Suspends the program until the queue holds an event.
void WaitForEvent();
// Shows the modal error box and suspends the program until it is dismissed.
void ShowMessageBox(std::string_view title, std::string_view text);

} // namespace page
