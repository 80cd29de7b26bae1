// The world view (F3): the lesson's world seen from a camera of its own, which looks at the
// origin and which the mouse turns and zooms, with the eye and the light drawn where they are.
// Here the sums, with GLM and without GL.
#ifndef ORVENA_TEACHING_WORLD_WORLD_CAMERA_H
#define ORVENA_TEACHING_WORLD_WORLD_CAMERA_H

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/state.h"

// Turn and tilt in half degrees; zoom from ZOOM_OUT_MOST notches out to as far in as
// zoom_in_most allows.
constexpr double DEGREES_A_STEP = 0.5;
constexpr int TURN_STEPS = 720;
// 85 degrees: the camera never looks straight down or up, where its up vector would fail.
constexpr int TILT_MOST = 170;
constexpr int ZOOM_OUT_MOST = 12;

// The view after the pointer has come (dx, dy) pixels from where a drag that began at start
// was pressed, y down as GLUT has it: the world turns with the pointer, right to the right, and
// down brings its top towards the viewer.
world_view_state turned(const world_view_state& start, int dx, int dy);

// The notches in from the start after which the cubes fill about a third of a view of this
// aspect's height: the wheel goes no further in.
int zoom_in_most(double aspect);

// The view after notches of the wheel, in where positive, within the limits for a view of this
// aspect: a notch past a limit is not counted, so that one back always turns the view.
world_view_state zoomed(const world_view_state& view, int notches, double aspect);

// The light as the world view shows it, in world coordinates: where the frame's light really is.
struct light_place {
    bool directional;         // w = 0: parallel rays, from where toward points
    glm::dvec3 position;      // a point light's place
    glm::dvec3 toward;        // a direction's: unit, towards the light; zero if it has none
    bool orbits;              // the moving mode: the light circles orbit_centre
    glm::dvec3 orbit_centre;  // on the axis
    glm::dvec3 orbit_axis;    // unit
    double orbit_radius;      // 0 for a light on the axis
    bool spot;                // a point light that is a spot, lighting a cone
    glm::dvec3 spot_toward;   // unit: the cone's axis, from the light
    double spot_cutoff;       // the cone's half angle, degrees
};
light_place light_in_world(const frame_snapshot& frame);

// The eye's frame in the world, as gluLookAt builds it: the eye, and its right, up and forward
// directions, of unit length, or zero where gluLookAt has none (view_fault).
struct eye_frame {
    glm::dvec3 eye;
    glm::dvec3 right;
    glm::dvec3 up;
    glm::dvec3 forward;
};
eye_frame camera_frame(const frame_snapshot& frame);

// The eye's field of view as a pyramid from the eye to its target's distance: the corners of
// its far end, for the eye's view of this aspect, counter-clockwise from the lower left.
struct eye_pyramid {
    glm::dvec3 corners[4];
};
eye_pyramid field_of_view(const frame_snapshot& frame, double aspect);

// The directional light's rays as the world view draws them: parallel segments that come from
// the light's direction towards the scene, each from its outer end, 5 units from the origin, to
// its inner one, 2.5 units from it; the middle one through the origin.
constexpr int RAY_COUNT = 5;
struct ray_segments {
    glm::dvec3 outer[RAY_COUNT];
    glm::dvec3 inner[RAY_COUNT];
};
ray_segments rays_of(const light_place& light);

// The moving light's orbit as the world view draws it: points round the circle, in order.
constexpr int ORBIT_POINTS = 90;
struct orbit_circle {
    std::vector<glm::dvec3> points;
};
orbit_circle orbit_of(const light_place& light, int points);

// The target's cross and the up vector's arrow from the eye's ball, as the world view draws
// them: line segments, each a pair of ends; no arrow for an up vector of length zero.
struct eye_marks {
    std::vector<std::pair<glm::dvec3, glm::dvec3>> lines;
};
eye_marks marks_of(const glm::dvec3& eye, const glm::dvec3& target, const glm::dvec3& up,
                   double ball_radius);

// A spot's cone as the world view draws it: lines of the same length from the light, as far as
// the origin, round the spot's axis at its cut-off's angle, and the circle of their ends.
constexpr int CONE_LINES = 12;
struct cone_lines {
    glm::dvec3 apex;
    glm::dvec3 rim[CONE_LINES];
};
cone_lines cone_of(const light_place& light);

// The world view's camera for a view of this aspect, beside an eye's view of eye_aspect: it
// looks at the origin with +Y up from the direction that turn and tilt give. Its distance fits
// the scene at the start (the eye at home, the axes, the cubes and every light preset) to the
// view's shape, times the zoom, a fourth of an octave a notch; where the eye or the light then
// leaves the view, the view shows an arrow to it at its edge.
struct world_camera {
    glm::dvec3 position;
    double distance;
    double fovy;  // degrees
    double aspect;
    double near_plane;
    double far_plane;
    glm::dmat4 view;
    glm::dmat4 projection;
};
world_camera world_camera_for(const frame_snapshot& frame, const world_view_state& view,
                              double aspect, double eye_aspect);

// The radius of the balls that stand for the light and the eye: a share of the camera's
// distance, so that they keep their size in the view as it zooms.
double light_ball_radius(const world_camera& camera);
double eye_ball_radius(const world_camera& camera);

#endif
