// The mouse's arithmetic: what a press starts, how a drag turns the pointer's way into a value
// or a view, and where the light's call goes when it is let go. Changes the teaching state and
// the scene state; no GL, no GLUT.
#ifndef ORVENA_TEACHING_EVENTS_DRAG_H
#define ORVENA_TEACHING_EVENTS_DRAG_H

#include <functional>

#include "teaching/common/state.h"
#include "teaching/window/drawn_frame.h"
#include "teaching/window/target.h"

// The scene state's number, which a drag writes.
float* number_value(number_id number);

// Pixels of the pointer's way for one step of the number, so that a value crosses its whole
// range in half of the window's smaller side.
double pixels_per_step(const number_row& row, int width, int height);

// The value after the pointer has come (dx, dy) from where the drag began, y down as GLUT has
// it: up and right raise it. The steps are counted from the start value, so that coming back
// gives it back exactly, and the result is held within the number's range, or within the start
// value where that lies further out. A value that refused turns down is skipped, one step
// further: a direction needs at least one coordinate, and gluLookAt a view.
float dragged_value(float start, int dx, int dy, double pixels_per_step, const number_row& row,
                    const std::function<bool(float)>& refused);

// A left press on the number at (x, y) of the frame on screen: w flips between a point and a
// direction, the others start a drag from the value the frame shows. Returns true if a value
// changed.
bool press_number(teaching_state& state, const drawn_frame& frame, number_id number, int x, int y);

// A left press on the world view at (x, y) starts turning it.
void press_world_view(teaching_state& state, int x, int y);

// A left press at (x, y) on the marked line, which the pointer takes where it grabs it.
void press_light_call(teaching_state& state, const call_grab& grab, int x, int y);

// The light's call let go at (x, y) over the frame on screen: the light takes the mode of the
// place it goes to, as the L key would set it, and the drag ends. Returns true if the mode
// changed.
bool let_go_of_light_call(teaching_state& state, const drawn_frame& frame, int x, int y);

// The drag's next pointer place; returns true if the value or the view changed.
bool drag_to(teaching_state& state, int x, int y);

// Notches of the wheel over a world view of this aspect, in where positive; true if the view
// changed.
bool zoom_world_view(teaching_state& state, int notches, double aspect);

// w from 1 to 0 and back, for the light the frame shows; refused (false) where it has no
// direction.
bool flip_w(const frame_snapshot& frame);

#endif
