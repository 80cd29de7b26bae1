// The frame's snapshot, and gluLookAt's matrix worked out as GLU works it out.
#include "teaching/common/frame_snapshot.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/common/places.h"

namespace {

// GLU's own steps, in floats: a vector of length zero is left as it is.
bool normalise(glm::vec3& v)
{
    // The length is summed and rooted in float, as in GLU. A zero length returns false and leaves
    // v as it was. A zero forward therefore stays zero, and the cross products built from it are
    // zero too.
    const auto length = static_cast<float>(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    if (length == 0.0F) {
        return false;
    }
    v /= length;
    return true;
}

glm::vec3 cross(const glm::vec3& a, const glm::vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The forward, side and up rows of gluLookAt's rotation, and whether forward and side could be
// normalised.
struct look_rows {
    glm::vec3 forward, side, up;
    bool has_forward, has_side;
};

// GLU takes the doubles it is given and subtracts in double before it stores floats.
look_rows rows_of(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up)
{
    look_rows rows{};
    // The eye and target are widened to double, subtracted, then narrowed to float. For eye (0, 0,
    // 5) and target at the origin, forward is (0, 0, -5), which normalises to (0, 0, -1).
    rows.forward = glm::vec3(glm::dvec3(target) - glm::dvec3(eye));
    rows.has_forward = normalise(rows.forward);
    // Continuing the example with up (0, 1, 0): forward × up gives side (1, 0, 0), and side ×
    // forward gives up (0, 1, 0).
    rows.side = cross(rows.forward, up);
    rows.has_side = normalise(rows.side);
    // Up is never normalised. It has unit length only when side and forward were both normalised
    // and are perpendicular.
    rows.up = cross(rows.side, rows.forward);
    return rows;
}

}  // namespace

glm::dmat4 glu_look_at(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up)
{
    const look_rows rows = rows_of(eye, target, up);
    glm::dmat4 rotation(1);
    // GLM indexes column first, so rotation[i][j] is row j of column i. The loop therefore writes
    // side, up and -forward as rows 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        rotation[i][0] = rows.side[i];
        rotation[i][1] = rows.up[i];
        rotation[i][2] = -rows.forward[i];
    }
    // glm::translate multiplies on the right, so the eye is moved to the origin before the
    // rotation. With eye (0, 0, 5), the world origin lands at (0, 0, -5).
    return glm::translate(rotation, -glm::dvec3(eye));
}

view_fault fault_of(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up)
{
    const look_rows rows = rows_of(eye, target, up);
    // When forward is zero, side is zero as well, so along_up would also hold. Testing on_target
    // first reports the real cause.
    if (!rows.has_forward) {
        return view_fault::on_target;
    }
    return rows.has_side ? view_fault::none : view_fault::along_up;
}

frame_snapshot snapshot_of_scene()
{
    frame_snapshot s{};
    s.eye = {cam_x, cam_y, cam_z};
    s.target = {cam_target[0], cam_target[1], cam_target[2]};
    s.up = {cam_up[0], cam_up[1], cam_up[2]};
    s.light = {light_pos[0], light_pos[1], light_pos[2], light_pos[3]};
    s.light_axis = {light_axis[0], light_axis[1], light_axis[2]};
    s.light_mode = light_mode;
    s.light_angle = light_angle;
    s.grey_angle = ang_obj1;
    s.blue_angle = ang_obj2;
    s.animate = animate != 0;
    s.spot = spot_on != 0;
    s.spot_direction = {spot_direction[0], spot_direction[1], spot_direction[2]};
    s.spot_cutoff = spot_cutoff;
    s.view = glu_look_at(s.eye, s.target, s.up);
    s.fault = fault_of(s.eye, s.target, s.up);
    // The orbit is a rotation by light_angle degrees, converted to radians, about light_axis.
    s.orbit = glm::rotate(glm::dmat4(1), glm::radians(static_cast<double>(s.light_angle)),
                          glm::dvec3(s.light_axis));
    s.light_to_eye = light_to_eye(place_for(s.light_mode), s.view, s.orbit);
    s.light_eye = s.light_to_eye * glm::dvec4(s.light);
    // Only the upper 3 × 3 carries the spot's direction, so the matrix's translation cannot move a
    // direction.
    s.spot_eye = glm::dmat3(s.light_to_eye) * glm::dvec3(s.spot_direction);
    return s;
}

float shown_value(const frame_snapshot& frame, number_id number)
{
    if (in_look_at(number)) {
        const glm::vec3 vectors[] = {frame.eye, frame.target, frame.up};
        // Dividing by 3 picks eye, target or up, and the remainder picks x, y or z. For example,
        // UP_Y is 7: 7 / 3 = 2 gives up, and 7 % 3 = 1 gives y.
        return vectors[(number - EYE_X) / 3][(number - EYE_X) % 3];
    }
    if (in_light(number)) {
        return frame.light[number - LIGHT_X];
    }
    if (in_spot_direction(number)) {
        return frame.spot_direction[number - SPOT_X];
    }
    // Any number outside the three ranges, SPOT_CUTOFF among them, returns the cut-off.
    return frame.spot_cutoff;
}

const char* no_view_words(view_fault fault)
{
    switch (fault) {
    case view_fault::on_target:
        return "no view: the eye stands on its target";
    case view_fault::along_up:
        return "no view: the line of sight runs along the up vector";
    case view_fault::none:
        break;
    }
    return "";
}

bool no_direction(const glm::vec4& light)
{
    const auto half_step = static_cast<float>(DRAG_STEP / 2);
    // Half of DRAG_STEP is 0.05, and each test is strict. So (0.04, 0, -0.03) gives no direction,
    // while (0.1, 0, 0) does.
    return std::fabs(light.x) < half_step && std::fabs(light.y) < half_step &&
           std::fabs(light.z) < half_step;
}
