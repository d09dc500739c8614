#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

// Real input through the system's input queue, as from a keyboard and a mouse: it reaches whatever
// window the system routes it to, the foreground window's focus for keys.
void TypeText(const std::wstring& text);
void PressKey(WORD key);
// The key pressed and released while the modifiers (VK_MENU, VK_SHIFT, ...) are held.
void PressChord(std::initializer_list<WORD> modifiers, WORD key);
void ClickAt(POINT screen);
// A click on the window's caption, as to activate it, that leaves no move loop behind; it returns
// once the window's thread has handled the press and the release.
void ClickCaption(HWND window);
// Whether the thread of the window is done with the mouse: nothing holds the capture, and no move,
// size or menu loop runs.
bool MouseReleased(HWND window);
// A point on the window's caption, clear of its buttons.
POINT CaptionPoint(HWND window);
// The centre of the window, in screen coordinates.
POINT CentreOf(HWND window);
