// The mouse's presses, drags and drops.
#include "teaching/events/drag.h"

#include <algorithm>
#include <cmath>

#include "app/orvena.h"
#include "teaching/common/places.h"
#include "teaching/world/world_camera.h"

// The tests rely on the ids' order: once the eye's three are out, any id up to TARGET_Z indexes
// the target and any id up to UP_Z the up vector, and an id past the light and spot direction
// falls through to spot_cutoff.
float* number_value(number_id number)
{
    if (number == EYE_X) {
        return &cam_x;
    }
    if (number == EYE_Y) {
        return &cam_y;
    }
    if (number == EYE_Z) {
        return &cam_z;
    }
    if (number <= TARGET_Z) {
        return &cam_target[number - TARGET_X];
    }
    if (number <= UP_Z) {
        return &cam_up[number - UP_X];
    }
    if (in_light(number)) {
        return &light_pos[number - LIGHT_X];
    }
    if (in_spot_direction(number)) {
        return &spot_direction[number - SPOT_X];
    }
    return &spot_cutoff;
}

namespace {

// Half of DRAG_STEP either side of zero: with a step of 0.1, 0.04 counts as zero and 0.05 does
// not.
bool near_zero(float value) { return std::fabs(value) < DRAG_STEP / 2; }

// Whether the other two of the vector's coordinates lie within half a step of zero.
bool others_near_zero(const float* v, int i)
{
    // The other two indices wrap round: for z (i = 2) they are 0 and 1.
    return near_zero(v[(i + 1) % 3]) && near_zero(v[(i + 2) % 3]);
}

// What the dragged number must not become: gluLookAt's numbers a view it cannot build; a
// direction, the light's or the spot's, (0, 0, 0), which is none.
std::function<bool(float)> refused(number_id number)
{
    // The value is tried in a copy of eye, target and up, so the scene state is not touched. Since
    // the ids run eye, target, up in threes, EYE_X + 4 picks vector 1 (the target), coordinate 1
    // (y).
    if (in_look_at(number)) {
        return [number](float value) {
            glm::vec3 vectors[] = {{cam_x, cam_y, cam_z},
                                   {cam_target[0], cam_target[1], cam_target[2]},
                                   {cam_up[0], cam_up[1], cam_up[2]}};
            vectors[(number - EYE_X) / 3][(number - EYE_X) % 3] = value;
            return fault_of(vectors[0], vectors[1], vectors[2]) != view_fault::none;
        };
    }
    // Only a directional light (w of 0) is refused the origin. The other two coordinates are read
    // when the test is built, which drag_to does on each pointer move.
    if (number >= LIGHT_X && number <= LIGHT_Z && light_pos[3] == 0) {
        const bool others_zero = others_near_zero(light_pos, number - LIGHT_X);
        return [others_zero](float value) { return others_zero && near_zero(value); };
    }
    if (in_spot_direction(number)) {
        const bool others_zero = others_near_zero(spot_direction, number - SPOT_X);
        return [others_zero](float value) { return others_zero && near_zero(value); };
    }
    return [](float) { return false; };
}

}  // namespace

// For example, a row from -5 to 5 with 10 steps a unit has 100 steps; in an 800 x 600 window that
// gives 300 / 100 = 3 pixels a step.
double pixels_per_step(const number_row& row, int width, int height)
{
    const double steps = static_cast<double>(row.high - row.low) * row.steps_a_unit;
    // A window no pixel high still has a rate.
    return std::max(0.5 * std::min(width, height), 1.0) / steps;
}

float dragged_value(float start, int dx, int dy, double pixels_per_step, const number_row& row,
                    const std::function<bool(float)>& refused)
{
    // The range widens to take in the start, so a start value outside the row's range is not
    // pulled in at once.
    const double low = std::min(static_cast<double>(row.low), static_cast<double>(start));
    const double high = std::max(static_cast<double>(row.high), static_cast<double>(start));
    // Held to the range first, so that a pointer far past the window's edge stays finite.
    const double most = (high - low) * row.steps_a_unit + 1;
    // Right raises and, with y down, up raises too: at 3 pixels a step, dx = 6 and dy = -3 give 3
    // steps.
    double steps = std::round((static_cast<double>(dx) - dy) / pixels_per_step);
    steps = std::clamp(steps, -most, most);
    const auto at = [&](double n) {
        return static_cast<float>(std::clamp(start + n / row.steps_a_unit, low, high));
    };
    float value = at(steps);
    if (steps != 0 && refused(value)) {
        // A refused value is passed over by one more step in the drag's own direction.
        value = at(steps + (steps > 0 ? 1 : -1));
    }
    return value;
}

bool press_number(teaching_state& state, const drawn_frame& frame, number_id number, int x, int y)
{
    if (number == LIGHT_W) {
        // w never drags; it only flips.
        return flip_w(frame.snapshot);
    }
    if (number == NO_NUMBER) {
        return false;
    }
    mouse_drag& drag = state.drag;
    // Cleared first, so flags from an earlier drag cannot survive; the start comes from the frame
    // on screen, so the drag begins at the value the user sees.
    drag = {};
    drag.number = number;
    drag.start_value = shown_value(frame.snapshot, number);
    drag.pixels_per_step =
        pixels_per_step(number_rows[number], frame.layout.width, frame.layout.height);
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

void press_light_call(teaching_state& state, const call_grab& grab, int x, int y)
{
    mouse_drag& drag = state.drag;
    drag = {};
    drag.call = true;
    drag.start_x = x;
    drag.start_y = y;
    drag.grab_x = grab.x;
    drag.grab_y = grab.y;
    drag.from_place = grab.place;
}

bool let_go_of_light_call(teaching_state& state, const drawn_frame& frame, int x, int y)
{
    // The drop place is found before end_drag, since it reads the drag's grab offsets. The drag
    // ends whether or not the call lands on a place.
    const int drop = drop_place(frame.layout, state.drag, {true, x, y});
    end_drag(state.drag);
    if (drop == NO_PLACE || places[drop].mode == frame.snapshot.light_mode) {
        return false;
    }
    light_mode = places[drop].mode;
    return true;
}

bool drag_to(teaching_state& state, int x, int y)
{
    const mouse_drag& drag = state.drag;
    if (drag.world) {
        // The turn is always from the view at the press by the whole offset, so coming back to the
        // press point gives the start view back.
        const world_view_state next = turned(drag.start_view, x - drag.start_x, y - drag.start_y);
        const bool changed =
            next.turn != state.world_view.turn || next.tilt != state.world_view.tilt;
        state.world_view = next;
        return changed;
    }
    if (drag.number == NO_NUMBER) {
        return false;
    }
    float* value = number_value(drag.number);
    const float next =
        dragged_value(drag.start_value, x - drag.start_x, y - drag.start_y, drag.pixels_per_step,
                      number_rows[drag.number], refused(drag.number));
    // An unchanged value reports no change, so no frame is asked for.
    if (next == *value) {
        return false;
    }
    *value = next;
    return true;
}

bool zoom_world_view(teaching_state& state, int notches, double aspect)
{
    const world_view_state next = zoomed(state.world_view, notches, aspect);
    const bool changed = next.zoom != state.world_view.zoom;
    state.world_view = next;
    return changed;
}

bool flip_w(const frame_snapshot& frame)
{
    // A point can become a direction only where the light has a direction; a direction can always
    // go back to a point.
    if (!directional(frame) && no_direction(frame.light)) {
        return false;
    }
    light_pos[3] = directional(frame) ? 1.0F : 0.0F;
    return true;
}
