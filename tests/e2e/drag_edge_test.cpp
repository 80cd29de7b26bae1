// Input at the wrong moment during a drag in the real window: a release that goes elsewhere, a
// resize, keys, the menu and the wheel. Whatever comes, no drag stays stuck and no value
// leaves its range, and the program makes no GL error.
#include <gtest/gtest.h>

#include <string>

#include "mouse.h"

namespace {

// Input at the wrong moment during a drag of the eye's x, which has come 25 pixels, 20 steps,
// by then: whatever comes, the drag ends or goes on soundly, and afterwards the pointer moves
// nothing. The program runs with GL error reporting on.
struct wrong_moment {
    const char* name;
    void (*during)(Mouse& test);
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
    start_eye_drag();
    GetParam().during(*this);
    // Afterwards, moving the pointer with no button down changes nothing.
    point_at(moved(spot(EYE_X), -200, 100));
    const float x = GetParam().x;
    EXPECT_EQ(settle(), camera_line(x, 2.9F, 7.49F));
    point_at(moved(spot(EYE_X), 100, -100));
    EXPECT_EQ(settle(), camera_line(x, 2.9F, 7.49F));
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongMoment,
    ::testing::Values(
        // Past the window's left edge, 300 pixels from the press: down at the limit, -10.
        wrong_moment{"ReleaseOutsideTheWindow",
                     [](Mouse& t) {
                         t.point_at(moved(t.spot(EYE_X), -300, 0));
                         t.run.x.button(1, false);
                     },
                     -10},
        wrong_moment{"ReleaseAfterTheFocusWentElsewhere",
                     [](Mouse& t) {
                         t.run.x.focus(0);
                         t.run.x.button(1, false);
                         t.run.x.focus(t.run.window);
                     },
                     three_sixty_nine},
        wrong_moment{"FarPastTheScreensEdge",
                     [](Mouse& t) {
                         t.point_at({5000, -5000});
                         t.run.x.button(1, false);
                     },
                     10},
        // The rate stays the one of the press: 25 pixels more are 20 steps more.
        wrong_moment{"ResizeDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.resize(t.run.window, 300, 300);
                         t.point_at(moved(t.spot(EYE_X), 50, 0));
                         t.run.x.button(1, false);
                         t.run.x.resize(t.run.window, SIZE, SIZE);
                     },
                     five_sixty_nine},
        // A key ends the drag: the pointer moves on with the button down, to no effect.
        wrong_moment{"KeyDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.type('a');
                         t.point_at(moved(t.spot(EYE_X), 50, 0));
                         t.run.x.button(1, false);
                         t.run.program.read_line(patience);
                     },
                     three_sixty_nine},
        wrong_moment{"PanelHiddenDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.press("F2");
                         t.point_at(moved(t.spot(EYE_X), 50, 0));
                         t.run.x.button(1, false);
                         t.run.x.press("F2");
                     },
                     three_sixty_nine},
        wrong_moment{"FullScreenDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.press("F11");
                         t.point_at(moved(t.spot(EYE_X), 50, 0));
                         t.run.x.button(1, false);
                         t.run.x.press("F11");
                     },
                     three_sixty_nine},
        // The menu opens and takes the pointer; a left click away from it closes it.
        wrong_moment{"RightButtonDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.click(3);
                         t.point_at(moved(t.spot(EYE_X), 50, -10));
                         t.run.x.button(1, false);
                         t.point_at({SIZE - 5, 5});
                         t.run.x.click(1);
                     },
                     three_sixty_nine},
        // The wheel is no button to the panel: the drag goes on.
        wrong_moment{"WheelDuringTheDrag",
                     [](Mouse& t) {
                         t.run.x.click(4);
                         t.run.x.click(5);
                         t.point_at(moved(t.spot(EYE_X), 50, 0));
                         t.run.x.button(1, false);
                     },
                     five_sixty_nine}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
