// F3 in frames drawn in process: the eye's half is the program's frame for a window of that
// half's size, and the world view shows the light and the eye where the scene's maths puts them,
// the light alone in yellow, lit faces as the light's world position lights them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "frame_support.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/world/world_camera.h"

namespace {

constexpr rgb YELLOW = {255, 255, 0};
constexpr rgb CYAN = {0, 255, 255};

bool yellow(rgb p) { return p.r > 200 && p.g > 200 && p.b < 80; }

class EyeHalf : public Frame, public testing::WithParamInterface<window_size> {};

// The eye's part of the split window is, pixel for pixel, the frame of a window of its size,
// status lines and all, in every mode; only where a line's end lands can a pixel differ, as the
// same frame drawn at another viewport offset may put it a pixel over.
TEST_P(EyeHalf, IsTheFrameOfAWindowOfItsSize)
{
    const window_size& c = GetParam();
    animate = 0;
    for (const char* keys : {"", "L", "L", "X2"}) {
        SCOPED_TRACE(std::string("keys ") + keys);
        press_keys(keys);
        light_angle = 33;
        teaching.shown[PANEL_WORLD] = true;
        const auto [x, y, width, height] = eye_view_of(c.width, c.height);
        const picture split = draw_offscreen(c.width, c.height);
        teaching.shown[PANEL_WORLD] = false;
        ASSERT_LT(width * height, c.width * c.height) << "no room for the world view";
        const picture alone = draw_offscreen(width, height);
        const picture black{alone.width, alone.height,
                            std::vector<std::uint8_t>(alone.pixels.size(), 0)};
        EXPECT_GT(compare_pixels(alone, black).pixels, 1000) << "nothing drawn";
        // Not a probe: which few pixels a driver's rounding moves differs from driver to driver.
        EXPECT_LE(compare_pixels(alone, split, 1, x, y).pixels, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EyeHalf,
                         testing::Values(window_size{500, 500}, window_size{1280, 720},
                                         window_size{501, 333}, window_size{1024, 768}),
                         [](const testing::TestParamInfo<window_size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The pixels of the world view, row by row from its lower left.
struct world_shot {
    picture pic;
    world_view_shot view;
    bool inside(int x, int y) const
    {
        return x >= view.x && y >= view.y && x < view.x + view.width && y < view.y + view.height;
    }
};

world_shot shoot_world(int width, int height)
{
    teaching.shown[PANEL_WORLD] = true;
    world_shot shot{draw_offscreen(width, height), world_view_of(width, height)};
    teaching.shown[PANEL_WORLD] = false;
    return shot;
}

// The ball's middle, and how far from it its yellow reaches on the screen: the ball's radius,
// a share of the camera's distance, seen at the light's depth.
struct ball_on_screen {
    window_point middle;
    double radius;
};

ball_on_screen light_ball(const world_shot& shot, const vec3& light)
{
    const window_point middle = seen_in_world_view(shot.view, light);
    const vec3 c = shot.view.camera;
    const double depth =
        std::sqrt((light[0] - c[0]) * (light[0] - c[0]) + (light[1] - c[1]) * (light[1] - c[1]) +
                  (light[2] - c[2]) * (light[2] - c[2]));
    const double radius = 0.02 * shot.view.distance * shot.view.height /
                          (2 * std::tan(20.0 * 3.14159265358979323846 / 180) * depth);
    return {middle, radius};
}

// Yellow pixels of the world view that are neither the light's ball nor within its label's box,
// wherever the label stands round it.
int stray_yellow(const world_shot& shot, const ball_on_screen& ball)
{
    const world_view_layout& world = last_frame().layout.world;
    const auto in_label = [&world](int x, int y) {
        for (std::size_t i = 0; i < world.labels.size(); ++i) {
            const label_box& b = world.label_boxes[i];
            if (world.labels[i].colour == label_colour::light && x >= b.x0 - 2 && x <= b.x1 + 2 &&
                y >= b.y0 - 2 && y <= b.y1 + 2) {
                return true;
            }
        }
        return false;
    };
    int stray = 0;
    for (int y = shot.view.y; y < shot.view.y + shot.view.height; ++y) {
        for (int x = shot.view.x; x < shot.view.x + shot.view.width; ++x) {
            if (!yellow(shot.pic.at(x, y))) {
                continue;
            }
            const double dx = x + 0.5 - ball.middle.x;
            const double dy = y + 0.5 - ball.middle.y;
            // Off the view's middle a ball's outline stretches away from it, a little.
            const bool on_ball = std::hypot(dx, dy) <= 1.2 * ball.radius + 2;
            stray += on_ball || in_label(x, y) ? 0 : 1;
        }
    }
    record_probe("count", stray);
    return stray;
}

struct light_case {
    const char* name;
    const char* keys;
    float angle;
};

void PrintTo(const light_case& c, std::ostream* os) { *os << c.name; }

class WorldViewLight : public Frame, public testing::WithParamInterface<light_case> {};

// The light's ball stands, pure yellow, where the world view's camera sees the light's world
// position, in every mode; nothing else in the world view is yellow.
TEST_P(WorldViewLight, StandsAtItsWorldPositionAndAloneIsYellow)
{
    animate = 0;
    press_keys(GetParam().keys);
    light_angle = GetParam().angle;
    const world_shot shot = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
    const ball_on_screen ball = light_ball(shot, world_light());
    ASSERT_TRUE(shot.inside(static_cast<int>(ball.middle.x), static_cast<int>(ball.middle.y)))
        << ball.middle.x << ", " << ball.middle.y << " " << shot.view.y << "+" << shot.view.height;
    EXPECT_TRUE(near(probe_pixel(shot.pic, ball.middle), YELLOW));
    EXPECT_GE(ball.radius, 4);
    EXPECT_EQ(stray_yellow(shot, ball), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorldViewLight,
                         testing::Values(light_case{"Fixed", "", 0}, light_case{"FixedOnX", "2", 0},
                                         light_case{"Moving", "L", 70},
                                         light_case{"MovingAboutX", "L3", 250},
                                         light_case{"Viewpoint", "Ll", 0},
                                         light_case{"ViewpointEyeMoved", "LlOXXXXX", 0}),
                         [](const testing::TestParamInfo<light_case>& info) {
                             return std::string(info.param.name);
                         });

// A direction (w = 0) is drawn as yellow rays along it, from 5 to 2.5 units from the origin,
// the middle one through it: they come from the light's direction, in every mode.
TEST_F(Frame, WorldViewDrawsADirectionAsRaysAlongIt)
{
    animate = 0;
    light_pos[0] = 2;
    light_pos[1] = 2;
    light_pos[2] = 1;
    light_pos[3] = 0;
    for (const std::int32_t mode : {LIGHT_FIXED, LIGHT_MOVING, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        light_angle = 40;
        const vec3 light = world_light();
        const vec3 origin = world_light_origin();
        const vec3 d = {light[0] - origin[0], light[1] - origin[1], light[2] - origin[2]};
        const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        const world_shot shot = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
        for (const double t : {2.8, 3.5, 4.2, 4.8}) {
            const window_point p =
                seen_in_world_view(shot.view, {d[0] / n * t, d[1] / n * t, d[2] / n * t});
            EXPECT_GT(count(shot.pic, box_around(p, 2), yellow), 0) << "no ray at " << t;
        }
        // And no ball: the light has no place, only a direction.
        const window_point far = seen_in_world_view(shot.view, light);
        EXPECT_EQ(count(shot.pic, box_around(far, 1), yellow) > 8, false);
    }
}

// In the moving mode a thin grey circle shows the light's path: through where the orbit's
// rotation takes light_pos at every angle, about the Z axis and about the X axis; in the fixed
// mode there is none.
TEST_F(Frame, WorldViewDrawsTheMovingLightsOrbit)
{
    animate = 0;
    const auto grey = [](rgb p) { return p.r > 100 && p.r < 200 && p.r == p.g && p.g == p.b; };
    for (const char* keys : {"L", "L3", ""}) {
        SCOPED_TRACE(std::string("keys ") + keys);
        start_scene();
        animate = 0;
        press_keys(keys);
        teaching.world_view.zoom = -2;
        const world_shot shot = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
        int found = 0;
        for (int degrees = 20; degrees < 360; degrees += 40) {
            const vec3 p =
                transform_point(rotation(degrees, light_axis[0], light_axis[1], light_axis[2]),
                                {light_pos[0], light_pos[1], light_pos[2]});
            found += count(shot.pic, box_around(seen_in_world_view(shot.view, p), 1), grey) > 0;
        }
        EXPECT_EQ(found, light_mode == LIGHT_MOVING ? 9 : 0);
    }
}

// The eye's ball, cyan, stands where the world view's camera sees the eye, wherever it goes.
TEST_F(Frame, WorldViewShowsTheEyeAtTheEye)
{
    animate = 0;
    for (const char* keys : {"", "XXXXXXXXXX", "O", "T", "RYYYYYzzzzz"}) {
        SCOPED_TRACE(std::string("keys ") + keys);
        press_keys(keys);
        const world_shot shot = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
        EXPECT_TRUE(near(
            probe_pixel(shot.pic, seen_in_world_view(shot.view, {cam_x, cam_y, cam_z})), CYAN));
    }
}

// The lesson itself: moving the eye leaves a fixed light's ball where it was in the world view,
// and takes the light at the viewpoint along.
TEST_F(Frame, TheViewpointsLightMovesWithTheEyeAndTheFixedOneStays)
{
    animate = 0;
    for (const std::int32_t mode : {LIGHT_FIXED, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        start_scene();
        animate = 0;
        light_mode = mode;
        // Out, so that neither the eye nor the light makes the view stand back.
        teaching.world_view.zoom = -4;
        const world_shot before = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
        const window_point was = seen_in_world_view(before.view, world_light());
        press_keys("XXXXXXXXXXyyyyy");
        const world_shot after = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
        const window_point is = seen_in_world_view(after.view, world_light());
        ASSERT_EQ(after.view.distance, before.view.distance) << "the view stood back";
        EXPECT_TRUE(near(probe_pixel(after.pic, is), YELLOW));
        const double moved = std::hypot(is.x - was.x, is.y - was.y);
        record_probe("count", static_cast<int>(moved));
        if (mode == LIGHT_FIXED) {
            EXPECT_LT(moved, 0.01);
        } else {
            EXPECT_GT(moved, 10);
        }
    }
}

// The labels are at least as tall as the capitals of the status lines in the eye's half: the
// yellow of "light", from the top of its l to the foot of its g, spans more rows than that.
TEST_F(Frame, WorldViewLabelsAreAsTallAsTheStatusLines)
{
    animate = 0;
    for (const window_size size : {window_size{500, 500}, window_size{1280, 720}}) {
        SCOPED_TRACE(size.width);
        const world_shot shot = shoot_world(size.width, size.height);
        const ball_on_screen ball = light_ball(shot, world_light());
        const int eye_height = size.width >= 1.75 * size.height ? size.height : size.height / 2;
        const double capital = on_overlay({0, 0.1, 0}, size.width, eye_height).y -
                               on_overlay({0, 0, 0}, size.width, eye_height).y;
        int low = shot.pic.height;
        int high = -1;
        for (int y = 0; y < shot.pic.height; ++y) {
            for (int x = static_cast<int>(ball.middle.x + ball.radius + 2);
                 x < shot.view.x + shot.view.width; ++x) {
                if (yellow(shot.pic.at(x, y)) && std::abs(y - ball.middle.y) < 40) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        record_probe("count", high - low + 1);
        EXPECT_GE(high - low + 1, capital) << "capital " << capital;
    }
}

struct lighting_case {
    const char* name;
    const char* keys;
    float light_angle;
};

void PrintTo(const lighting_case& c, std::ostream* os) { *os << c.name; }

class WorldViewLighting : public Frame, public testing::WithParamInterface<lighting_case> {};

// Every face of both cubes that the world view's camera sees squarely has, at its middle, the
// colour that the lighting equation gives for the light's world position: lit where the light
// reaches it, ambient only where it does not.
TEST_P(WorldViewLighting, FacesAreLitAsTheLightsWorldPositionLightsThem)
{
    animate = 0;
    press_keys(GetParam().keys);
    light_angle = GetParam().light_angle;
    // From the side of +X, +Y and +Z, whose faces it sees squarely, and in.
    teaching.world_view = {127, 68, 4};
    const world_shot shot = shoot_world(WINDOW_SIZE, WINDOW_SIZE);
    teaching.world_view = WORLD_VIEW_START;
    int lit = 0;
    int dark = 0;
    for (const cube which : {cube::grey, cube::blue}) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const int sign : {-1, 1}) {
                const face f{axis, sign};
                if (facing(which, f, shot.view.camera) < 0.4) {
                    continue;
                }
                // Off the middle, where the X axis comes out of the grey cube.
                const vec3 probe = point_on(which, f, 0.4, 0.4);
                SCOPED_TRACE("cube " + std::to_string(static_cast<int>(which)) + " face " +
                             std::to_string(axis) + (sign > 0 ? "+" : "-"));
                const face_shading s = shading(which, f);
                const rgb pixel = probe_pixel(shot.pic, seen_in_world_view(shot.view, probe));
                EXPECT_TRUE(within(pixel, s.low, s.high))
                    << pixel.r << ", " << pixel.g << ", " << pixel.b;
                lit += s.least_n_dot_l > 0.1 ? 1 : 0;
                dark += s.most_n_dot_l == 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lit + dark, 3) << "too few faces seen squarely";
    EXPECT_GT(lit, 0) << "no lit face seen";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WorldViewLighting,
    testing::Values(lighting_case{"Fixed", "", 0}, lighting_case{"FixedFromBehind", "T2", 0},
                    lighting_case{"Moving", "L", 300}, lighting_case{"MovingAboutX", "L3", 250},
                    lighting_case{"Viewpoint", "Ll", 0},
                    lighting_case{"ViewpointFromTheFront", "LlO3", 0}),
    [](const testing::TestParamInfo<lighting_case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The WCAG's relative luminance of an 8-bit sRGB colour, and its contrast against black.
double contrast_on_black(rgb p)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
    return (l + 0.05) / 0.05;
}

struct room_case {
    window_size window;
    bool widened;  // from 500 x 500, by F3
};

void PrintTo(const room_case& c, std::ostream* os) { PrintTo(c.window, os); }

class CallPanelBesideTheWorld : public Frame, public testing::WithParamInterface<room_case> {};

// With F2 and F3 shown, at the widened 500 x 500 window and at the sizes of lecture rooms'
// screens, the call panel covers neither the light's ball, nor the eye's ball, nor the cubes of
// the world view: each shows in its own colour where the world view's camera sees it.
TEST_P(CallPanelBesideTheWorld, CoversNeitherTheBallsNorTheCubes)
{
    const room_case& c = GetParam();
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    if (c.widened) {
        teaching.window.widened = true;
        teaching.window.unwidened = {0, 0, 500, c.window.height};
        teaching.window.plain = {0, 0, c.window.width, c.window.height};
    }
    const world_shot shot = shoot_world(c.window.width, c.window.height);
    const pixel_rect& panel = last_frame().layout.calls.panel;
    ASSERT_FALSE(panel.empty());
    const struct {
        const char* what;
        vec3 at;
        bool (*looks)(rgb);
    } things[] = {
        {"light", world_light(), [](rgb p) { return near(p, YELLOW); }},
        {"eye", {cam_x, cam_y, cam_z}, [](rgb p) { return near(p, CYAN); }},
        {"blue cube",
         {1.5, 1.5, 0},
         [](rgb p) { return p.b > 40 && std::abs(2 * p.g - p.b) < 6 && p.r < 10; }},
        {"grey cube", {1, 0, 0}, [](rgb p) { return p.r > 20 && p.r == p.g && p.g == p.b; }},
    };
    for (const auto& thing : things) {
        SCOPED_TRACE(thing.what);
        const window_point p = seen_in_world_view(shot.view, thing.at);
        const int x = static_cast<int>(std::floor(p.x));
        const int y = static_cast<int>(std::floor(p.y));
        EXPECT_TRUE(shot.inside(x, y)) << "outside the world view";
        EXPECT_FALSE(panel.contains(x, y)) << "under the call panel";
        const rgb pixel = probe_pixel(shot.pic, p);
        EXPECT_TRUE(thing.looks(pixel)) << pixel.r << ", " << pixel.g << ", " << pixel.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CallPanelBesideTheWorld,
                         testing::Values(room_case{{1000, 500}, true}, room_case{{800, 600}, false},
                                         room_case{{1024, 768}, false},
                                         room_case{{1280, 720}, false},
                                         room_case{{1280, 800}, false},
                                         room_case{{1920, 1080}, false},
                                         room_case{{1920, 1200}, false}),
                         [](const testing::TestParamInfo<room_case>& info) {
                             return std::to_string(info.param.window.width) + "x" +
                                    std::to_string(info.param.window.height);
                         });

// Pixels of the colour across a line at a point of it: the most in any of the four ways through
// the point (across, down and the two diagonals), within four pixels either side.
int width_at(const picture& pic, const window_point& p, bool (*colour)(rgb))
{
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    int widest = 0;
    for (const auto& [dx, dy] :
         {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
        int n = 0;
        for (int i = -4; i <= 4; ++i) {
            n += pic.contains(x + i * dx, y + i * dy) && colour(pic.at(x + i * dx, y + i * dy));
        }
        widest = std::max(widest, n);
    }
    return widest;
}

// At 1920 x 1080, a lecture room's projector, the eye's field of view and the light's orbit are
// at least two pixels wide, and every colour the world view paints of its own (the light, the
// eye, the field of view, the orbit, the axes, the labels, the caption and the border) stands
// against its black at a contrast of at least 4.5 to 1.
TEST_F(Frame, WorldViewLinesAreWideAndStandOutOnAProjector)
{
    animate = 0;
    press_keys("L");
    light_angle = 40;
    const world_shot shot = shoot_world(1920, 1080);
    const world_view_layout& world = last_frame().layout.world;
    EXPECT_GE(world.line_width, 2);
    const auto teal = [](rgb p) { return p.r < 10 && p.g > 150 && p.g == p.b && p.g < 230; };
    const auto grey = [](rgb p) { return p.r > 150 && p.r < 200 && p.r == p.g && p.g == p.b; };
    // The line of sight at its middle, and the orbit a quarter turn round from the light.
    const vec3 sight = {cam_x / 2, cam_y / 2, cam_z / 2};
    const vec3 orbit = transform_point(rotation(light_angle + 90, 0, 0, 1),
                                       {light_pos[0], light_pos[1], light_pos[2]});
    EXPECT_GE(width_at(shot.pic, seen_in_world_view(shot.view, sight), teal), 2) << "line of sight";
    EXPECT_GE(width_at(shot.pic, seen_in_world_view(shot.view, orbit), grey), 2) << "orbit";
    std::vector<rgb> colours = {
        probe_pixel(shot.pic, seen_in_world_view(shot.view, world_light())),
        probe_pixel(shot.pic, seen_in_world_view(shot.view, {cam_x, cam_y, cam_z})),
        probe_pixel(shot.pic, seen_in_world_view(shot.view, sight)),
        shot.pic.at(shot.view.x, shot.view.y + shot.view.height / 2)};
    for (const double along : {-2.5, 2.5}) {
        for (int axis = 0; axis < 3; ++axis) {
            vec3 p = {0, 0, 0};
            p[static_cast<std::size_t>(axis)] = along;
            colours.push_back(probe_pixel(shot.pic, seen_in_world_view(shot.view, p)));
        }
    }
    int nearest_grey = 0;
    for (int i = -4; i <= 4 && nearest_grey == 0; ++i) {
        const window_point at = seen_in_world_view(shot.view, orbit);
        const rgb p = shot.pic.at(static_cast<int>(at.x) + i, static_cast<int>(at.y));
        if (grey(p)) {
            colours.push_back(p);
            nearest_grey = 1;
        }
    }
    EXPECT_EQ(nearest_grey, 1) << "no orbit found";
    // Every colour the labels and the caption are drawn in.
    for (const world_label& label : world.labels) {
        const label_box& b =
            world.label_boxes[static_cast<std::size_t>(&label - world.labels.data())];
        rgb brightest = {0, 0, 0};
        for (int y = static_cast<int>(b.y0); y <= static_cast<int>(b.y1); ++y) {
            for (int x = static_cast<int>(b.x0); x <= static_cast<int>(b.x1); ++x) {
                const rgb p = shot.pic.at(x, y);
                if (p.r + p.g + p.b > brightest.r + brightest.g + brightest.b) {
                    brightest = p;
                }
            }
        }
        colours.push_back(brightest);
    }
    for (const rgb& c : colours) {
        EXPECT_GE(contrast_on_black(c), 4.5) << c.r << ", " << c.g << ", " << c.b;
    }
}

}  // namespace
