// The mouse's presses, drags and drops.
#include "teaching/mouse/drag.h"

#include <algorithm>
#include <cmath>

#include "app/orvena.h"
#include "teaching/common/places.h"
#include "teaching/panels/listing.h"
#include "teaching/window/target.h"
#include "teaching/world/world_camera.h"

namespace {

// Maps a number to the scene variable it edits; LIGHT_X to LIGHT_W index light_pos by their
// distance from LIGHT_X. NO_NUMBER gives nullptr, which press_number and drag_to rule out before
// they dereference it.
float* value_of(number_id number)
{
    switch (number) {
    case EYE_X:
        return &cam_x;
    case EYE_Y:
        return &cam_y;
    case EYE_Z:
        return &cam_z;
    case LIGHT_X:
    case LIGHT_Y:
    case LIGHT_Z:
    case LIGHT_W:
        return &light_pos[number - LIGHT_X];
    case NO_NUMBER:
        break;
    }
    return nullptr;
}

// Every number up to EYE_Z drags within 10, the light's within 5.
float limit_of(number_id number) { return number <= EYE_Z ? EYE_LIMIT : LIGHT_LIMIT; }

// Half a step: within 0.05 of zero.
bool near_zero(float value) { return std::fabs(value) < DRAG_STEP / 2; }

// Whether the light is a direction whose other two coordinates are zero, so that this one
// must not be.
bool last_of_direction(number_id number)
{
    // A point (w not 0) may have all three at zero, so only a direction is guarded.
    if (light_pos[3] != 0 || number < LIGHT_X || number > LIGHT_Z) {
        return false;
    }
    const int i = number - LIGHT_X;
    // Checks the other two coordinates: for LIGHT_Y (i = 1), z and x.
    return near_zero(light_pos[(i + 1) % 3]) && near_zero(light_pos[(i + 2) % 3]);
}

// Whether the dragged coordinate must skip zero: a direction's last one (a direction of
// (0, 0, 0) is none), and the eye's x or z while the other is zero, since on the y axis the eye
// looks along the up vector that gluLookAt is given, or sits on its target, and has no view.
bool must_skip_zero(number_id number)
{
    switch (number) {
    case EYE_X:
        return near_zero(cam_z);
    case EYE_Z:
        return near_zero(cam_x);
    case LIGHT_X:
    case LIGHT_Y:
    case LIGHT_Z:
        return last_of_direction(number);
    case EYE_Y:
    case LIGHT_W:
    case NO_NUMBER:
        break;
    }
    return false;
}

}  // namespace

double pixels_per_step(float limit, int width, int height)
{
    // For limit 5, 100 steps; in an 800 x 600 window, 300 / 100 = 3 pixels per step.
    const double steps = 2 * static_cast<double>(limit) / DRAG_STEP;
    // A window no pixel high still has a rate.
    return std::max(0.5 * std::min(width, height), 1.0) / steps;
}

float dragged_value(float start, int dx, int dy, double pixels_per_step, float limit, bool no_zero)
{
    const double low = std::min(-static_cast<double>(limit), static_cast<double>(start));
    const double high = std::max(static_cast<double>(limit), static_cast<double>(start));
    // Held to the range first, so that a pointer far past the window's edge stays finite.
    const double most = (high - low) / DRAG_STEP + 1;
    // Right and up raise the value: with dx 30, dy -15 and 3 pixels per step, round(45 / 3) = 15
    // steps, so a start of 1.0 gives 2.5.
    double steps = std::round((static_cast<double>(dx) - dy) / pixels_per_step);
    steps = std::clamp(steps, -most, most);
    auto value = static_cast<float>(std::clamp(start + steps / 10, low, high));
    // Skips one step further past zero, the way the pointer went: from 0.3, -3 steps lands on 0.0,
    // so -4 gives -0.1.
    if (no_zero && near_zero(value) && steps != 0) {
        const double further = steps + (steps > 0 ? 1 : -1);
        value = static_cast<float>(std::clamp(start + further / 10, low, high));
    }
    return value;
}

bool press_number(teaching_state& state, number_id number, int x, int y, int width, int height)
{
    if (number == LIGHT_W) {
        return flip_w();
    }
    if (number == NO_NUMBER) {
        return false;
    }
    mouse_drag& drag = state.drag;
    // Cleared first, so that nothing of an earlier world or call drag remains.
    drag = {};
    drag.number = number;
    drag.start_value = *value_of(number);
    drag.pixels_per_step = pixels_per_step(limit_of(number), width, height);
    drag.start_x = x;
    drag.start_y = y;
    return false;
}

void press_world_view(teaching_state& state, int x, int y)
{
    mouse_drag& drag = state.drag;
    drag = {};
    drag.world = true;
    drag.start_view = state.world_view;
    drag.start_x = x;
    drag.start_y = y;
}

void press_light_call(teaching_state& state, const call_panel_layout& calls, int x, int y,
                      int height)
{
    for (const placed_line& line : calls.lines) {
        if (line.marked) {
            mouse_drag& drag = state.drag;
            drag = {};
            drag.call = true;
            drag.start_x = x;
            drag.start_y = y;
            drag.grab_x = x - static_cast<int>(line.x);
            // Where on the line the pointer took hold: GLUT's y counts down from the top, so
            // height - 1 - y turns it into a row from the bottom before the band's y is taken off.
            drag.grab_y = height - 1 - y - line.band.y;
            drag.from_place = line.place;
        }
    }
}

bool let_go_of_light_call(teaching_state& state, const call_panel_layout& calls, int x, int y,
                          int height)
{
    const int drop = drop_at(calls, state.drag, {true, x, y}, height);
    // Ended before the check, so that a drop outside every place, or onto the mode already set,
    // still ends the drag.
    end_drag(state);
    if (drop == NO_PLACE || places[drop].mode == light_mode) {
        return false;
    }
    light_mode = places[drop].mode;
    return true;
}

bool drag_to(teaching_state& state, int x, int y)
{
    const mouse_drag& drag = state.drag;
    if (drag.world) {
        // Turned from the view at the press by the whole way since, not step by step.
        const world_view_state next = turned(drag.start_view, x - drag.start_x, y - drag.start_y);
        const bool changed =
            next.turn != state.world_view.turn || next.tilt != state.world_view.tilt;
        state.world_view = next;
        return changed;
    }
    if (drag.number == NO_NUMBER) {
        return false;
    }
    float* value = value_of(drag.number);
    const float next =
        dragged_value(drag.start_value, x - drag.start_x, y - drag.start_y, drag.pixels_per_step,
                      limit_of(drag.number), must_skip_zero(drag.number));
    // Equal means no change, so no new frame is asked for.
    if (next == *value) {
        return false;
    }
    *value = next;
    return true;
}

void end_drag(teaching_state& state)
{
    // Only the flags are cleared; the start values stay but go unread until the next press resets
    // them.
    state.drag.number = NO_NUMBER;
    state.drag.world = false;
    state.drag.call = false;
}

bool zoom_world_view(teaching_state& state, int notches, double aspect)
{
    const world_view_state next = zoomed(state.world_view, notches, aspect);
    // The view is stored either way; changed is true only if the zoom itself moved.
    const bool changed = next.zoom != state.world_view.zoom;
    state.world_view = next;
    return changed;
}

bool flip_w()
{
    // A point goes to a direction only where it gives one; a direction always goes back to a
    // point.
    if (light_pos[3] != 0 && no_direction()) {
        return false;
    }
    light_pos[3] = light_pos[3] == 0 ? 1.0F : 0.0F;
    return true;
}
