// The mouse's events, each a function of the teaching state, the frame on screen and the event:
// it changes the state (and through a drag the scene state), and says whether the picture
// changes, a value, the view, or what the pointer is over, so that a frame is to be drawn. No GL,
// no GLUT.
#ifndef ORVENA_TEACHING_EVENTS_MOUSE_H
#define ORVENA_TEACHING_EVENTS_MOUSE_H

#include "teaching/common/state.h"
#include "teaching/window/drawn_frame.h"

// The buttons as GLUT numbers them; the wheel, without a callback of its own, presses 3 a notch
// up and 4 a notch down.
enum mouse_button {
    LEFT_BUTTON = 0,
    MIDDLE_BUTTON = 1,
    RIGHT_BUTTON = 2,
    WHEEL_UP = 3,
    WHEEL_DOWN = 4
};

// A button pressed (down) or released at (x, y), window pixels from the top left. The left
// button drags a number of the call panel (w it flips), moves the light's call, or turns the
// world view; the wheel zooms the world view. The right button is the menu's.
bool mouse_button_event(teaching_state& state, const drawn_frame& frame, int button, bool down,
                        int x, int y);

// With a button down, also past the window's edges: the drag follows the pointer.
bool pointer_dragged_event(teaching_state& state, const drawn_frame& frame, int x, int y);

// No button is down, so a drag whose release went elsewhere is over.
bool pointer_moved_event(teaching_state& state, const drawn_frame& frame, int x, int y);

bool pointer_entry_event(teaching_state& state, const drawn_frame& frame, bool inside);

// The menu opens or closes: it takes the pointer, and the release of a button held meanwhile
// never comes.
bool menu_status_event(teaching_state& state, const drawn_frame& frame, bool open);

#endif
