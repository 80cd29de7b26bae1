// Moving the light's call with the mouse in the real window, and the same lesson in shaders (F4):
// a drop in each place gives that mode's frame, as the L key gives it; a drop outside the panel
// and a key during the move change nothing; F4's frame is the fixed pipeline's. Built into the
// Windows program's tests too, which run it under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mouse.h"
#include "scene_math.h"

namespace {

// Pixels that differ outside the light's marker at the origin: in the moving mode its wire cube
// turns with the orbit's angle, which goes on between any two frames.
int differing_but_the_marker(const image& a, const image& b)
{
    const mat4 view = camera_view(HOME_X, HOME_Y, HOME_Z);
    const mat4 projection = window_projection(SIZE, SIZE);
    double x0 = SIZE;
    double x1 = 0;
    double y0 = SIZE;
    double y1 = 0;
    for (const double dx : {-0.06, 0.06}) {
        for (const double dy : {-0.06, 0.06}) {
            for (const double dz : {-0.06, 0.06}) {
                const window_point p = project({dx, dy, dz}, view, projection, SIZE, SIZE);
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, SIZE - 1 - p.y);
                y1 = std::max(y1, SIZE - 1 - p.y);
            }
        }
    }
    return compare_pixels(
               a, b, 0, 0, 0,
               [&](int x, int y) { return x < x0 - 2 || x > x1 + 2 || y < y0 - 2 || y > y1 + 2; })
        .pixels;
}

class LightCall : public Mouse {
  protected:
    // The light at the origin, where the orbit does not move it, so that every mode's frame
    // stands still; the cubes paused; the calls shown.
    void start()
    {
        keys(" 4");
        show("F2");
    }
    // The pointer where it marks nothing, and the frame then.
    image still_frame()
    {
        point_at({SIZE - 5, 5});
        settle();
        return run.x.capture(run.window);
    }
    // The light's call taken and let go on the place: no line is printed for it.
    void move_call_to(int place)
    {
        const window_spot to = place_spot(place, SIZE, SIZE);
        drag(light_call_spot(SIZE, SIZE), {moved(to, 0, 8), moved(to, 0, 3), to});
        drop_light_call(place);
    }
};

// Let go on each place, the light takes that place's mode: the frame is the one that the L key
// gives in that mode, status line included; nothing is printed.
TEST_F(LightCall, ADropInEachPlaceGivesThatModesFrame)
{
    start();
    for (const int place : {0, 2, 1}) {
        SCOPED_TRACE(place);
        move_call_to(place);
        EXPECT_EQ(light_mode, mode_of_place(place));
        // The calls hidden: in the moving mode their rotation's angle goes on.
        show("F2");
        const image dropped = still_frame();
        keys("LLL");
        EXPECT_EQ(differing_but_the_marker(still_frame(), dropped), 0);
        show("F2");
    }
    EXPECT_EQ(settle(), camera_line(HOME_X, HOME_Y, HOME_Z));
}

// Let go outside the panel, or after a key, the call goes nowhere: the frame is the one before.
TEST_F(LightCall, ADropOutsideOrAfterAKeyChangesNothing)
{
    start();
    const image before = still_frame();
    drag(light_call_spot(SIZE, SIZE), {place_spot(0, SIZE, SIZE), {SIZE / 2, 10}});
    EXPECT_EQ(compare_pixels(still_frame(), before).pixels, 0) << "dropped outside the panel";
    point_at(light_call_spot(SIZE, SIZE));
    run.x.button(1, true);
    point_at(place_spot(0, SIZE, SIZE));
    keys("a");
    point_at(place_spot(2, SIZE, SIZE));
    run.x.button(1, false);
    EXPECT_EQ(compare_pixels(still_frame(), before).pixels, 0) << "after a key";
}

// F4 draws the lit cubes with the shader program: the frame is the fixed pipeline's up to
// rounding, in each mode; F4 again gives the fixed pipeline's back exactly.
TEST_F(LightCall, TheShadersDrawTheFixedPipelinesFrame)
{
    keys(" 4");
    for (const char* mode_keys : {"", "L", "L"}) {
        SCOPED_TRACE(light_mode);
        keys(mode_keys);
        const image fixed = still_frame();
        show("F4");
        const image shaded = still_frame();
        // The last bits of the lighting sums, on the cubes' edges.
        EXPECT_LE(compare_pixels(shaded, fixed, 2).pixels, 40);
        show("F4");
        EXPECT_EQ(differing_but_the_marker(still_frame(), fixed), 0);
    }
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

// On an OpenGL without shaders (1.4 here), F4 changes nothing in the scene: a line over the
// eye's view says why, and the program goes on, with no GL error and no word on standard error.
TEST(OldOpenGL, F4SaysWhyAndChangesNothingElse)
{
    session run({"-gldebug"}, {{"MESA_GL_VERSION_OVERRIDE", "1.4"}, {"MESA_DEBUG", "1"}});
    ASSERT_NE(run.window, 0UL);
    const auto settled = [&run] {
        EXPECT_TRUE(run.line_for('a'));
        EXPECT_TRUE(run.x.wait_for_frames(2, patience));
        return run.x.capture(run.window);
    };
    ASSERT_TRUE(run.line_for(' '));
    run.x.move_pointer(run.window, SIZE - 5, 5);
    const image before = settled();
    run.x.press("F4");
    const image after = settled();
    start_scene();
    teaching.shaders_wanted = true;
    teaching.shader_notice = "shaders need OpenGL 2.0; this one is 1.4";
    const window_area notice = from_top(window_as_shown(SIZE, SIZE).notice.band, SIZE);
    teaching.shaders_wanted = false;
    teaching.shader_notice.clear();
    int inside = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const rgb p = before.at(x, y);
            const rgb q = after.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                ASSERT_TRUE(notice.contains(x, y)) << x << ", " << y;
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 100) << "no notice";
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
