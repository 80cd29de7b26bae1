// Input at the wrong moment during a drag in the real window, of a number or of the world view: a
// release that goes elsewhere, a resize, keys, the menu and the wheel; the wheel far past any
// zoom, and windows a pixel across with the world view shown. Whatever comes, no drag stays
// stuck, no value leaves its range, the world view keeps its light in sight, and the program
// makes no GL error.
#include <gtest/gtest.h>

#include <string>

#include "mouse.h"
#include "teaching/world/world_camera.h"

namespace {

// Input at the wrong moment during a drag of the eye's x, which has come 25 pixels, 20 steps,
// by then: whatever comes, the drag ends or goes on soundly, and afterwards the pointer moves
// nothing. The program runs with GL error reporting on.
struct wrong_moment {
    const char* name;
    void (*during)(Mouse& test, const window_spot& from);
    float x;  // the eye's x when all is over
};

void PrintTo(const wrong_moment& c, std::ostream* os) { *os << c.name; }

// The eye's x after 20 and 40 steps from home.
const float three_sixty_nine = static_cast<float>(1.69F + 2.0);
const float five_sixty_nine = static_cast<float>(1.69F + 4.0);

class WrongMoment : public Mouse, public ::testing::WithParamInterface<wrong_moment> {};

TEST_P(WrongMoment, LeavesNoDragStuckAndNoValueOutOfRange)
{
    show("F2");
    const window_spot from = start_eye_drag();
    GetParam().during(*this, from);
    // Afterwards, moving the pointer with no button down changes nothing.
    point_at(moved(from, -200, 100));
    const float x = GetParam().x;
    EXPECT_EQ(settle(), camera_line(x, 2.9F, 7.49F));
    point_at(moved(from, 100, -100));
    EXPECT_EQ(settle(), camera_line(x, 2.9F, 7.49F));
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongMoment,
    ::testing::Values(
        // Past the window's left edge, 300 pixels from the press: down at the limit, -10.
        wrong_moment{"ReleaseOutsideTheWindow",
                     [](Mouse& t, const window_spot& from) {
                         t.point_at(moved(from, -300, 0));
                         t.run.x.button(1, false);
                     },
                     -10},
        wrong_moment{"ReleaseAfterTheFocusWentElsewhere",
                     [](Mouse& t, const window_spot&) {
                         t.run.x.focus(0);
                         t.run.x.button(1, false);
                         t.run.x.focus(t.run.window);
                     },
                     three_sixty_nine},
        wrong_moment{"FarPastTheScreensEdge",
                     [](Mouse& t, const window_spot&) {
                         t.point_at({5000, -5000});
                         t.run.x.button(1, false);
                     },
                     10},
        // The rate stays the one of the press: 25 pixels more are 20 steps more.
        wrong_moment{"ResizeDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.resize(t.run.window, 300, 300);
                         t.point_at(moved(from, 50, 0));
                         t.run.x.button(1, false);
                         // Resized by hand, the window splits side by side as F3 widened it.
                         t.run.x.resize(t.run.window, WIDE, SIZE);
                     },
                     five_sixty_nine},
        // A key ends the drag: the pointer moves on with the button down, to no effect.
        wrong_moment{"KeyDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.type('a');
                         t.point_at(moved(from, 50, 0));
                         t.run.x.button(1, false);
                         t.run.program.read_line(patience);
                     },
                     three_sixty_nine},
        wrong_moment{"PanelHiddenDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.press("F2");
                         t.point_at(moved(from, 50, 0));
                         t.run.x.button(1, false);
                         t.run.x.press("F2");
                     },
                     three_sixty_nine},
        wrong_moment{"FullScreenDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.press("F11");
                         t.point_at(moved(from, 50, 0));
                         t.run.x.button(1, false);
                         t.run.x.press("F11");
                     },
                     three_sixty_nine},
        // The menu opens and takes the pointer; the button let go and a left click away from
        // it, left of where it opened, close it. The menu opens where the pointer is when the
        // program reads the press, so the test waits for it.
        wrong_moment{"RightButtonDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.click(3);
                         ASSERT_EQ(t.run.x.wait_for_mapped("freeglut menu", 1, patience).size(),
                                   1U);
                         t.point_at(moved(from, -20, -10));
                         t.run.x.button(1, false);
                         t.point_at({5, 5});
                         t.run.x.click(1);
                     },
                     three_sixty_nine},
        // The wheel is no button to the panel: the drag goes on.
        wrong_moment{"WheelDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.click(4);
                         t.run.x.click(5);
                         t.point_at(moved(from, 50, 0));
                         t.run.x.button(1, false);
                     },
                     five_sixty_nine}),
    [](const auto& info) { return std::string(info.param.name); });

// Yellow pixels in the world view: its light's ball and label, drawn only where the view's numbers
// are sound.
int yellow_in(const image& shot, const window_area& a)
{
    int n = 0;
    for (int y = a.y0; y <= a.y1; ++y) {
        for (int x = a.x0; x <= a.x1; ++x) {
            const rgb p = shot.at(x, y);
            n += p.r > 200 && p.g > 200 && p.b < 80 ? 1 : 0;
        }
    }
    return n;
}

struct world_moment {
    const char* name;
    void (*during)(Mouse& test, const window_spot& from);
};

void PrintTo(const world_moment& c, std::ostream* os) { *os << c.name; }

class WorldDragMoment : public Mouse, public ::testing::WithParamInterface<world_moment> {};

// The world view turned from its middle, 25 pixels to the right, then input at the wrong
// moment. Afterwards the pointer moving with no button down changes nothing, the world view
// still shows its light, and the program exits cleanly with no GL error.
TEST_P(WorldDragMoment, LeavesNoDragStuckAndTheViewSound)
{
    keys(" ");
    show_world_view();
    const window_spot from = WIDENED.world.middle();
    point_at(from);
    run.x.button(1, true);
    point_at(moved(from, 25, 0));
    GetParam().during(*this, from);
    point_at(moved(from, -100, 30));
    settle();
    const image after = run.x.capture(run.window);
    point_at(moved(from, 120, -40));
    point_at(moved(from, -10, 10));
    settle();
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), after).pixels, 0) << "a drag went on";
    EXPECT_GT(yellow_in(after, WIDENED.world), 20);
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldDragMoment,
    ::testing::Values(
        world_moment{"FarPastTheWindowsEdge",
                     [](Mouse& t, const window_spot&) {
                         t.point_at({5000, -5000});
                         t.point_at({-5000, 5000});
                         t.run.x.button(1, false);
                     }},
        world_moment{"ReleaseOutsideTheWindow",
                     [](Mouse& t, const window_spot& from) {
                         t.point_at(moved(from, -400, 0));
                         t.run.x.button(1, false);
                     }},
        world_moment{"ResizeDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.resize(t.run.window, 300, 200);
                         t.point_at(moved(from, 60, 20));
                         t.run.x.button(1, false);
                         // Resized by hand, the window splits side by side as F3 widened it.
                         t.run.x.resize(t.run.window, WIDE, SIZE);
                     }},
        // F3 hides the world view and ends the drag; shown again, it takes no drag up.
        world_moment{"WorldViewHiddenDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.press("F3");
                         t.point_at(moved(from, 60, 20));
                         t.run.x.press("F3");
                         t.point_at(moved(from, 80, 20));
                         t.run.x.button(1, false);
                     }},
        world_moment{"KeyDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.type('a');
                         t.run.program.read_line(patience);
                         t.point_at(moved(from, 60, 20));
                         t.run.x.button(1, false);
                     }},
        world_moment{"WheelDuringTheDrag",
                     [](Mouse& t, const window_spot& from) {
                         t.run.x.click(4);
                         t.run.x.click(5);
                         t.point_at(moved(from, 60, 20));
                         t.run.x.button(1, false);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Far past any sensible zoom, the wheel stops at its limits: a notch out after forty in turns
// the view, and the out-limit's notches in after forty out give back the very frame; in a
// window a pixel across, or no pixel high, the split window draws without a GL error and comes
// back whole: at the widened size, now the user's, it draws what that size drew before them.
TEST_F(Mouse, TheWheelStopsAtItsLimitsAndTinyWindowsDrawSoundly)
{
    keys(" ");
    show_world_view();
    point_at(WIDENED.world.middle());
    settle();
    const image start = run.x.capture(run.window);
    for (int i = 0; i < 40; ++i) {
        run.x.click(4);
    }
    settle();
    const image in = run.x.capture(run.window);
    run.x.click(5);
    settle();
    EXPECT_GT(compare_pixels(run.x.capture(run.window), in).pixels, 100) << "a notch out";
    for (int i = 0; i < 40; ++i) {
        run.x.click(5);
    }
    for (int i = 0; i < ZOOM_OUT_MOST; ++i) {
        run.x.click(4);
    }
    settle();
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), start).pixels, 0);
    run.x.resize(run.window, WIDE - 1, SIZE);
    settle();
    run.x.resize(run.window, WIDE, SIZE);
    settle();
    const image resized = run.x.capture(run.window);
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{1, 300}, std::pair{300, 1}}) {
        run.x.resize(run.window, width, height);
        settle();
        ASSERT_EQ(run.x.size(run.window), std::make_pair(width, height));
    }
    run.x.resize(run.window, WIDE, SIZE);
    settle();
    EXPECT_EQ(compare_pixels(run.x.capture(run.window), resized).pixels, 0);
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
