// The window's place and size on the desktop: F3 widens a plain window for the world view and
// gives it back, F11 fills the screen for the lecture room and gives it back, and coming back
// from either, or from the window manager's maximise, the window takes the place and size it had.
#ifndef ORVENA_TEACHING_DESKTOP_WINDOW_PLACE_H
#define ORVENA_TEACHING_DESKTOP_WINDOW_PLACE_H

#include "teaching/common/state.h"

// After F3: widens the window, or gives it back, where it is plain. Takes effect when GLUT next
// handles its events.
void follow_world_view(teaching_state& state);

// After F11: fills the screen, or gives the window back its place and size, by the window
// manager where one runs that fills the screen and by hand where none does, decided each time:
// a window manager may come up after the program, as in a session that starts both at once, or
// replace another while it runs.
void follow_full_screen(window_state& window);

// After a reshape: notes the size. Returns whether the window manager is bringing the window
// back from full screen or maximised, which it does in steps: follow_settled_size follows once
// no reshape has come for SETTLE_MS.
bool follow_window_size(window_state& window, int width, int height);

constexpr int SETTLE_MS = 250;

// Asks for the plain window again where the window manager brought it back with a size of its
// own.
void follow_settled_size(window_state& window);

#endif
