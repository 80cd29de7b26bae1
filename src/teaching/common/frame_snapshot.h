// What one frame is drawn from: the scene state as the frame begins, with the matrices worked
// out from it once. The layout, the listings, the world view, the shaders and every copy read
// this and never the scene state itself, and the frame on screen keeps the one it was drawn
// from, so that all of them agree with the picture the user sees. GLM, no GL.
#ifndef ORVENA_TEACHING_COMMON_FRAME_SNAPSHOT_H
#define ORVENA_TEACHING_COMMON_FRAME_SNAPSHOT_H

#include <cstdint>

#include <glm/glm.hpp>

#include "teaching/common/number_id.h"

// Where gluLookAt has no view to build: the eye on its target leaves no line of sight, and a
// line of sight along the up vector (or no up vector) no sideways direction. GLU then leaves
// those rows of its matrix zero, and the picture collapses.
enum class view_fault { none, on_target, along_up };

struct frame_snapshot {
    // The scene state, as the frame reads it.
    glm::vec3 eye;
    glm::vec3 target;
    glm::vec3 up;
    glm::vec4 light;  // light_pos: a point where w is 1, a direction where it is 0
    glm::vec3 light_axis;
    std::int32_t light_mode;
    float light_angle;
    float grey_angle;  // ang_obj1
    float blue_angle;  // ang_obj2
    bool animate;
    bool spot;
    glm::vec3 spot_direction;
    float spot_cutoff;
    // Worked out once, in double. gluLookAt's matrix as GLU builds it, and whether it could;
    // glRotatef's orbit; the matrix that carries light_pos into eye coordinates at the place the
    // mode calls glLightfv, and what that makes of it: what OpenGL keeps.
    glm::dmat4 view;
    view_fault fault;
    glm::dmat4 orbit;
    glm::dmat4 light_to_eye;
    glm::dvec4 light_eye;
    glm::dvec3 spot_eye;  // the spot's direction through light_to_eye's upper 3 x 3
};

// A number of the call panel as the frame shows it.
float shown_value(const frame_snapshot& frame, number_id number);

// The snapshot of the scene state as it is now.
frame_snapshot snapshot_of_scene();

// gluLookAt's matrix as GLU builds it: its rotation in 32-bit floats, each of its vectors
// normalised only where its length is not zero, then the step to the eye in double.
glm::dmat4 glu_look_at(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up);
view_fault fault_of(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up);

// Why a faulted view shows nothing, for the captions and the panel: "no view: ...".
const char* no_view_words(view_fault fault);

// Whether light_pos x, y and z all lie within half a step of the mouse's drag of zero: a light
// there gives no direction, so w stays 1.
bool no_direction(const glm::vec4& light);

// The light as a direction (w = 0).
inline bool directional(const frame_snapshot& frame) { return frame.light.w == 0; }

#endif
