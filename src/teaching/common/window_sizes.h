// The window's place and size through F3, F11 and the window manager's maximise, worked out
// without GLUT: what the program asks of the window after each, so that any order of them gives
// the window back the place and size it had. The desktop's part (desktop/window_place.cpp) asks.
#ifndef ORVENA_TEACHING_COMMON_WINDOW_SIZES_H
#define ORVENA_TEACHING_COMMON_WINDOW_SIZES_H

#include "teaching/common/state.h"

// The window widened to twice its width for the world view, as far as a screen screen_width
// wide allows with frame_sides pixels of a frame beside it, moved left where it would leave the
// screen; as it was where there is no room to widen it.
window_box widened_box(const window_box& unwidened, int screen_width, int frame_sides);

// F3 shows or hides the world view: the plain window is widened, or given back the size it had
// before it was widened (and its place, unless it was moved meanwhile). now is the window as it
// is, where it is plain. Returns whether the plain window is to be asked for now.
bool world_view_shown(window_state& window, bool shown, bool plain_now, const window_box& now,
                      int screen_width, int frame_sides);

// F11 fills the screen, with the plain window now as it is, where it is plain, to come back to.
void full_screen_asked(window_state& window, bool plain_now, const window_box& now);

// A reshape to width x height, with the window filling the screen or maximised or not, and now
// as it is: a size asked for has come, or is on its way; a plain window's size that nobody here
// asked for is the user's, and ends a widening (the world view stays, sharing the window).
// Returns whether the window is coming back out of full screen or maximised: the window manager
// gives back the size it kept in steps (mutter first without the frame's title bar), and the
// window is looked at again (window_settled) once the last of them has come.
bool window_reshaped(window_state& window, int width, int height, bool filled,
                     const window_box& now);

// No reshape has come for a while since the one that returned true: returns whether the plain
// window is to be asked for, the window manager having given back a size that F3 may have
// changed meanwhile.
bool window_settled(window_state& window);

// The width of the eye's view where a window of this size is the widening of a smaller one; 0
// otherwise.
int widened_eye_width(const window_state& window, int width, int height);

#endif
