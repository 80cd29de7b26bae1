// The mouse's presses, drags and drops.
#include "teaching/events/drag.h"

#include <algorithm>
#include <cmath>

#include "app/orvena.h"
#include "teaching/common/places.h"
#include "teaching/world/world_camera.h"

namespace {

// The scene state's number, which a drag writes.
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

// The number as the frame shows it.
float shown_value(const frame_snapshot& frame, number_id number)
{
    if (number >= EYE_X && number <= EYE_Z) {
        return frame.eye[number - EYE_X];
    }
    return frame.light[number - LIGHT_X];
}

float limit_of(number_id number) { return number <= EYE_Z ? EYE_LIMIT : LIGHT_LIMIT; }

bool near_zero(float value) { return std::fabs(value) < DRAG_STEP / 2; }

// What the dragged number must not become: an eye with no view from gluLookAt, or, for a
// direction, (0, 0, 0), which is none.
std::function<bool(float)> refused(number_id number)
{
    if (number >= EYE_X && number <= EYE_Z) {
        return [number](float value) {
            glm::vec3 eye(cam_x, cam_y, cam_z);
            eye[number - EYE_X] = value;
            return fault_of(eye, glm::vec3(cam_target[0], cam_target[1], cam_target[2]),
                            glm::vec3(cam_up[0], cam_up[1], cam_up[2])) != view_fault::none;
        };
    }
    if (number >= LIGHT_X && number <= LIGHT_Z && light_pos[3] == 0) {
        const int i = number - LIGHT_X;
        const bool others_zero =
            near_zero(light_pos[(i + 1) % 3]) && near_zero(light_pos[(i + 2) % 3]);
        return [others_zero](float value) { return others_zero && near_zero(value); };
    }
    return [](float) { return false; };
}

}  // namespace

double pixels_per_step(float limit, int width, int height)
{
    const double steps = 2 * static_cast<double>(limit) / DRAG_STEP;
    // A window no pixel high still has a rate.
    return std::max(0.5 * std::min(width, height), 1.0) / steps;
}

float dragged_value(float start, int dx, int dy, double pixels_per_step, float limit,
                    const std::function<bool(float)>& refused)
{
    const double low = std::min(-static_cast<double>(limit), static_cast<double>(start));
    const double high = std::max(static_cast<double>(limit), static_cast<double>(start));
    // Held to the range first, so that a pointer far past the window's edge stays finite.
    const double most = (high - low) * STEPS_A_UNIT + 1;
    double steps = std::round((static_cast<double>(dx) - dy) / pixels_per_step);
    steps = std::clamp(steps, -most, most);
    const auto at = [&](double n) {
        return static_cast<float>(std::clamp(start + n / STEPS_A_UNIT, low, high));
    };
    float value = at(steps);
    if (steps != 0 && refused(value)) {
        value = at(steps + (steps > 0 ? 1 : -1));
    }
    return value;
}

bool press_number(teaching_state& state, const drawn_frame& frame, number_id number, int x, int y)
{
    if (number == LIGHT_W) {
        return flip_w(frame.snapshot);
    }
    if (number == NO_NUMBER) {
        return false;
    }
    mouse_drag& drag = state.drag;
    drag = {};
    drag.number = number;
    drag.start_value = shown_value(frame.snapshot, number);
    drag.pixels_per_step =
        pixels_per_step(limit_of(number), frame.layout.width, frame.layout.height);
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
                      limit_of(drag.number), refused(drag.number));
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
    if (!directional(frame) && no_direction(frame.light)) {
        return false;
    }
    light_pos[3] = directional(frame) ? 1.0F : 0.0F;
    return true;
}
