// Moving the light's call with the mouse in the real window, found as a user finds it: the marked
// line by its colour, the rows by their count. In each mode and under F4: a click, or a press let
// go where it began, changes nothing; drags down and up by one row after another first reach the
// neighbouring place, which the mark showed before the release, and give that mode's frame as
// the L key gives it; let go above or below the panel, where no place is marked, nothing changes.
// Also F4's frame against the fixed pipeline's. Built into the Windows program's tests too,
// which run it under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "mouse.h"
#include "scene_math.h"

namespace {

// The places from the top of the listings, and the mode that calls in each.
constexpr int MODE_OF_PLACE[3] = {LIGHT_VIEWPOINT, LIGHT_FIXED, LIGHT_MOVING};

int place_of(int mode)
{
    return static_cast<int>(std::find(std::begin(MODE_OF_PLACE), std::end(MODE_OF_PLACE), mode) -
                            std::begin(MODE_OF_PLACE));
}

// The light's marker at the origin, where the key 4 puts it: in the moving mode its wire cube
// turns with the orbit's angle, which goes on between any two frames.
window_area marker_box()
{
    const mat4 view = camera_view(HOME_X, HOME_Y, HOME_Z);
    const mat4 projection = window_projection(SIZE, SIZE);
    window_area box = {SIZE, SIZE, 0, 0};
    for (const double dx : {-0.06, 0.06}) {
        for (const double dy : {-0.06, 0.06}) {
            for (const double dz : {-0.06, 0.06}) {
                const window_point p = project({dx, dy, dz}, view, projection, SIZE, SIZE);
                const int x = static_cast<int>(p.x);
                const int y = SIZE - 1 - static_cast<int>(p.y);
                box = {std::min(box.x0, x - 2), std::min(box.y0, y - 2), std::max(box.x1, x + 2),
                       std::max(box.y1, y + 2)};
            }
        }
    }
    return box;
}

struct call_case {
    const char* name;
    bool shaders;
    int mode;
};

void PrintTo(const call_case& c, std::ostream* os) { *os << c.name; }

// What a hand saw while it held the call, and the frame after it let go.
struct drop_seen {
    int marked_row;     // the row of the place marked while held, or -1
    int marking_shown;  // pixels of the marking colour in the panel while held
    int mode;           // the mode whose frame shows afterwards, or -1
};

class LightCall : public Mouse, public ::testing::WithParamInterface<call_case> {
  protected:
    // The light at the origin, where the orbit does not move it, so that every mode's frame
    // stands still but for the orbit's angle and the marker; the cubes paused; the calls shown;
    // each mode's frame, from the L key; then the case's mode.
    void SetUp() override
    {
        Mouse::SetUp();
        keys(" 4");
        show("F2");
        if (GetParam().shaders) {
            show("F4");
        }
        calls = panel();
        for (int mode = 0; mode < 3; ++mode) {
            if (mode > 0) {
                keys("L");
            }
            frames[mode] = parked();
        }
        keys("L");
        for (int mode = 0; mode < GetParam().mode; ++mode) {
            keys("L");
        }
    }

    const int* place_rows() const
    {
        return GetParam().shaders ? SHADER_PLACES : FIXED_PIPELINE_PLACES;
    }

    // Pixels that differ but for the marker and the row of the orbit's angle.
    int differing(const image& a, const image& b) const
    {
        const window_area marker = marker_box();
        const window_area orbit = row_of(calls, GetParam().shaders ? ANGLE_ROW : ROTATION_ROW);
        return compare_pixels(
                   a, b, 0, 0, 0,
                   [&](int x, int y) { return !marker.contains(x, y) && !orbit.contains(x, y); })
            .pixels;
    }

    // The mode whose frame the window shows, or -1 for none of them.
    int mode_shown(const image& shot) const
    {
        for (int mode = 0; mode < 3; ++mode) {
            if (differing(shot, frames[mode]) == 0) {
                return mode;
            }
        }
        return -1;
    }

    // The pointer parked, and the window once a key's frame is on it and it stands still but
    // for the orbit's angle.
    image parked()
    {
        point_at(PARKED);
        EXPECT_TRUE(run.line_for('a'));
        return steady();
    }

    // Waits until the picture stands still but for the orbit's angle, without a key, which
    // would end the drag.
    image steady()
    {
        EXPECT_TRUE(run.x.wait_for_frames(2, patience));
        image shown = run.x.capture(run.window);
        for (int frame = 0; frame < MOST_SETTLING_FRAMES; ++frame) {
            EXPECT_TRUE(run.x.wait_for_frames(1, patience));
            image next = run.x.capture(run.window);
            if (differing(next, shown) == 0) {
                break;
            }
            shown = std::move(next);
        }
        return shown;
    }

    // Where the hand takes the marked line: on its arrow, halfway up its ink.
    window_spot marked_line()
    {
        const std::optional<window_area> line = marked_line_in(parked(), calls);
        EXPECT_TRUE(line) << "no marked line";
        return line ? window_spot{line->x0 + 4, (line->y0 + line->y1) / 2} : PARKED;
    }

    // The call taken, moved by (dx, dy) pixels in four steps, held for a picture, let go.
    drop_seen move_call(int dx, int dy)
    {
        const window_spot from = marked_line();
        point_at(from);
        run.x.button(1, true);
        for (int i = 1; i <= 4; ++i) {
            point_at(moved(from, dx * i / 4, dy * i / 4));
        }
        const image held = steady();
        run.x.button(1, false);
        drop_seen seen = {marked_place_row(held, calls), 0, -1};
        // The moved call itself is drawn where the pointer holds it, and the panel's own marked
        // line is lifted out of it: within the panel only the moved call and the mark remain.
        seen.marking_shown = find_colour(held, calls, MARKING).pixels;
        seen.mode = mode_shown(parked());
        return seen;
    }

    // Back to the case's mode with the L key.
    void back_to(int shown_mode)
    {
        light_mode = shown_mode;
        while (light_mode != GetParam().mode) {
            keys("L");
        }
    }

    void a_click_changes_nothing();
    void drags_reach_the_neighbouring_place_first();
    void let_go_outside_the_panel_changes_nothing();

    window_area calls{};
    image frames[3];
};

// The frames of the three modes differ, so that each is known by its picture, and the marked
// line stands at its mode's place. A click on it, and a press let go where it began after a way
// round, change nothing: the frame after is the one before, to the pixel.
void LightCall::a_click_changes_nothing()
{
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            EXPECT_GT(differing(frames[a], frames[b]), 50) << a << " and " << b;
        }
    }
    const int mode = GetParam().mode;
    const window_spot from = marked_line();
    EXPECT_EQ(row_at(calls, from.y), place_rows()[place_of(mode)]);
    point_at(from);
    run.x.click(1);
    EXPECT_EQ(mode_shown(parked()), mode) << "clicked";
    point_at(from);
    run.x.button(1, true);
    point_at(moved(from, 0, 30));
    point_at(moved(from, 25, -40));
    point_at(moved(from, 2, -1));
    run.x.button(1, false);
    EXPECT_EQ(mode_shown(parked()), mode) << "let go where it began";
}

// Dragged down, then up, by one row after another less a quarter, the call stays until it is
// nearer to the neighbouring place than to its own, and then goes there and nowhere else, as
// the mark showed before the release: the frame is that mode's, as the L key gives it. A drag
// up never lands in the rotation, a drag down never at the viewpoint; past the last place the
// call stays.
void LightCall::drags_reach_the_neighbouring_place_first()
{
    const int mode = GetParam().mode;
    const int place = place_of(mode);
    const int* rows = place_rows();
    const double row = row_height(calls);
    for (const int way : {1, -1}) {
        SCOPED_TRACE(way > 0 ? "down" : "up");
        const int neighbour = place + way;
        const bool has_neighbour = neighbour >= 0 && neighbour < 3;
        const int apart = has_neighbour ? std::abs(rows[neighbour] - rows[place]) : 3;
        bool changed = false;
        for (int k = 1; k <= apart && !changed; ++k) {
            SCOPED_TRACE(k);
            const drop_seen seen =
                move_call(0, way * static_cast<int>(std::lround((k - 0.25) * row)));
            if (seen.mode == mode) {
                EXPECT_EQ(seen.marked_row, rows[place]);
                continue;
            }
            changed = true;
            ASSERT_TRUE(has_neighbour) << "moved past the last place";
            EXPECT_EQ(seen.mode, MODE_OF_PLACE[neighbour]);
            EXPECT_EQ(seen.marked_row, rows[neighbour]);
            EXPECT_GE(2 * k, apart) << "nearer to its own place than to the neighbour";
            back_to(seen.mode);
        }
        EXPECT_EQ(changed, has_neighbour);
    }
}

// Held above the panel, or below it, no place is marked and nothing of the panel shows the
// marking colour; let go there, nothing changes.
void LightCall::let_go_outside_the_panel_changes_nothing()
{
    const int mode = GetParam().mode;
    const window_spot from = marked_line();
    for (const int y : {calls.y0 - 20, calls.y1 + 20}) {
        SCOPED_TRACE(y);
        const drop_seen seen = move_call(0, y - from.y);
        EXPECT_EQ(seen.marked_row, -1);
        EXPECT_EQ(seen.marking_shown, 0);
        EXPECT_EQ(seen.mode, mode);
    }
}

// One program a case, each check from the case's mode.
TEST_P(LightCall, GoesWhereTheHandPutsItAndNowhereElse)
{
    {
        SCOPED_TRACE("a click");
        a_click_changes_nothing();
    }
    {
        SCOPED_TRACE("drags");
        drags_reach_the_neighbouring_place_first();
    }
    {
        SCOPED_TRACE("outside the panel");
        let_go_outside_the_panel_changes_nothing();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LightCall,
                         ::testing::Values(call_case{"Fixed", false, LIGHT_FIXED},
                                           call_case{"Moving", false, LIGHT_MOVING},
                                           call_case{"Viewpoint", false, LIGHT_VIEWPOINT},
                                           call_case{"ShadersFixed", true, LIGHT_FIXED},
                                           call_case{"ShadersMoving", true, LIGHT_MOVING},
                                           call_case{"ShadersViewpoint", true, LIGHT_VIEWPOINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key during the move ends it where it began: the call goes nowhere, wherever it is let go.
TEST_F(Mouse, AKeyDuringTheMoveLeavesTheCallWhereItWas)
{
    keys(" 4");
    show("F2");
    const window_area calls = panel();
    const image before = parked_shot();
    const std::optional<window_area> line = marked_line_in(before, calls);
    ASSERT_TRUE(line);
    const window_spot from = {line->x0 + 4, (line->y0 + line->y1) / 2};
    point_at(from);
    run.x.button(1, true);
    point_at(moved(from, 0, -static_cast<int>(2 * row_height(calls))));
    keys("a");
    point_at(moved(from, 0, static_cast<int>(3 * row_height(calls))));
    run.x.button(1, false);
    EXPECT_EQ(compare_pixels(parked_shot(), before).pixels, 0);
}

// F4 draws the lit cubes with the shader program: the frame is the fixed pipeline's up to
// rounding, in each mode; F4 again gives the fixed pipeline's back exactly.
TEST_F(Mouse, TheShadersDrawTheFixedPipelinesFrame)
{
    keys(" 4");
    const window_area marker = marker_box();
    for (const char* mode_keys : {"", "L", "L"}) {
        SCOPED_TRACE(light_mode);
        keys(mode_keys);
        const image fixed = parked_shot();
        show("F4");
        const image shaded = parked_shot();
        // The last bits of the lighting sums, on the cubes' edges.
        EXPECT_LE(compare_pixels(shaded, fixed, 2).pixels, 40);
        show("F4");
        EXPECT_EQ(compare_pixels(parked_shot(), fixed, 0, 0, 0,
                                 [&](int x, int y) { return !marker.contains(x, y); })
                      .pixels,
                  0);
    }
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

// On an OpenGL without shaders (1.4 here), F4 changes nothing in the scene: a line over the
// eye's view says why, on a backdrop of its own, and the program goes on, with no GL error and
// no word on standard error.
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
    run.x.move_pointer(run.window, PARKED.x, PARKED.y);
    const image before = settled();
    run.x.press("F4");
    const image after = settled();
    const colour_found notice = find_colour(after, {0, 0, SIZE - 1, SIZE - 1}, BACKDROP);
    ASSERT_GT(notice.pixels, 100) << "no notice";
    const pixel_difference changed = compare_pixels(after, before);
    EXPECT_GT(changed.pixels, 100);
    EXPECT_TRUE(notice.box.contains(changed.x0, changed.y0) &&
                notice.box.contains(changed.x1, changed.y1))
        << "changed from " << changed.x0 << ", " << changed.y0 << " to " << changed.x1 << ", "
        << changed.y1;
    EXPECT_LT(notice.box.y1, SIZE / 4) << "the notice over the eye's view's top";
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

// Where the context offers less than GLSL 3.30 (OpenGL 2.1 here), F4 draws with the GLSL 1.10
// pair: the frame is the fixed pipeline's up to rounding, in each mode.
TEST(OpenGL21, F4DrawsTheFixedPipelinesFrameWithGLSL110)
{
    session run({"-gldebug"}, {{"MESA_GL_VERSION_OVERRIDE", "2.1"}, {"MESA_DEBUG", "1"}});
    ASSERT_NE(run.window, 0UL);
    const auto settled = [&run] {
        EXPECT_TRUE(run.line_for('a'));
        EXPECT_TRUE(run.x.wait_for_frames(3, patience));
        return run.x.capture(run.window);
    };
    ASSERT_TRUE(run.line_for(' '));
    ASSERT_TRUE(run.line_for('4'));
    run.x.move_pointer(run.window, PARKED.x, PARKED.y);
    for (const char mode : {'a', 'L', 'L'}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(run.line_for(mode));
        const image fixed = settled();
        run.x.press("F4");
        const image shaded = settled();
        EXPECT_LE(compare_pixels(shaded, fixed, 2).pixels, 40);
        run.x.press("F4");
        settled();
    }
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

// An OpenGL 2.0 made to offer GLSL 1.00, which knows no #version 110: F4 builds nothing (some
// drivers take such shaders and crash in the link) and says why inside the eye's view, wrapped
// to its width, beside the world view at 1280 x 720: the notice's backdrop stays left of the
// world view's half, and the program goes on.
TEST(NoGLSL110, F4SaysSoInsideTheEyesView)
{
    session run({}, {{"MESA_GL_VERSION_OVERRIDE", "2.0"}, {"MESA_GLSL_VERSION_OVERRIDE", "100"}});
    ASSERT_NE(run.window, 0UL);
    run.x.move(run.window, 0, 0);
    run.x.resize(run.window, 1280, 720);
    ASSERT_TRUE(run.line_for(' '));
    run.x.press("F3");
    run.x.press("F4");
    ASSERT_TRUE(run.line_for('a'));
    ASSERT_TRUE(run.x.wait_for_frames(3, patience));
    const image shot = run.x.capture(run.window);
    ASSERT_EQ(shot.width, 1280);
    const colour_found notice = find_colour(shot, {0, 0, 1279, 719}, BACKDROP);
    ASSERT_GT(notice.pixels, 100) << "no notice";
    EXPECT_LT(notice.box.x1, 640) << "the notice runs into the world view";
    EXPECT_LT(notice.box.y1, 360);
    ASSERT_TRUE(run.escape_exits_cleanly());
}

}  // namespace
