// Exploring the lesson with the mouse: the pointer's place, the drag under way (a number of the
// call panel, or the world view turned), and how a drag turns the pointer's way into a value.
// A state of its own beside the scene state; no GL, no GLUT.
#ifndef ORVENA_TEACHING_EXPLORE_H
#define ORVENA_TEACHING_EXPLORE_H

#include "teaching/number_id.h"
#include "teaching/world_camera.h"

// Window pixels from the top left, as GLUT gives them.
struct pointer_place {
    bool inside;  // false once the pointer has left the window
    int x, y;
};
extern pointer_place pointer;

// Both kinds of drag follow the pointer's way from the press, so that coming back to where it
// began gives back exactly what was there.
struct mouse_drag {
    number_id number = NO_NUMBER;  // the number being dragged; NO_NUMBER when none is
    bool world = false;            // the world view being turned
    bool call = false;             // the light's call being moved to another place
    // Where the pointer took the light's call: right of where its text starts, above its band's
    // foot, in pixels.
    int grab_x = 0;
    int grab_y = 0;
    float start_value = 0;
    // Taken at the press, so that a resize during the drag does not move the value.
    double pixels_per_step = 1;
    world_view_state start_view = WORLD_VIEW_START;
    int start_x = 0;
    int start_y = 0;
};
extern mouse_drag drag;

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

// A left press on the world view at (x, y) starts turning it.
void press_world_view(int x, int y);

// A left press on the light's call, grab_x pixels right of where its text starts and grab_y above
// its band's foot, starts moving it.
void press_light_call(int grab_x, int grab_y);

// The light's call let go on a place: the light takes that place's mode, as the L key would set
// it. Returns true if the mode changed.
bool drop_light_call(int place);

// The drag's next pointer place; returns true if the value or the view changed.
bool drag_to(int x, int y);

// Ends the drag, if one is under way; the value and the view stay.
void end_drag();

// Notches of the wheel over the world view, in where positive; true if the view changed.
bool zoom_world_view(int notches);

// w from 1 to 0 and back; refused (false) where x, y and z are all within half a step of zero,
// which gives no direction.
bool flip_w();

#endif
