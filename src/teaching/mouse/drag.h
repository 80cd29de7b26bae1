// The mouse's arithmetic: what a press starts, how a drag turns the pointer's way into a value
// or a view, and where the light's call goes when it is let go. Changes the teaching state and
// the scene state; no GL, no GLUT.
#ifndef ORVENA_TEACHING_MOUSE_DRAG_H
#define ORVENA_TEACHING_MOUSE_DRAG_H

#include "teaching/common/state.h"
#include "teaching/panels/panel_layout.h"

constexpr double DRAG_STEP = 0.1;
constexpr float EYE_LIMIT = 10;
constexpr float LIGHT_LIMIT = 5;

// Pixels of the pointer's way for one step, so that a value crosses its whole range, from
// -limit to limit, in half of the window's smaller side.
double pixels_per_step(float limit, int width, int height);

// The value after the pointer has come (dx, dy) from where the drag began, y down as GLUT has
// it: up and right raise it. The steps are counted from the start value, so that coming back
// gives it back exactly, and the result is held within [-limit, limit], or within the start
// value where that lies further out. With no_zero the value skips the step that would leave it
// within half a step of zero: a direction needs at least one coordinate, and the eye must stay
// off the y axis.
float dragged_value(float start, int dx, int dy, double pixels_per_step, float limit, bool no_zero);

// A left press on the number at (x, y) in a window of width x height: w flips between a point
// and a direction, the others start a drag. Returns true if a value changed.
bool press_number(teaching_state& state, number_id number, int x, int y, int width, int height);

// A left press on the world view at (x, y) starts turning it.
void press_world_view(teaching_state& state, int x, int y);

// A left press at (x, y) on the marked line of the call panel as it is on screen, in a window
// height pixels high, takes the light's call where the pointer holds it.
void press_light_call(teaching_state& state, const call_panel_layout& calls, int x, int y,
                      int height);

// The light's call let go at (x, y) over the call panel on screen: the light takes the mode of
// the place it goes to, as the L key would set it, and the drag ends. Returns true if the mode
// changed.
bool let_go_of_light_call(teaching_state& state, const call_panel_layout& calls, int x, int y,
                          int height);

// The drag's next pointer place; returns true if the value or the view changed.
bool drag_to(teaching_state& state, int x, int y);

// Ends the drag, if one is under way; the value and the view stay.
void end_drag(teaching_state& state);

// Notches of the wheel over a world view of this aspect, in where positive; true if the view
// changed.
bool zoom_world_view(teaching_state& state, int notches, double aspect);

// w from 1 to 0 and back; refused (false) where x, y and z are all within half a step of zero,
// which gives no direction.
bool flip_w();

#endif
