// A lesson opened by its command line against the same state reached by keys and the mouse:
// the same picture; and the command Ctrl+L copies from that frame opens it again.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "frame_support.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/events/drag.h"
#include "teaching/lesson/lesson.h"

namespace {

// A number dragged from its place by pixels to the right, in a 500 x 500 window: 1.25 pixels a
// step of 0.1 of the target, 12.5 of the up vector, 2.78 a degree of the cut-off.
void drag_number(number_id number, int pixels)
{
    drawn_frame frame{};
    frame.snapshot = snapshot_of_scene();
    frame.layout.width = 500;
    frame.layout.height = 500;
    press_number(teaching, frame, number, 0, 0);
    drag_to(teaching, pixels, 0);
    end_drag(teaching.drag);
}

struct lesson_case {
    const char* name;
    std::function<void()> by_hand;  // keys, the mouse, the function keys
    std::vector<std::string> options;
};

void PrintTo(const lesson_case& c, std::ostream* os) { *os << c.name; }

class LessonByCommand : public Frame, public testing::WithParamInterface<lesson_case> {};

TEST_P(LessonByCommand, IsTheFrameTheKeysAndTheMouseMake)
{
    const lesson_case& c = GetParam();
    teaching.window.plain = {0, 0, WINDOW_SIZE, WINDOW_SIZE};
    c.by_hand();
    const picture by_hand = draw(WINDOW_SIZE, WINDOW_SIZE);
    const std::string copied = lesson_command(lesson_of(snapshot_of_scene(), teaching));

    // Typed in decimals, a value may differ from the keys' sums of 0.1 in the last bit.
    ASSERT_NO_FATAL_FAILURE(open_lesson(c.options));
    EXPECT_LE(compare_frames(by_hand, draw(WINDOW_SIZE, WINDOW_SIZE), 1).pixels, 12)
        << "by the command";

    std::vector<std::string> options;
    for (std::size_t at = copied.find(' '); at != std::string::npos;) {
        const std::size_t next = copied.find(' ', at + 1);
        options.push_back(copied.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        at = next;
    }
    ASSERT_NO_FATAL_FAILURE(open_lesson(options));
    EXPECT_EQ(compare_frames(by_hand, draw(WINDOW_SIZE, WINDOW_SIZE), 0).pixels, 0)
        << "by the copied " << copied;
}

INSTANTIATE_TEST_SUITE_P(
    States, LessonByCommand,
    testing::Values(lesson_case{"Start", [] { animate = 0; }, {"--paused"}},
                    lesson_case{"EyeMovedLightAtTheViewpoint",
                                [] { press_keys(" LLXXXyyZ"); },
                                {"--paused", "--mode=viewpoint", "--eye=1.99,2.7,7.59"}},
                    lesson_case{"MovingAboutXWithTheCalls",
                                [] {
                                    press_keys(" L3");
                                    light_angle = 40;
                                    teaching.shown[PANEL_CALLS] = true;
                                },
                                {"--paused", "--mode=moving", "--light=0,0,3,1",
                                 "--light-axis=1,0,0", "--light-angle=40", "--calls"}},
                    lesson_case{"TargetAndUpDragged",
                                [] {
                                    press_keys(" ");
                                    drag_number(TARGET_X, 5);
                                    drag_number(UP_Z, 25);
                                    teaching.shown[PANEL_CALLS] = true;
                                },
                                {"--paused", "--target=0.4,0,0", "--up=0,1,0.2", "--calls"}},
                    lesson_case{"SpotWithTheWorldView",
                                [] {
                                    press_keys(" ");
                                    teaching.shown[PANEL_WORLD] = true;
                                    spot_on = 1;
                                    drag_number(SPOT_CUTOFF, -50);
                                },
                                {"--paused", "--spot", "--spot-cutoff=12", "--world-view"}},
                    lesson_case{"ADirectionWithTheKeys",
                                [] {
                                    press_keys(" T2");
                                    light_pos[3] = 0;
                                    teaching.shown[PANEL_KEYS] = true;
                                },
                                {"--paused", "--eye=1.69,2.9,-7.49", "--light=3,0,0,0", "--keys"}}),
    [](const testing::TestParamInfo<lesson_case>& info) { return std::string(info.param.name); });

}  // namespace
