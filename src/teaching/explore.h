// Exploring the lesson with the mouse on the call panel: the number being dragged, the
// pointer's place for the hover mark, and how a drag turns the pointer's way into a value.
// A state of its own beside the scene state; no GL, no GLUT.
#ifndef ORVENA_TEACHING_EXPLORE_H
#define ORVENA_TEACHING_EXPLORE_H

#include "teaching/light_calls.h"

// Window pixels from the top left, as GLUT gives them.
struct pointer_place {
    bool inside;  // false once the pointer has left the window
    int x, y;
};
extern pointer_place pointer;

struct number_drag {
    number_id number;  // NO_NUMBER when no drag is under way
    float start_value;
    int start_x, start_y;
    // Taken at the press, so that a resize during the drag does not move the value.
    double pixels_per_step;
};
extern number_drag drag;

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
bool press_number(number_id number, int x, int y, int width, int height);

// The drag's next pointer place; returns true if the value changed.
bool drag_to(int x, int y);

// Ends the drag, if one is under way; the value stays.
void end_drag();

// w from 1 to 0 and back; refused (false) where x, y and z are all within half a step of zero,
// which gives no direction.
bool flip_w();

#endif
