// Exploring with the mouse in the real window: drags on the call panel's numbers, w clicked,
// the hover mark and full screen. Built into the Windows program's tests too, which run it
// under Wine.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mouse.h"
#include "scene_math.h"

namespace {

// Each number found in the picture is where a user sees it: the pointer there, the number gets
// its box, in the marking colour, round the spot.
TEST_F(Mouse, EachNumberFoundInThePictureGetsItsBox)
{
    keys(" ");
    show("F2");
    const window_area calls = panel();
    for (const number_id number : {EYE_X, EYE_Y, EYE_Z, LIGHT_X, LIGHT_Y, LIGHT_Z, LIGHT_W}) {
        SCOPED_TRACE(number);
        const window_spot at = spot(number);
        point_at(at);
        settle();
        const int row = row_at(calls, at.y);
        const colour_found box =
            find_colour(run.x.capture(run.window), row_of(calls, row), MARKING);
        EXPECT_GT(box.pixels, 10) << "no box";
        EXPECT_TRUE(box.box.x0 < at.x && at.x < box.box.x1) << "the box is not round the spot";
    }
}

// Each of the eye's numbers, dragged 25 pixels to the right, rises by 20 steps, and only it;
// the keys then step from the dragged value. Nothing is printed during a drag.
TEST_F(Mouse, DraggingAnEyeNumberChangesThatCoordinateOnly)
{
    show("F2");
    float eye[3] = {cam_x, cam_y, cam_z};
    const number_id numbers[] = {EYE_X, EYE_Y, EYE_Z};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const window_spot from = spot(numbers[i]);
        drag(from, {moved(from, 10, 0), moved(from, 25, 0)});
        eye[i] = stepped(eye[i], 25, EYE_PIXELS);
        EXPECT_EQ(settle(), camera_line(eye[0], eye[1], eye[2]));
        cam_x = eye[0];
        cam_y = eye[1];
        cam_z = eye[2];
    }
    keys("X");
    EXPECT_EQ(run.line_for('a'), camera_line(static_cast<float>(eye[0] + 0.1), eye[1], eye[2]));
}

// Dragged 75 pixels down, 30 steps, the light's coordinate that a preset put at 3 comes to 0:
// the frame is the one that the key 4 gives, light at the origin, the others as they were.
TEST_F(Mouse, DraggingALightNumberChangesThatCoordinateOnly)
{
    keys(" ");
    show("F2");
    const struct {
        char preset;
        number_id number;
    } cases[] = {{'2', LIGHT_X}, {'1', LIGHT_Y}, {'3', LIGHT_Z}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        keys(std::string(1, c.preset));
        const window_spot from = spot(c.number);
        drag(from, {moved(from, 0, 40), moved(from, 0, 75)});
        settle();
        const image dragged = run.x.capture(run.window);
        keys(std::string(1, c.preset) + "4");
        settle();
        EXPECT_EQ(compare_pixels(run.x.capture(run.window), dragged).pixels, 0);
    }
}

// Back where it began, a drag gives back the very frame it began with; on the way the frame
// follows the pointer.
TEST_F(Mouse, DraggingBackToTheStartGivesTheSameFrame)
{
    keys(" ");
    show("F2");
    show_world_view();
    const window_spot from = spot(EYE_X);
    point_at(from);
    settle();
    const image before = run.x.capture(run.window);
    point_at(from);
    run.x.button(1, true);
    point_at(moved(from, 40, -30));
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    EXPECT_GT(compare_pixels(run.x.capture(run.window), before).pixels, 1000);
    point_at(moved(from, 300, 200));
    point_at(from);
    run.x.button(1, false);
    EXPECT_EQ(settle(), camera_line(1.69F, 2.9F, 7.49F));
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), before).pixels, 0);
}

// A press on the panel but on no number, or anywhere while the panel is hidden, changes
// nothing.
TEST_F(Mouse, PressesElsewhereOrWithThePanelHiddenChangeNothing)
{
    keys(" ");
    show("F2");
    const window_spot eye_x = spot(EYE_X);
    show("F2");
    const window_spot away = {SIZE / 2, 20};
    point_at(away);
    const std::string home = settle();
    const image plain = run.x.capture(run.window);
    drag(eye_x, {moved(eye_x, 30, -30)});
    point_at(away);
    EXPECT_EQ(settle(), home);
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), plain).pixels, 0);

    show("F2");
    const image panel = run.x.capture(run.window);
    const window_spot between = spot_between_numbers();
    drag(between, {moved(between, 30, -30)});
    point_at(away);
    EXPECT_EQ(settle(), home);
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), panel).pixels, 0);
}

// The blue cube's top face, whatever its spin, holds the disc of radius 0.2 round its middle.
std::vector<window_point> blue_top_points()
{
    const mat4 camera = camera_view(1.69F, 2.9F, 7.49F);
    const mat4 projection = window_projection(SIZE, SIZE);
    std::vector<window_point> points;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        for (const double r : {0.0, 0.1, 0.2}) {
            points.push_back(project({1.5 + r * std::cos(a), 1.75, r * std::sin(a)}, camera,
                                     projection, SIZE, SIZE));
        }
    }
    return points;
}

// A click on w makes the light a direction: parallel rays from the direction (0, 3, 0),
// straight down, so the blue cube's top face has one colour all over, the lighting equation's
// for N.L = 1: (0.2 ambient + 1) x (0, 0.5, 1), that is (0, 153, 255). A second click gives the
// frame back.
TEST_F(Mouse, ClickOnWMakesTheLightADirectionAndBack)
{
    keys(" ");
    show("F2");
    point_at(spot(LIGHT_W));
    settle();
    const image point_light = run.x.capture(run.window);
    run.x.click(1);
    settle();
    const image direction = run.x.capture(run.window);
    for (const window_point& p : blue_top_points()) {
        const rgb pixel = direction.at(static_cast<int>(p.x), SIZE - 1 - static_cast<int>(p.y));
        EXPECT_NEAR(pixel.r, 0, 3) << p.x << ", " << p.y;
        EXPECT_NEAR(pixel.g, 153, 3) << p.x << ", " << p.y;
        EXPECT_NEAR(pixel.b, 255, 3) << p.x << ", " << p.y;
    }
    run.x.click(1);
    settle();
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), point_light).pixels, 0);
}

// The pointer on a number marks it and explains it in the panel's last line; not a pixel
// outside the panel changes.
TEST_F(Mouse, HoverMarksTheNumberAndExplainsItInThePanelOnly)
{
    keys(" ");
    show("F2");
    point_at({SIZE / 2, 20});
    settle();
    const image before = run.x.capture(run.window);
    point_at(spot(LIGHT_Y));
    settle();
    const image hovered = run.x.capture(run.window);
    const window_area panel = call_panel_in(before).value_or(window_area{0, 0, 0, 0});
    const window_area help = row_of(panel, CALL_ROWS - 1);
    int inside = 0;
    int in_help = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const rgb p = before.at(x, y);
            const rgb q = hovered.at(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) {
                continue;
            }
            ASSERT_TRUE(panel.contains(x, y)) << x << ", " << y;
            ++inside;
            in_help += help.contains(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(in_help, 50) << "the help line did not change";
    EXPECT_GT(inside - in_help, 20) << "no mark round the number";
}

// Passing over the panel without reaching another number draws nothing: over a second, forty
// moves of the pointer between the numbers, or within one, bring no more frames than the
// timer's ten, as a second without moves shows.
TEST_F(Mouse, PassingOverThePanelDrawsNothing)
{
    show("F2");
    const window_spot between = spot_between_numbers();
    const window_spot on_x = spot(EYE_X);
    for (const window_spot& spot : {between, on_x}) {
        SCOPED_TRACE(spot.x);
        point_at(spot);
        settle();
        const int still = run.x.count_frames(milliseconds(1000), milliseconds(1000), [] {});
        int step = 0;
        const int moving = run.x.count_frames(milliseconds(1000), milliseconds(25), [&] {
            point_at(moved(spot, step % 2, 0));
            ++step;
        });
        EXPECT_GE(step, 30);
        EXPECT_LE(moving, still + 3) << "frames while still: " << still;
    }
}

// Crossing onto the marked line and off it asks for a frame at once, each time: forty moves a
// second between the line and the row above it bring more frames than the timer's ten, which a
// second without moves shows.
TEST_F(Mouse, CrossingOntoTheMarkedLineDrawsAtOnce)
{
    keys(" ");
    show("F2");
    const window_area calls = panel();
    const std::optional<window_area> line = marked_line_in(run.x.capture(run.window), calls);
    ASSERT_TRUE(line);
    // On the arrow's right, and above it on the start of gluLookAt, no number.
    const window_spot on = {line->x0 + 30, (line->y0 + line->y1) / 2};
    const window_spot above = moved(on, 0, -static_cast<int>(std::lround(row_height(calls))));
    point_at(on);
    settle();
    const int still = run.x.count_frames(milliseconds(1000), milliseconds(1000), [] {});
    int step = 0;
    const int crossing = run.x.count_frames(milliseconds(1000), milliseconds(25), [&] {
        point_at(step % 2 == 0 ? above : on);
        ++step;
    });
    EXPECT_GE(step, 30);
    EXPECT_GE(crossing, still + 5) << "frames while still: " << still;
}

// F11 fills the screen, on an X server without a window manager too, prints nothing, and F11
// again gives the window back its size and its place.
TEST_F(Mouse, FullScreenFillsTheScreenAndGivesTheWindowBack)
{
    const auto place_and_size = [this] {
        return std::make_pair(run.x.position(run.window), run.x.size(run.window));
    };
    const auto before = place_and_size();
    const auto screen = std::make_pair(std::make_pair(0, 0), std::make_pair(1280, 1024));
    for (const auto& wanted : {screen, before}) {
        run.x.press("F11");
        for (int i = 0; i < 100 && place_and_size() != wanted; ++i) {
            ASSERT_TRUE(run.x.wait_for_frames(1, patience));
        }
        EXPECT_EQ(place_and_size(), wanted);
    }
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.out(), "");
    EXPECT_EQ(run.program.err(), "");
}

// The light's x dragged while it orbits, 75 pixels down: 30 steps from 3 to 0, as the key 4 puts
// it; back in the fixed mode the frame is that of the key.
TEST_F(Mouse, DraggingWhileTheLightOrbits)
{
    keys(" 2L");
    show("F2");
    const window_spot from = spot(LIGHT_X);
    drag(from, {moved(from, 0, 30), moved(from, 0, 75)});
    keys("LL");
    settle();
    const image dragged = run.x.capture(run.window);
    keys("24");
    settle();
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), dragged).pixels, 0);
}

}  // namespace
