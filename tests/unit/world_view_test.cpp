// The world view's camera without a display, against the textbook matrices: where a drag and the
// wheel turn and take it, that they give back exactly what they took, and that the eye and the
// light stay in view wherever the keys and the mouse put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "input/commands.h"
#include "scene_math.h"
#include "scene_start.h"
#include "teaching/events/drag.h"
#include "teaching/world/world_camera.h"
#include "teaching/world/world_layout.h"

namespace {

vec3 as_vec(const glm::dvec3& p) { return {p.x, p.y, p.z}; }

// Where the camera stands for a view: turn and tilt are half degrees, turn about +Y from +Z
// towards +X, tilt up from the horizon.
vec3 expected_direction(const world_view_state& v)
{
    const double turn = v.turn * 0.5 * PI / 180;
    const double tilt = v.tilt * 0.5 * PI / 180;
    return {std::cos(tilt) * std::sin(turn), std::sin(tilt), std::cos(tilt) * std::cos(turn)};
}

// Window position of a world point through the camera, in units of the view: 0 to 1 is inside.
window_point in_view(const world_camera& c, const vec3& p)
{
    const mat4 view = look_at(as_vec(c.position), {0, 0, 0}, {0, 1, 0});
    const mat4 projection = perspective(c.fovy, c.aspect, c.near_plane, c.far_plane);
    return project(p, view, projection, 1, 1);
}

bool inside(const window_point& p)
{
    return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.depth > 0 && p.depth < 1;
}

struct turn_case {
    const char* name;
    int dx, dy;  // pointer pixels from the press, y down
    int turn, tilt;
};

void PrintTo(const turn_case& c, std::ostream* os) { *os << c.name; }

class Turned : public ::testing::TestWithParam<turn_case> {};

// From the start (turn 100, tilt 50): right turns the world to the right, which takes the
// camera round to its left; down tilts the world's top towards the viewer, which lifts the
// camera. The tilt stops short of straight up and down; the turn goes round and round.
TEST_P(Turned, FollowsThePointersWayFromThePress)
{
    const turn_case& c = GetParam();
    const world_view_state v = turned(WORLD_VIEW_START, c.dx, c.dy);
    EXPECT_EQ(v.turn, c.turn);
    EXPECT_EQ(v.tilt, c.tilt);
    EXPECT_EQ(v.zoom, WORLD_VIEW_START.zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Turned,
    ::testing::Values(turn_case{"BackWhereItBegan", 0, 0, 100, 50},
                      turn_case{"Right", 30, 0, 70, 50}, turn_case{"Left", -30, 0, 130, 50},
                      turn_case{"Down", 0, 20, 100, 70}, turn_case{"Up", 0, -20, 100, 30},
                      turn_case{"RoundOnce", -720, 0, 100, 50},
                      turn_case{"PastZero", 110, 0, 710, 50},
                      turn_case{"DownFarPastTheEdge", 0, 30000, 100, 170},
                      turn_case{"UpFarPastTheEdge", 0, -30000, 100, -170},
                      turn_case{"AsFarAsThePointerGoes", 2147483647, -2147483647 - 1, 693, -170}),
    [](const auto& info) { return std::string(info.param.name); });

// Each notch of the wheel takes the camera a fourth of an octave in or out, in even steps, from
// twelve notches out to where the view is 3.5 units high at the origin: the two cubes, half a
// unit each, fill about a third of it, and stand whole in it. A notch past a limit is not
// counted, so that after any number of notches in, one notch out takes the camera out, and as
// many notches back as were counted give back the very view.
TEST(Zoomed, ReachesTheCubesInEvenStepsAndCountsNoNotchPastALimit)
{
    start_scene();
    for (const double aspect : {0.7, 1.0, 2.0}) {
        SCOPED_TRACE(aspect);
        const world_view_state start = WORLD_VIEW_START;
        const double at_start = world_camera_for(snapshot_of_scene(), start, aspect, 1.0).distance;
        const int in_most = zoom_in_most(aspect);
        ASSERT_GE(in_most, 4) << "the wheel must take the view well in";
        world_view_state v = start;
        double before = at_start;
        for (int notch = 1; notch <= 30; ++notch) {
            v = zoomed(v, 1, aspect);
            const double d = world_camera_for(snapshot_of_scene(), v, aspect, 1.0).distance;
            if (notch <= in_most) {
                EXPECT_NEAR(d, before * std::pow(2.0, -0.25), 1e-9 * d) << notch;
            } else {
                EXPECT_EQ(d, before) << notch;
            }
            before = d;
        }
        EXPECT_EQ(v.zoom, in_most);
        // The cubes' share of the view's height, innermost.
        const double share = 1.0 / (2 * before * std::tan(20.0 * PI / 180));
        EXPECT_LE(share, 1.0 / 3.5 + 1e-9);
        EXPECT_GT(share, 1.0 / 3.5 * std::pow(2.0, -0.25));
        EXPECT_GT(
            world_camera_for(snapshot_of_scene(), zoomed(v, -1, aspect), aspect, 1.0).distance,
            before)
            << "one notch out after thirty in";
        for (int i = 0; i < in_most; ++i) {
            v = zoomed(v, -1, aspect);
        }
        EXPECT_EQ(v.zoom, start.zoom);
        EXPECT_EQ(v.turn, start.turn);
        EXPECT_EQ(v.tilt, start.tilt);
        EXPECT_EQ(zoomed(start, -1000, aspect).zoom, -ZOOM_OUT_MOST);
        EXPECT_EQ(zoomed(start, 2147483647, aspect).zoom, in_most);
        EXPECT_NEAR(world_camera_for(snapshot_of_scene(), zoomed(start, -ZOOM_OUT_MOST, aspect),
                                     aspect, 1.0)
                        .distance,
                    at_start * 8, 1e-9 * at_start);
    }
}

// The camera stands where turn and tilt put it, looking at the origin, at its distance.
TEST(WorldCamera, StandsWhereTheTurnAndTiltPutIt)
{
    start_scene();
    for (const world_view_state v :
         {WORLD_VIEW_START, world_view_state{0, 0, 0}, world_view_state{180, 170, 0},
          world_view_state{719, -170, 3}}) {
        const world_camera c = world_camera_for(snapshot_of_scene(), v, 1.5, 1.0);
        const vec3 d = expected_direction(v);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.position[static_cast<int>(i)], c.distance * d[i], 1e-9 * c.distance);
        }
        const window_point origin = in_view(c, {0, 0, 0});
        EXPECT_NEAR(origin.x, 0.5, 1e-9);
        EXPECT_NEAR(origin.y, 0.5, 1e-9);
    }
}

// At the start, at every shape the world view can have beside the eye's (no narrower than 0.875
// of its height), the eye at home, the axes, and the light at every preset, fixed and on its
// orbit, are all in view; the camera stands where it stands whatever the light does.
TEST(WorldCamera, StartsWithTheEyeTheAxesAndEveryLightPresetInView)
{
    for (const double aspect : {0.875, 1.0, 1.6, 2.0, 3.5}) {
        SCOPED_TRACE(aspect);
        start_scene();
        const world_camera c = world_camera_for(snapshot_of_scene(), WORLD_VIEW_START, aspect, 2.0);
        EXPECT_TRUE(inside(in_view(c, {HOME_X, HOME_Y, HOME_Z}))) << "eye";
        for (const vec3& end : {vec3{3, 0, 0}, vec3{-3, 0, 0}, vec3{0, 3, 0}, vec3{0, -3, 0},
                                vec3{0, 0, 3}, vec3{0, 0, -3}}) {
            EXPECT_TRUE(inside(in_view(c, end))) << end[0] << ", " << end[1] << ", " << end[2];
        }
        for (const char preset : {'1', '2', '3', '4'}) {
            apply_key(static_cast<unsigned char>(preset));
            for (int mode = 0; mode < 3; ++mode) {
                light_mode = mode;
                for (int angle = 0; angle <= 360; angle += 30) {
                    light_angle = static_cast<float>(angle);
                    const world_camera now =
                        world_camera_for(snapshot_of_scene(), WORLD_VIEW_START, aspect, 2.0);
                    if (mode != LIGHT_VIEWPOINT) {
                        EXPECT_TRUE(inside(
                            in_view(now, as_vec(light_in_world(snapshot_of_scene()).position))))
                            << preset << " mode " << mode << " angle " << angle;
                    }
                    EXPECT_EQ(now.distance, c.distance);
                }
            }
        }
    }
}

// A font whose every character is 80 units wide.
int even_width(const char* text) { return 80 * static_cast<int>(std::string(text).size()); }

// Wherever the keys and the mouse take the eye (up to 10 from the origin on each axis) and the
// light, however the view is turned and zoomed in, each either stands whole in the view, where
// the camera sees it, or an arrow at the view's edge, in its colour, points the way to it; the
// camera's numbers stay finite.
TEST(WorldView, ShowsTheEyeAndTheLightOrPointsToThem)
{
    const pixel_rect view = {500, 0, 500, 300};
    const double corners[] = {-10, -4.5, 0.3, 10};
    int arrows = 0;
    for (const world_view_state v :
         {WORLD_VIEW_START, world_view_state{0, 170, 30}, world_view_state{500, -170, 30}}) {
        for (const double x : corners) {
            for (const double y : corners) {
                for (const double z : corners) {
                    start_scene();
                    cam_x = static_cast<float>(x);
                    cam_y = static_cast<float>(y);
                    cam_z = static_cast<float>(z);
                    light_pos[0] = -5;
                    light_pos[2] = 5;
                    for (int mode = 0; mode < 3; ++mode) {
                        light_mode = mode;
                        light_angle = 77;
                        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y) + ", " +
                                     std::to_string(z) + " mode " + std::to_string(mode));
                        const world_view_layout world =
                            lay_out_world(snapshot_of_scene(), v, view, {0, 0, 500, 300}, 12, 300,
                                          "", even_width);
                        const world_camera& c = world.camera;
                        ASSERT_TRUE(std::isfinite(c.distance) && c.near_plane > 0);
                        const struct {
                            bool shown;
                            vec3 at;
                            label_colour colour;
                        } things[] = {{world.eye_shown, {x, y, z}, label_colour::eye},
                                      {world.light_shown,
                                       as_vec(light_in_world(snapshot_of_scene()).position),
                                       label_colour::light}};
                        for (const auto& thing : things) {
                            const window_point p = in_view(c, thing.at);
                            if (thing.shown) {
                                EXPECT_TRUE(inside(p)) << "shown outside the view";
                                continue;
                            }
                            const auto arrow = std::find_if(
                                world.arrows.begin(), world.arrows.end(),
                                [&](const edge_arrow& a) { return a.colour == thing.colour; });
                            ASSERT_NE(arrow, world.arrows.end()) << "neither shown nor pointed to";
                            ++arrows;
                            // The way from the view's middle to it, in the camera's coordinates.
                            const mat4 m = look_at(as_vec(c.position), {0, 0, 0}, {0, 1, 0});
                            const vec3 seen = transform_point(m, thing.at);
                            EXPECT_GT(arrow->way.x * seen[0] + arrow->way.y * seen[1], 0);
                            // The edge of the picture, above the caption's strip.
                            const pixel_rect& scene = world.scene;
                            const bool on_edge =
                                std::abs(arrow->tip.x - scene.x) < 8 ||
                                std::abs(arrow->tip.x - (scene.x + scene.width)) < 8 ||
                                std::abs(arrow->tip.y - scene.y) < 8 ||
                                std::abs(arrow->tip.y - (scene.y + scene.height)) < 8;
                            EXPECT_TRUE(on_edge) << arrow->tip.x << ", " << arrow->tip.y;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(arrows, 100) << "the cases reach outside the view";
}

// A direction's rays run parallel to the light's direction in the world and come from it:
// from far to near along -toward.
TEST(WorldCamera, ADirectionsRaysRunAlongItsDirection)
{
    start_scene();
    light_pos[3] = 0;
    for (int mode = 0; mode < 3; ++mode) {
        light_mode = mode;
        light_angle = 40;
        const light_place light = light_in_world(snapshot_of_scene());
        ASSERT_TRUE(light.directional);
        const glm::dvec3 along = light.position / glm::length(light.position);
        const ray_segments rays = rays_of(light);
        for (int i = 0; i < RAY_COUNT; ++i) {
            const glm::dvec3 d = rays.outer[i] - rays.inner[i];
            EXPECT_NEAR(glm::length(glm::cross(d, light.toward)), 0, 1e-9) << mode << " " << i;
            EXPECT_GT(glm::dot(d, light.toward), 0);
        }
        if (mode != LIGHT_VIEWPOINT) {
            EXPECT_NEAR(glm::length(along - light.toward), 0, 1e-9);
        }
    }
}

// A drag of the world view follows the pointer from the press, past the window's edges, and
// back where it began gives the view it began with; the scene state never changes.
TEST(WorldDrag, FollowsThePointerAndComesBackExactly)
{
    start_scene();
    teaching.world_view = WORLD_VIEW_START;
    const world_view_state start = teaching.world_view;
    press_world_view(teaching, 100, 100);
    EXPECT_TRUE(drag_to(teaching, 140, 80));
    EXPECT_EQ(teaching.world_view.turn, start.turn - 40);
    EXPECT_EQ(teaching.world_view.tilt, start.tilt - 20);
    EXPECT_FALSE(drag_to(teaching, 140, 80));
    EXPECT_TRUE(drag_to(teaching, -50000, 70000));
    EXPECT_EQ(teaching.world_view.tilt, TILT_MOST);
    EXPECT_TRUE(drag_to(teaching, 100, 100));
    EXPECT_EQ(teaching.world_view.turn, start.turn);
    EXPECT_EQ(teaching.world_view.tilt, start.tilt);
    end_drag(teaching.drag);
    EXPECT_FALSE(drag_to(teaching, 300, 300));
    EXPECT_EQ(cam_x, HOME_X);
    EXPECT_EQ(light_pos[1], LIGHT_DISTANCE);
    EXPECT_TRUE(zoom_world_view(teaching, 1, 1.0));
    EXPECT_TRUE(zoom_world_view(teaching, -1, 1.0));
    EXPECT_EQ(teaching.world_view.zoom, start.zoom);
}

}  // namespace
