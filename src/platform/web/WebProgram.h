#pragma once

// What a program on the web platform may ask of it beyond the boundary; the page's own calls
// (Page.h) stay inside the platform.

// Puts the boxes the program set since it last waited on the page now, for a call the page made
// into the program while it waits. Otherwise the page applies them when the program next waits.
void ApplyPageBoxesNow();
