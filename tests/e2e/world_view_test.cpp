// The world view (F3) in the real window: its eye's half against the window at that half's size,
// the light where the world view's camera sees it, and the view turned and zoomed by the mouse,
// which gives back what it took and never touches the eye's half. Built into the Windows
// program's tests too, which run it under Wine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mouse.h"
#include "scene_math.h"

namespace {

// The rectangle of the picture, from its top left corner, as a picture of its own.
image part(const image& big, const window_area& a)
{
    image out;
    out.width = a.x1 - a.x0 + 1;
    out.height = a.y1 - a.y0 + 1;
    for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
            const rgb p = big.at(x, y);
            out.pixels.insert(out.pixels.end(),
                              {static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g),
                               static_cast<std::uint8_t>(p.b)});
        }
    }
    return out;
}

// The world view's camera as the picture shows it. It looks at the origin, in the view's
// middle, with +Y up, from where the world view starts (50 degrees round from +Z towards +X, 25
// up), through 40 degrees of the view's height; its distance is the one at which the Y axis's
// lower end, (0, -3, 0), lands on the lowest of the view's green.
struct camera_seen {
    mat4 view;
    mat4 projection;
};

camera_seen world_camera_in(const image& shot, const window_area& a)
{
    int lowest = -1;
    for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
            const rgb p = shot.at(x, y);
            if (p.g > 200 && p.r < 40 && p.b < 40) {
                lowest = y;
            }
        }
    }
    EXPECT_GE(lowest, 0) << "no Y axis in the world view";
    const double turn = 50 * PI / 180;
    const double tilt = 25 * PI / 180;
    const vec3 way = {std::cos(tilt) * std::sin(turn), std::sin(tilt),
                      std::cos(tilt) * std::cos(turn)};
    const int width = a.x1 - a.x0 + 1;
    const int height = a.y1 - a.y0 + 1;
    const mat4 projection = perspective(40, static_cast<double>(width) / height, 0.1, 1000);
    const auto camera_at = [&](double d) {
        return look_at({way[0] * d, way[1] * d, way[2] * d}, {0, 0, 0}, {0, 1, 0});
    };
    // Further away, the axis's end stands nearer the middle, higher in the picture.
    double near = 1;
    double far = 200;
    for (int i = 0; i < 60; ++i) {
        const double d = (near + far) / 2;
        const window_point end = project({0, -3, 0}, camera_at(d), projection, width, height);
        const double row = a.y0 + (height - 1 - end.y);
        (row > lowest ? near : far) = d;
    }
    return {camera_at((near + far) / 2), projection};
}

// The world view's picture, above its caption's strip: its camera looks at the origin, which
// stands in the picture's middle, on the Y axis's green column where the X axis's red crosses
// it.
window_area scene_in(const image& shot, const window_area& view)
{
    const auto green = [](const rgb& p) { return p.g > 200 && p.r < 40 && p.b < 40; };
    const auto red = [](const rgb& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    int column = -1;
    int most = 0;
    for (int x = view.x0; x <= view.x1; ++x) {
        int n = 0;
        for (int y = view.y0; y <= view.y1; ++y) {
            n += green(shot.at(x, y)) ? 1 : 0;
        }
        if (n > most) {
            most = n;
            column = x;
        }
    }
    double rows = 0;
    int n = 0;
    for (int y = view.y0; y <= view.y1; ++y) {
        for (int x = column - 3; x <= column + 3; ++x) {
            if (red(shot.at(x, y))) {
                rows += y;
                ++n;
            }
        }
    }
    EXPECT_GT(n, 0) << "no X axis across the Y axis";
    const double origin_row = n > 0 ? rows / n : view.y1;
    return {view.x0, view.y0, view.x1, static_cast<int>(std::lround(2 * origin_row)) - view.y0};
}

// The left edge of the world view's grey border, the eye's view's width: the first column of
// the window grey over half its height.
int world_view_left(const image& shot)
{
    for (int x = 0; x < shot.width; ++x) {
        int n = 0;
        for (int y = 0; y < shot.height; ++y) {
            const rgb p = shot.at(x, y);
            n += std::abs(p.r - 153) <= 3 && std::abs(p.g - 153) <= 3 && std::abs(p.b - 153) <= 3
                     ? 1
                     : 0;
        }
        if (2 * n > shot.height) {
            return x;
        }
    }
    return -1;
}

class WorldView : public Mouse {
  protected:
    // The world view shown in the widened window, the cubes still, and the pointer in the middle
    // of the world view.
    void show_world()
    {
        keys(" ");
        show_world_view();
        point_at(WIDENED.world.middle());
        settle();
    }
    image shot() { return run.x.capture(run.window); }
    static window_area eye_half() { return WIDENED.eye; }
};

// F3 widens the 500 x 500 window to 1000 x 500, and the eye's half is the frame the program drew
// before, with the light fixed and at the viewpoint (the moving one moves between any two
// frames): only a line's end may land a pixel over. F3 again gives the window its size back,
// and the same frame.
TEST_F(WorldView, WidensTheWindowAndTheEyesHalfIsTheFrameAsItWas)
{
    keys(" ");
    for (const char* mode : {"", "LL"}) {
        keys(mode);
        SCOPED_TRACE(light_mode);
        point_at(PARKED);
        settle();
        const image alone = shot();
        show_world_view();
        settle();
        const image split = shot();
        ASSERT_EQ(split.width, WIDE);
        EXPECT_LE(compare_pixels(alone, split, 1).pixels, 12);
        show_world_view();
        settle();
        EXPECT_LE(compare_pixels(shot(), alone, 1).pixels, 12);
    }
}

// Where the screen leaves no room to widen, as for a window of 1280 x 720 on a screen 1280
// wide, F3 splits the window as it is, side by side, the eye's view as high as the window left
// of the world view's border, and that view is the frame the program draws in a window of its
// size: here the same window made that size. The window stands in the screen's corner, where it
// fits whole.
TEST_F(WorldView, AWindowThatCannotWidenSplitsAndItsEyesHalfIsAWindowsFrame)
{
    keys(" ");
    run.x.move(run.window, 0, 0);
    run.x.resize(run.window, 1280, 720);
    show("F3");
    settle();
    ASSERT_EQ(run.x.size(run.window), std::make_pair(1280, 720));
    const image split = shot();
    const int eye_width = world_view_left(split);
    ASSERT_GT(eye_width, 640) << "the eye's view no wider than half";
    ASSERT_LT(eye_width, 1280 - 320) << "the world view narrower than a quarter";
    show("F3");
    run.x.resize(run.window, eye_width, 720);
    settle();
    const image alone = shot();
    ASSERT_EQ(alone.width, eye_width);
    EXPECT_LE(compare_pixels(alone, split, 1, 0, 0).pixels, 12);
}

// The light's ball, yellow, stands where the world view's camera sees the light: above the
// origin while the light is fixed, wherever the eye goes; 3 above the eye at the viewpoint,
// going with it.
TEST_F(WorldView, TheLightStandsWhereTheWorldViewSeesIt)
{
    show_world();
    for (const char* typed : {"", "XXXXXyyy", "LL", "XXXXX", "O"}) {
        SCOPED_TRACE(typed);
        keys(typed);
        settle();
        const image picture = shot();
        const vec3 stored = {light_pos[0], light_pos[1], light_pos[2]};
        const vec3 light = light_mode == LIGHT_VIEWPOINT
                               ? eye_to_world(camera_view(cam_x, cam_y, cam_z), stored)
                               : stored;
        const window_area world = scene_in(picture, WIDENED.world);
        const camera_seen c = world_camera_in(picture, world);
        const window_point p =
            project(light, c.view, c.projection, world.x1 - world.x0 + 1, world.y1 - world.y0 + 1);
        const int x = world.x0 + static_cast<int>(p.x);
        const int y = world.y1 - static_cast<int>(p.y);
        const rgb pixel = picture.at(x, y);
        EXPECT_TRUE(pixel.r > 240 && pixel.g > 240 && pixel.b < 20)
            << pixel.r << ", " << pixel.g << ", " << pixel.b << " at " << x << ", " << y;
    }
}

// The blue cube's pixels: how many, their middle across, and the rows they span.
struct blue_seen {
    int pixels;
    double middle_x;
    int rows;
};

blue_seen blue_cube(const image& shot, const window_area& a)
{
    blue_seen seen = {0, 0, 0};
    int top = a.y1 + 1;
    int bottom = a.y0 - 1;
    for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
            const rgb p = shot.at(x, y);
            if (p.r < 10 && p.b > 40 && std::abs(2 * p.g - p.b) < 12) {
                ++seen.pixels;
                seen.middle_x += x;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    seen.middle_x /= std::max(seen.pixels, 1);
    seen.rows = bottom - top + 1;
    return seen;
}

// The Y axis's column in a view: the middle of its green, the frame's pure green.
double y_axis_x(const image& shot, const window_area& a)
{
    double sum = 0;
    int n = 0;
    for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
            const rgb p = shot.at(x, y);
            if (p.g > 200 && p.r < 40 && p.b < 40) {
                sum += x;
                ++n;
            }
        }
    }
    return n > 0 ? sum / n : -1;
}

// The wheel turned up, X's button 4 and GLUT's 3, zooms in: the blue cube grows with every
// notch, by even steps, until the view is as far in as it goes, where the cube spans at least an
// eighth of the view's height (a seventh, seen square); a notch past that changes nothing, and
// one notch down after thirty up zooms out at once.
TEST_F(WorldView, TheWheelTurnedUpZoomsInToTheCubes)
{
    show_world();
    const window_area world = WIDENED.world;
    std::vector<int> sizes = {blue_cube(shot(), world).pixels};
    ASSERT_GT(sizes.front(), 20) << "no blue cube in the world view";
    for (int notch = 1; notch <= 30; ++notch) {
        run.x.click(4);
        if (notch <= 10) {
            settle();
            sizes.push_back(blue_cube(shot(), world).pixels);
        }
    }
    settle();
    const image in = shot();
    std::size_t growing = 1;
    while (growing < sizes.size() && sizes[growing] > sizes[growing - 1] * 1.2) {
        ++growing;
    }
    EXPECT_GE(growing, 4U) << "the wheel stopped after " << growing - 1 << " notches";
    for (std::size_t i = growing; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i], sizes[growing - 1]) << "notch " << i << " past the limit";
    }
    EXPECT_GE(blue_cube(in, world).rows * 8, world.y1 - world.y0 + 1);
    run.x.click(5);
    settle();
    EXPECT_LT(blue_cube(shot(), world).pixels, blue_cube(in, world).pixels * 0.9)
        << "a notch down after thirty up";
}

// Left and right agree: the blue cube stands right of the Y axis in the eye's view and in the
// world view, at the start, and after the world view was turned half round and Home pressed.
TEST_F(WorldView, LeftAndRightAgreeInBothHalves)
{
    show_world();
    const auto right_of_y = [this](const window_area& a) {
        const image picture = shot();
        return blue_cube(picture, a).middle_x - y_axis_x(picture, a);
    };
    EXPECT_GT(right_of_y(WIDENED.eye), 10) << "in the eye's view";
    EXPECT_GT(right_of_y(WIDENED.world), 5) << "in the world view";
    const window_spot from = WIDENED.world.middle();
    drag(from, {moved(from, 180, 0), moved(from, 360, 0)});
    settle();
    EXPECT_LT(right_of_y(WIDENED.world), 0) << "turned half round, the world view shows it left";
    run.x.press("Home");
    settle();
    EXPECT_GT(right_of_y(WIDENED.world), 5) << "after Home";
}

// Turned and zoomed by the mouse, the world view gives back the very frame: dragged back to
// where the drag began, after going far past the window's edge; a notch of the wheel taken back;
// and Home after both. None of it prints a line or changes a pixel of the eye's half, and the
// wheel over the eye's half does nothing.
TEST_F(WorldView, TurnedAndZoomedItGivesBackTheSameFrame)
{
    show_world();
    const window_spot from = WIDENED.world.middle();
    const image start = shot();
    const image eye_start = part(start, eye_half());
    const auto expect_eye_untouched = [&](const char* when) {
        EXPECT_EQ(compare_pixels(part(shot(), eye_half()), eye_start).pixels, 0) << when;
    };

    run.x.button(1, true);
    point_at(moved(from, 60, 40));
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    EXPECT_GT(compare_pixels(shot(), start).pixels, 500) << "the view did not turn";
    expect_eye_untouched("turned");
    point_at(moved(from, 3000, -3000));
    point_at(from);
    run.x.button(1, false);
    EXPECT_EQ(settle(), camera_line(HOME_X, HOME_Y, HOME_Z));
    EXPECT_EQ(compare_pixels(shot(), start).pixels, 0) << "dragged back";

    run.x.click(4);
    settle();
    EXPECT_GT(compare_pixels(shot(), start).pixels, 500) << "the wheel did not zoom";
    expect_eye_untouched("zoomed");
    run.x.click(5);
    settle();
    EXPECT_EQ(compare_pixels(shot(), start).pixels, 0) << "a notch back";

    drag(from, {moved(from, 30, 0), moved(from, 90, -50)});
    run.x.click(5);
    run.x.click(5);
    settle();
    EXPECT_GT(compare_pixels(shot(), start).pixels, 500);
    run.x.press("Home");
    settle();
    EXPECT_EQ(compare_pixels(shot(), start).pixels, 0) << "Home";

    point_at(eye_half().middle());
    run.x.click(4);
    run.x.click(4);
    settle();
    EXPECT_EQ(compare_pixels(shot(), start).pixels, 0) << "the wheel over the eye's half";
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.out(), "");
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
