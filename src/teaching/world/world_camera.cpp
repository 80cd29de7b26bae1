// The world view's camera and what it shows, worked out from the scene state.
#include "teaching/world/world_camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/common/places.h"

namespace {

constexpr double WORLD_FOVY = 40;
// Each notch of the wheel takes the camera in or out by a fourth of an octave.
const double ZOOM_FACTOR = std::pow(2.0, 0.25);
// The start fits the scene within this share of the view's half width and half height, so that
// the balls and the labels round its edge stay whole.
constexpr double START_WITHIN = 0.7;
// In as far as the wheel goes, the view is this many units high at the origin: both cubes stand
// whole in it at every angle of the grey one's orbit, each a seventh of the view's height, the
// two together about a third of it.
constexpr double NEAREST_HEIGHT = 3.5;
constexpr double LIGHT_BALL_SHARE = 0.02;
constexpr double EYE_BALL_SHARE = 0.014;
// The rays of a direction: from this far from the origin to that near, this far apart.
constexpr double RAYS_FROM = 5.0;
constexpr double RAYS_TO = 2.5;
constexpr double RAYS_APART = 0.6;
// The axes reach 3 from the origin, their labels a little further.
constexpr double AXIS_LABEL_REACH = 3.3;

glm::dvec3 direction_of(const world_view_state& view)
{
    const double turn = glm::radians(view.turn * DEGREES_A_STEP);
    const double tilt = glm::radians(view.tilt * DEGREES_A_STEP);
    return {std::cos(tilt) * std::sin(turn), std::sin(tilt), std::cos(tilt) * std::cos(turn)};
}

// A unit vector across a and b, or a stand-in for one where they are (nearly) parallel.
glm::dvec3 across(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& otherwise)
{
    const glm::dvec3 c = glm::cross(a, b);
    const double n = glm::length(c);
    return n > 1e-12 ? c / n : otherwise;
}

// The nearest distance at which a camera that looks at the origin from direction (unit) sees
// the point within a share of the half width and height of a view of this aspect.
double distance_to_see(const glm::dvec3& point, const glm::dvec3& direction, double aspect,
                       double within)
{
    const glm::dvec3 right = across(-direction, {0, 1, 0}, {1, 0, 0});
    const glm::dvec3 up = glm::cross(right, -direction);
    const double half_height = within * std::tan(glm::radians(WORLD_FOVY / 2));
    const double half_width = half_height * aspect;
    const double toward = glm::dot(point, direction);
    return std::max(toward + std::abs(glm::dot(point, right)) / half_width,
                    toward + std::abs(glm::dot(point, up)) / half_height);
}

// The scene as it is at the start: the eye at home, the axes and their labels, and every place
// the light keys put the light, on both orbits, which the cubes lie within, and at the eye.
double start_distance(double aspect)
{
    const glm::dvec3 direction = direction_of(WORLD_VIEW_START);
    const auto to_see = [&](const glm::dvec3& p) {
        return distance_to_see(p, direction, aspect, START_WITHIN);
    };
    const glm::dvec3 home(HOME_X, HOME_Y, HOME_Z);
    double d = to_see(home);
    // At the viewpoint the keys put the light at their places in the eye's coordinates.
    const glm::dmat4 eye_to_world = glm::inverse(glm::lookAt(home, glm::dvec3(0), {0, 1, 0}));
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec4 p(0, 0, 0, 1);
        p[axis] = LIGHT_DISTANCE;
        d = std::max(d, to_see(glm::dvec3(eye_to_world * p)));
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const double end : {-AXIS_LABEL_REACH, AXIS_LABEL_REACH}) {
            glm::dvec3 p(0);
            p[axis] = end;
            d = std::max(d, to_see(p));
        }
    }
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double a = glm::radians(static_cast<double>(degrees));
        const double c = LIGHT_DISTANCE * std::cos(a);
        const double s = LIGHT_DISTANCE * std::sin(a);
        d = std::max({d, to_see({c, s, 0}), to_see({0, c, s})});
    }
    return d;
}

}  // namespace

world_view_state turned(const world_view_state& start, int dx, int dy)
{
    const long long turn = (static_cast<long long>(start.turn) - dx) % TURN_STEPS;
    const long long tilt = static_cast<long long>(start.tilt) + dy;
    return {static_cast<int>(turn < 0 ? turn + TURN_STEPS : turn),
            static_cast<int>(std::clamp<long long>(tilt, -TILT_MOST, TILT_MOST)), start.zoom};
}

int zoom_in_most(double aspect)
{
    const double nearest = NEAREST_HEIGHT / (2 * std::tan(glm::radians(WORLD_FOVY / 2)));
    return std::max(0, static_cast<int>(std::floor(std::log(start_distance(aspect) / nearest) /
                                                   std::log(ZOOM_FACTOR))));
}

world_view_state zoomed(const world_view_state& view, int notches, double aspect)
{
    const long long zoom = static_cast<long long>(view.zoom) + notches;
    return {view.turn, view.tilt,
            static_cast<int>(std::clamp<long long>(zoom, -ZOOM_OUT_MOST, zoom_in_most(aspect)))};
}

// The view's rows: gluLookAt's side, up and backward directions.
eye_frame camera_frame(const frame_snapshot& frame)
{
    const glm::dmat3 rotation(frame.view);
    const glm::dmat3 rows = glm::transpose(rotation);
    return {glm::dvec3(frame.eye), rows[0], rows[1], -rows[2]};
}

namespace {

// From the eye's coordinates to the world's: the view's rotation undone, its transpose, then
// the step to the eye. Where gluLookAt has no view its zero rows take every point to the eye.
glm::dmat4 eye_to_world(const frame_snapshot& frame)
{
    glm::dmat4 m(glm::transpose(glm::dmat3(frame.view)));
    m[3] = glm::dvec4(glm::dvec3(frame.eye), 1);
    return m;
}

}  // namespace

light_place light_in_world(const frame_snapshot& frame)
{
    const glm::dmat4 m =
        light_to_world(place_for(frame.light_mode), eye_to_world(frame), frame.orbit);
    const glm::dvec3 stored(frame.light);
    light_place light{};
    light.directional = directional(frame);
    light.position = glm::dvec3(m * glm::dvec4(stored, 1));
    const glm::dvec3 direction(m * glm::dvec4(stored, 0));
    const double length = glm::length(direction);
    light.toward = length > 0 ? direction / length : glm::dvec3(0);
    const glm::dvec3 spot_world = glm::dmat3(m) * glm::dvec3(frame.spot_direction);
    light.spot = frame.spot && !light.directional && glm::length(spot_world) > 0;
    light.spot_toward = light.spot ? glm::normalize(spot_world) : glm::dvec3(0);
    light.spot_cutoff = frame.spot_cutoff;
    light.orbits = place_for(frame.light_mode).through_orbit;
    if (light.orbits) {
        const glm::dvec3 axis = glm::normalize(glm::dvec3(frame.light_axis));
        light.orbit_axis = axis;
        light.orbit_centre = axis * glm::dot(axis, stored);
        light.orbit_radius = glm::length(stored - light.orbit_centre);
    }
    return light;
}

eye_pyramid field_of_view(const frame_snapshot& frame, double aspect)
{
    const eye_frame f = camera_frame(frame);
    const double reach = glm::distance(f.eye, glm::dvec3(frame.target));
    const double up = reach * std::tan(glm::radians(WINDOW_FOVY / 2));
    const double right = up * aspect;
    const glm::dvec3 middle = f.eye + reach * f.forward;
    return {{middle - right * f.right - up * f.up, middle + right * f.right - up * f.up,
             middle + right * f.right + up * f.up, middle - right * f.right + up * f.up}};
}

orbit_circle orbit_of(const light_place& light, int points)
{
    const glm::dvec3 u = glm::normalize(
        glm::cross(light.orbit_axis,
                   std::abs(light.orbit_axis.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0)));
    const glm::dvec3 v = glm::cross(light.orbit_axis, u);
    orbit_circle circle;
    for (int i = 0; i < points; ++i) {
        const double a = glm::radians(360.0 * i / points);
        circle.points.push_back(light.orbit_centre +
                                light.orbit_radius * (std::cos(a) * u + std::sin(a) * v));
    }
    return circle;
}

// The cross twice the eye's ball across each way; the arrow three times as long from the ball,
// its head as long as the cross's arm.
eye_marks marks_of(const glm::dvec3& eye, const glm::dvec3& target, const glm::dvec3& up,
                   double ball_radius)
{
    const double size = 2 * ball_radius;
    eye_marks marks;
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec3 arm(0);
        arm[axis] = size;
        marks.lines.emplace_back(target - arm, target + arm);
    }
    if (glm::length(up) > 0) {
        const glm::dvec3 way = glm::normalize(up);
        const glm::dvec3 foot = eye + ball_radius * way;
        const glm::dvec3 tip = foot + 3 * size * way;
        const glm::dvec3 side = size / 2 * across(way, {1, 0, 0}, {0, 1, 0});
        marks.lines.emplace_back(foot, tip);
        marks.lines.emplace_back(tip, tip - size * way + side);
        marks.lines.emplace_back(tip, tip - size * way - side);
    }
    return marks;
}

cone_lines cone_of(const light_place& light)
{
    cone_lines cone{};
    cone.apex = light.position;
    const double length = std::max(1.0, glm::length(light.position));
    const double angle = glm::radians(light.spot_cutoff);
    const glm::dvec3 side = across(light.spot_toward, {0, 1, 0}, {1, 0, 0});
    const glm::dvec3 other = glm::cross(light.spot_toward, side);
    const glm::dvec3 middle = light.position + length * std::cos(angle) * light.spot_toward;
    for (int i = 0; i < CONE_LINES; ++i) {
        const double round = 2 * glm::pi<double>() * i / CONE_LINES;
        cone.rim[i] =
            middle + length * std::sin(angle) * (std::cos(round) * side + std::sin(round) * other);
    }
    return cone;
}

ray_segments rays_of(const light_place& light)
{
    ray_segments rays{};
    const glm::dvec3 side = across(light.toward, {0, 1, 0}, {1, 0, 0});
    const glm::dvec3 other = glm::cross(light.toward, side);
    const glm::dvec3 offsets[RAY_COUNT] = {glm::dvec3(0), side, -side, other, -other};
    for (int i = 0; i < RAY_COUNT; ++i) {
        const glm::dvec3 offset = RAYS_APART * offsets[i];
        rays.outer[i] = RAYS_FROM * light.toward + offset;
        rays.inner[i] = RAYS_TO * light.toward + offset;
    }
    return rays;
}

world_camera world_camera_for(const frame_snapshot& frame, const world_view_state& view,
                              double aspect, double eye_aspect)
{
    const glm::dvec3 direction = direction_of(view);
    const int zoom = std::clamp(view.zoom, -ZOOM_OUT_MOST, zoom_in_most(aspect));
    const double distance = start_distance(aspect) * std::pow(ZOOM_FACTOR, -zoom);
    const light_place light = light_in_world(frame);
    const glm::dvec3 eye(frame.eye);
    // Everything drawn lies within reach of the origin: the eye with its field of view, the
    // light, and the axes, the rays and the orbit.
    double reach =
        std::max({glm::length(eye), glm::length(light.position),
                  glm::length(glm::dvec3(frame.target)), RAYS_FROM + RAYS_APART, AXIS_LABEL_REACH,
                  LIGHT_DISTANCE * 2.0, 2 * glm::length(light.position) + 1});
    for (const glm::dvec3& corner : field_of_view(frame, eye_aspect).corners) {
        reach = std::max(reach, glm::length(corner));
    }
    reach += 1;
    world_camera camera{};
    camera.position = direction * distance;
    camera.distance = distance;
    camera.fovy = WORLD_FOVY;
    camera.aspect = aspect;
    camera.near_plane = std::max(distance - reach, distance / 100);
    camera.far_plane = distance + reach;
    camera.view = glm::lookAt(camera.position, glm::dvec3(0), glm::dvec3(0, 1, 0));
    camera.projection =
        glm::perspective(glm::radians(WORLD_FOVY), aspect, camera.near_plane, camera.far_plane);
    return camera;
}

double light_ball_radius(const world_camera& camera) { return LIGHT_BALL_SHARE * camera.distance; }

double eye_ball_radius(const world_camera& camera) { return EYE_BALL_SHARE * camera.distance; }
