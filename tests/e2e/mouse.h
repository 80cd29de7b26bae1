// The real program and a keeper of its scene state in the test's process, for the tests that
// drive it with the mouse: the call panel's numbers are where the program's own layout puts
// them in a 500 x 500 window.
#ifndef ORVENA_TESTS_E2E_MOUSE_H
#define ORVENA_TESTS_E2E_MOUSE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "input/commands.h"
#include "panel_spots.h"
#include "pixel_difference.h"
#include "scene_start.h"
#include "session.h"
#include "teaching/common/commands.h"
#include "teaching/mouse/drag.h"
#include "teaching/common/state.h"

constexpr int SIZE = 500;
// A 500 x 500 window: half its side, 250 pixels, covers the eye's range of 20 in 200 steps of
// 0.1, 1.25 pixels a step, and the light's range of 10 in 100, 2.5 pixels a step.
constexpr double EYE_PIXELS = 1.25;
// Frames that settle waits at most for the screen to stop changing.
constexpr int MOST_SETTLING_FRAMES = 5;

inline std::string camera_line(float x, float y, float z)
{
    char line[128];
    std::snprintf(line, sizeof line, "Camera: %f, %f, %f", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z));
    return line + LINE_END;
}

// The start value plus the steps for so many pixels, as a 32-bit float.
inline float stepped(float start, int pixels, double pixels_a_step)
{
    return static_cast<float>(start + std::round(pixels / pixels_a_step) / 10);
}

inline window_spot moved(window_spot s, int dx, int dy) { return {s.x + dx, s.y + dy}; }

// The program started with a keeper of its scene state in this process: keys go to both, so
// that the window's layout here is the program's. Public, for the tables of what a test does.
class Mouse : public ::testing::Test {
  public:
    void SetUp() override
    {
        start_scene();
        std::fill(std::begin(teaching.shown), std::end(teaching.shown), false);
        teaching.world_view = WORLD_VIEW_START;
        end_drag(teaching);
        ASSERT_NE(run.window, 0UL);
    }

    // Types the keys, each answered by its console line, and keeps the copy in step.
    void keys(const std::string& typed)
    {
        for (const char c : typed) {
            ASSERT_TRUE(run.line_for(c)) << c;
            apply_key(static_cast<unsigned char>(c));
        }
    }

    // A key without a command: its console line comes after everything sent before it, and
    // two frames later one drawn after it is on the screen. Where a driver hands its frames to
    // the X server late or in parts (zink, through a Vulkan swapchain), the screen is taken as
    // settled once two frames in a row show the same picture; in a moving scene, after a few
    // frames at most.
    std::string settle()
    {
        const std::optional<std::string> line = run.line_for('a');
        EXPECT_TRUE(line);
        EXPECT_TRUE(run.x.wait_for_frames(2, patience));
        image shown = run.x.capture(run.window);
        for (int frame = 0; frame < MOST_SETTLING_FRAMES; ++frame) {
            EXPECT_TRUE(run.x.wait_for_frames(1, patience));
            image next = run.x.capture(run.window);
            if (compare_pixels(next, shown).pixels == 0) {
                break;
            }
            shown = std::move(next);
        }
        return line.value_or("");
    }

    // F1 to F3, here as in the program.
    void show(const char* function_key)
    {
        run.x.press(function_key);
        run_special_key(std::stoi(function_key + 1));
        ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    }

    void point_at(const window_spot& spot) { run.x.move_pointer(run.window, spot.x, spot.y); }

    // The left button pressed at from, the pointer through the places, released at the last.
    void drag(const window_spot& from, const std::vector<window_spot>& through)
    {
        point_at(from);
        run.x.button(1, true);
        for (const window_spot& spot : through) {
            point_at(spot);
        }
        run.x.button(1, false);
    }

    window_spot spot(number_id number) { return number_spot(number, SIZE, SIZE); }

    // With GL errors reported on standard error, which every test that ends the program reads.
    session run{{"-gldebug"}, {{"MESA_DEBUG", "1"}}};

    // Drags the eye's x from its number by steps of 25 pixels to the right: 20 steps of 0.1.
    void start_eye_drag()
    {
        point_at(spot(EYE_X));
        run.x.button(1, true);
        point_at(moved(spot(EYE_X), 25, 0));
    }
};

#endif
