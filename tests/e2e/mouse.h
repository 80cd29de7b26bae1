// The real program and a keeper of its scene state in the test's process, for the tests that
// drive it with the mouse. Where to point is found in the window's picture, or from numbers
// written here, as a user finds it; never from the program's layout.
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
#include "picture_spots.h"
#include "pixel_difference.h"
#include "scene_start.h"
#include "session.h"
#include "teaching/common/commands.h"
#include "teaching/common/number_id.h"
#include "teaching/common/state.h"

constexpr int SIZE = 500;
// A 500 x 500 window: half its side, 250 pixels, covers the eye's range of 20 in 200 steps of
// 0.1, 1.25 pixels a step, and the light's range of 10 in 100, 2.5 pixels a step.
constexpr double EYE_PIXELS = 1.25;
// Frames that settle waits at most for the screen to stop changing.
constexpr int MOST_SETTLING_FRAMES = 5;
// Where the pointer rests when it should be over nothing of the panels: the eye's view's top
// right corner.
constexpr window_spot PARKED = {SIZE - 5, 5};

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

// The two views of a window with F3.
struct halves {
    window_area eye;
    window_area world;
};
// The 500 x 500 window that F3 widened to twice its width: the eye's view is the window as it
// was, the world view what was added.
constexpr int WIDE = 2 * SIZE;
constexpr halves WIDENED = {{0, 0, SIZE - 1, SIZE - 1}, {SIZE, 0, WIDE - 1, SIZE - 1}};

// The program started with a keeper of its scene state in this process: keys go to both, so
// that a test knows the values the program shows. Public, for the tables of what a test does.
class Mouse : public ::testing::Test {
  public:
    void SetUp() override
    {
        start_scene();
        teaching = {};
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
    // frames at most. A key ends a drag: not for the middle of one.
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

    // F1 to F4, here as in the program.
    void show(const char* function_key)
    {
        run.x.press(function_key);
        run_special_key(teaching, std::stoi(function_key + 1));
        ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    }

    // F3, and the window widened to hold the world view, or given back its size.
    void show_world_view()
    {
        const bool shown = !teaching.shown[PANEL_WORLD];
        show("F3");
        const std::pair<int, int> wanted = {shown ? WIDE : SIZE, SIZE};
        for (int i = 0; i < 100 && run.x.size(run.window) != wanted; ++i) {
            ASSERT_TRUE(run.x.wait_for_frames(1, patience));
        }
        ASSERT_EQ(run.x.size(run.window), wanted);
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

    // The window as it stands, the pointer parked over nothing.
    image parked_shot()
    {
        point_at(PARKED);
        settle();
        return run.x.capture(run.window);
    }

    // The call panel in the window's picture, once the window stands still.
    window_area panel()
    {
        settle();
        const std::optional<window_area> found = call_panel_in(run.x.capture(run.window));
        EXPECT_TRUE(found) << "no call panel in the window";
        return found.value_or(window_area{0, 0, SIZE - 1, SIZE - 1});
    }

    // Where a number of the fixed pipeline's listing stands, found in its row's words: a number
    // that the pointer marks keeps its place, and its box keeps clear of the words.
    window_spot spot(number_id number)
    {
        const window_area p = panel();
        const image shot = run.x.capture(run.window);
        const bool light = number >= LIGHT_X;
        // gluLookAt's eye, target and up vector stand on three rows.
        const int row = light ? ARRAY_ROW : LOOK_AT_ROW + (number - EYE_X) / 3;
        const std::vector<window_area> words = words_in(shot, p, row);
        // "GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 1.00f };", counted from its end, as a
        // small underscore may not show; "gluLookAt(1.69, 2.90, 7.49,   // eye" and below it
        // "0.00, 0.00, 0.00,   // target" and "0.00, 1.00, 0.00);  // up".
        const std::size_t first = light ? words.size() - 5 : 0;
        const std::size_t word =
            first + static_cast<std::size_t>(light ? number - LIGHT_X : (number - EYE_X) % 3);
        EXPECT_GE(words.size(), 5U) << "row " << row;
        if (words.size() < 5) {
            return PARKED;
        }
        return on_word(words, word, number == EYE_X);
    }

    // A pixel of the panel between its numbers: on the "//" of gluLookAt's "// eye".
    window_spot spot_between_numbers()
    {
        const window_area p = panel();
        const std::vector<window_area> words = words_in(run.x.capture(run.window), p, LOOK_AT_ROW);
        EXPECT_EQ(words.size(), 5U);
        return words.size() > 3 ? words[3].middle() : PARKED;
    }

    // With GL errors reported on standard error, which every test that ends the program reads.
    session run{{"-gldebug"}, {{"MESA_DEBUG", "1"}}};

    // Drags the eye's x from its number by steps of 25 pixels to the right: 20 steps of 0.1.
    window_spot start_eye_drag()
    {
        const window_spot from = spot(EYE_X);
        point_at(from);
        run.x.button(1, true);
        point_at(moved(from, 25, 0));
        return from;
    }
};

#endif
