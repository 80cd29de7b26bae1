// The window's layout without a display, with a font of the test's own: how F3 splits the
// window, where the call panel stands with and without the world view, which number a pixel
// hits, and what the pointer is over when panels and views overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "scene_start.h"
#include "teaching/explore.h"
#include "teaching/layout.h"
#include "teaching/panels.h"

namespace {

// A font whose every character is 80 units wide: the layout works with any measure.
int even_width(const char* text) { return 80 * static_cast<int>(std::string(text).size()); }

void show_only(std::initializer_list<panel_id> panels)
{
    std::fill(std::begin(panel_shown), std::end(panel_shown), false);
    for (const panel_id p : panels) {
        panel_shown[p] = true;
    }
}

window_layout lay_out(int width, int height) { return lay_out_window(width, height, even_width); }

class Layout : public ::testing::Test {
  protected:
    void SetUp() override
    {
        start_scene();
        end_drag();
        pointer = {false, 0, 0};
        reset_world_view();
    }
    void TearDown() override
    {
        end_drag();
        show_only({});
    }
};

struct split_case {
    int width, height;
    bool side_by_side;
};

void PrintTo(const split_case& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class Split : public Layout, public ::testing::WithParamInterface<split_case> {};

// F3 gives the window to two views of equal size, to a pixel: side by side, the eye's on the
// left, where the window is at least 1.75 times as wide as high; one above the other, the eye's
// on top, otherwise. Together they cover the window. Without F3 the eye's view is the window.
TEST_P(Split, TwoEqualViewsSideBySideOnlyInWideWindows)
{
    const split_case& c = GetParam();
    show_only({});
    const window_layout whole = lay_out(c.width, c.height);
    EXPECT_EQ(whole.eye.x, 0);
    EXPECT_EQ(whole.eye.y, 0);
    EXPECT_EQ(whole.eye.width, c.width);
    EXPECT_EQ(whole.eye.height, c.height);
    EXPECT_TRUE(whole.world.view.empty());

    show_only({PANEL_WORLD});
    const window_layout split = lay_out(c.width, c.height);
    const pixel_rect& eye = split.eye;
    const pixel_rect& world = split.world.view;
    if (c.side_by_side) {
        EXPECT_EQ(eye.height, c.height);
        EXPECT_EQ(world.height, c.height);
        EXPECT_LE(std::abs(eye.width - world.width), 1);
        EXPECT_EQ(eye.x, 0);
        EXPECT_EQ(world.x, eye.width);
        EXPECT_EQ(eye.width + world.width, c.width);
    } else {
        EXPECT_EQ(eye.width, c.width);
        EXPECT_EQ(world.width, c.width);
        EXPECT_LE(std::abs(eye.height - world.height), 1);
        EXPECT_EQ(world.y, 0);
        EXPECT_EQ(eye.y, world.height);
        EXPECT_EQ(eye.height + world.height, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Split,
    ::testing::Values(split_case{500, 500, false}, split_case{1280, 720, true},
                      split_case{1750, 1000, true}, split_case{1749, 1000, false},
                      split_case{501, 333, false}, split_case{1921, 1079, true},
                      split_case{300, 800, false}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

struct size_case {
    int width;
    int height;
    bool world_view;
};

void PrintTo(const size_case& c, std::ostream* os)
{
    *os << c.width << "x" << c.height << (c.world_view ? " with F3" : "");
}

class CallPanel : public Layout, public ::testing::WithParamInterface<size_case> {};

// Every number's box lies in its own line's band inside the panel, no two overlap, and the
// pixels in a box hit that number and nothing else; between the numbers, and outside the
// panel, a pixel hits nothing. The help line's text, whatever it says, moves nothing.
TEST_P(CallPanel, EachPixelHitsTheNumberDrawnThereOrNone)
{
    const auto [width, height, world_view_shown] = GetParam();
    show_only({PANEL_CALLS});
    panel_shown[PANEL_WORLD] = world_view_shown;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        pointer = {false, 0, 0};
        const window_layout window = lay_out(width, height);
        const call_panel_layout& layout = window.calls;
        const pixel_rect& panel = layout.panel;
        ASSERT_GT(panel.width, 0);
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.x + panel.width, width);
        EXPECT_LE(panel.y + panel.height, height);
        ASSERT_EQ(layout.numbers.size(), 7U);
        int hits[7] = {};
        for (int y = panel.y - 2; y < panel.y + panel.height + 2; ++y) {
            for (int x = panel.x - 2; x < panel.x + panel.width + 2; ++x) {
                const number_id n = number_at(layout, x, y);
                if (n == NO_NUMBER) {
                    continue;
                }
                ++hits[n];
                EXPECT_TRUE(panel.contains(x, y));
                int boxes = 0;
                for (const placed_number& p : layout.numbers) {
                    boxes += p.box.contains(x, y) ? 1 : 0;
                    EXPECT_TRUE(p.number != n || p.box.contains(x, y));
                }
                EXPECT_EQ(boxes, 1) << x << ", " << y;
            }
        }
        for (const placed_number& p : layout.numbers) {
            EXPECT_EQ(hits[p.number], p.box.width * p.box.height) << p.number;
            // The number "1.69" or "3.00": four characters of the even font.
            EXPECT_NEAR(p.box.width, 4 * 80 * layout.scale, 2) << p.number;
            // The gap of ", " to the next number on the same line hits nothing.
            EXPECT_EQ(number_at(layout, p.box.x + p.box.width + 1, p.box.y + p.box.height / 2),
                      NO_NUMBER);
        }
        // The pointer on a number changes the help line's text, and nothing else of the layout.
        const placed_number& w =
            *std::find_if(layout.numbers.begin(), layout.numbers.end(),
                          [](const placed_number& p) { return p.number == LIGHT_W; });
        pointer = {true, w.box.x + 1, height - 1 - w.box.y};
        const window_layout hovered = lay_out(width, height);
        EXPECT_EQ(hovered.number, LIGHT_W);
        EXPECT_NE(hovered.calls.lines.back().text, layout.lines.back().text);
        EXPECT_EQ(hovered.calls.scale, layout.scale);
        for (std::size_t i = 0; i < layout.numbers.size(); ++i) {
            EXPECT_EQ(hovered.calls.numbers[i].box.x, layout.numbers[i].box.x);
            EXPECT_EQ(hovered.calls.numbers[i].box.y, layout.numbers[i].box.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CallPanel,
                         ::testing::Values(size_case{500, 500, false}, size_case{800, 500, false},
                                           size_case{300, 300, false}, size_case{1280, 1024, false},
                                           size_case{500, 500, true}, size_case{1280, 720, true},
                                           size_case{1920, 1080, true}, size_case{640, 480, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) +
                                    (info.param.world_view ? "WithF3" : "");
                         });

// Beside the world view the call panel stands in the world view's half and none of it in the
// eye's view, whose pixels stay the frame's own. Where there is room, in a room of its own below
// the world view, which keeps at least half its half; where there is not, over the world
// view's lower part.
TEST_F(Layout, BesideTheWorldViewTheCallPanelHidesNothingOfTheEyesView)
{
    const struct {
        int width, height;
        bool own_room;
    } cases[] = {{500, 500, false}, {1280, 720, true}, {1920, 1080, true}, {500, 800, true}};
    show_only({PANEL_CALLS, PANEL_WORLD});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const window_layout layout = lay_out(c.width, c.height);
        const pixel_rect& panel = layout.calls.panel;
        const pixel_rect& eye = layout.eye;
        const bool meets_eye = panel.x < eye.x + eye.width && eye.x < panel.x + panel.width &&
                               panel.y < eye.y + eye.height && eye.y < panel.y + panel.height;
        EXPECT_FALSE(meets_eye);
        const pixel_rect& world = layout.world.view;
        const int half = c.width >= 1.75 * c.height ? c.height : c.height - c.height / 2;
        if (c.own_room) {
            EXPECT_GE(world.y, panel.y + panel.height) << "the panel under the world view";
            EXPECT_GE(2 * world.height, half);
        } else {
            EXPECT_EQ(world.height, half) << "the world view keeps its half";
        }
    }
}

struct target_case {
    const char* name;
    std::vector<panel_id> panels;
    const char* where;  // "eye", "world", "number", "panel", "keys over number", "outside"
    pointer_target expected;
};

void PrintTo(const target_case& c, std::ostream* os) { *os << c.name; }

class Target : public Layout, public ::testing::WithParamInterface<target_case> {};

// A spot, from the window's top left as GLUT has it, in the middle of a rectangle.
pointer_place middle_of(const pixel_rect& r, int height)
{
    return {true, r.x + r.width / 2, height - 1 - (r.y + r.height / 2)};
}

// What the pointer is over at 500 x 500: the key panel, drawn over everything, hides the
// numbers under it; then the call panel's numbers and the rest of it; then the views.
TEST_P(Target, IsWhatIsDrawnOnTop)
{
    const target_case& c = GetParam();
    show_only({});
    for (const panel_id p : c.panels) {
        panel_shown[p] = true;
    }
    const window_layout layout = lay_out(500, 500);
    const std::string where = c.where;
    if (where == "eye") {
        pointer = middle_of(layout.eye, 500);
    } else if (where == "world") {
        pointer = middle_of(layout.world.view, 500);
    } else if (where == "number") {
        pointer = middle_of(layout.calls.numbers.front().box, 500);
    } else if (where == "panel") {
        const placed_line& title = layout.calls.lines.front();
        pointer = middle_of(title.band, 500);
    } else if (where == "keys over number") {
        // A number under the key panel, which the call panel alone would hit.
        for (const placed_number& n : layout.calls.numbers) {
            if (layout.keys.panel.contains(n.box.x + n.box.width / 2, n.box.y + n.box.height / 2)) {
                pointer = middle_of(n.box, 500);
            }
        }
        ASSERT_TRUE(pointer.inside) << "the key panel covers no number at 500 x 500";
    } else {
        pointer = {false, 250, 250};
    }
    const window_layout pointed = lay_out(500, 500);
    EXPECT_EQ(pointed.target, c.expected);
    EXPECT_EQ(pointed.number, c.expected == pointer_target::number ? EYE_X : NO_NUMBER);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Target,
    ::testing::Values(
        target_case{"EyeView", {}, "eye", pointer_target::eye_view},
        target_case{"EyeViewBesideTheWorld", {PANEL_WORLD}, "eye", pointer_target::eye_view},
        target_case{"WorldView", {PANEL_WORLD}, "world", pointer_target::world_view},
        target_case{"Number", {PANEL_CALLS}, "number", pointer_target::number},
        target_case{
            "NumberOverTheWorldView", {PANEL_CALLS, PANEL_WORLD}, "number", pointer_target::number},
        target_case{
            "PanelBetweenNumbers", {PANEL_CALLS, PANEL_WORLD}, "panel", pointer_target::call_panel},
        target_case{"KeysOverANumber",
                    {PANEL_CALLS, PANEL_KEYS},
                    "keys over number",
                    pointer_target::key_panel},
        target_case{
            "KeysOverTheWorldView", {PANEL_KEYS, PANEL_WORLD}, "eye", pointer_target::key_panel},
        target_case{
            "OutsideTheWindow", {PANEL_CALLS, PANEL_WORLD}, "outside", pointer_target::none}),
    [](const auto& info) { return std::string(info.param.name); });

// While a drag is under way, what it drags is the target wherever the pointer is, and while
// none is, the wheel and the button find nothing past the window's edge.
TEST_F(Layout, ADragKeepsItsTargetWhereverThePointerGoes)
{
    show_only({PANEL_CALLS, PANEL_WORLD});
    const window_layout layout = lay_out(500, 500);
    press_number(LIGHT_Y, 10, 10, 500, 500);
    for (const pointer_place p : {pointer_place{true, -300, 900}, pointer_place{false, 0, 0},
                                  middle_of(layout.world.view, 500)}) {
        pointer = p;
        const window_layout dragged = lay_out(500, 500);
        EXPECT_EQ(dragged.target, pointer_target::number);
        EXPECT_EQ(dragged.number, LIGHT_Y);
    }
    end_drag();
    press_world_view(10, 10);
    for (const pointer_place p : {pointer_place{true, -300, 900}, pointer_place{false, 0, 0},
                                  middle_of(layout.calls.numbers.front().box, 500)}) {
        pointer = p;
        const window_layout dragged = lay_out(500, 500);
        EXPECT_EQ(dragged.target, pointer_target::world_view);
        EXPECT_EQ(dragged.number, NO_NUMBER);
    }
}

// The marked line, taken where the pointer holds it, follows the pointer up and down, and left
// and right as far as its length leaves room, within the panel's edges; let go, it goes to the
// place nearest it, and the light takes that place's mode. Away from its numbers the pointer over
// it finds the call; on them, the number.
TEST_F(Layout, TheLightsCallFollowsThePointerToItsNearestPlace)
{
    show_only({PANEL_CALLS});
    for (const bool shaders : {false, true}) {
        SCOPED_TRACE(shaders ? "shaders" : "fixed pipeline");
        shaders_wanted = shaders;
        shaders_built = shaders;
        for (int place = 0; place < PLACE_COUNT; ++place) {
            SCOPED_TRACE(place);
            start_scene();
            end_drag();
            const window_layout before = lay_out(500, 500);
            const auto marked = std::find_if(before.calls.lines.begin(), before.calls.lines.end(),
                                             [](const placed_line& line) { return line.marked; });
            ASSERT_NE(marked, before.calls.lines.end());
            pointer = {true, static_cast<int>(marked->x) + 5, 500 - 1 - (marked->band.y + 2)};
            EXPECT_EQ(lay_out(500, 500).target, pointer_target::light_call);
            press_light_call(5, 2);
            const window_layout taken = lay_out(500, 500);
            EXPECT_EQ(taken.target, pointer_target::light_call);
            const auto there =
                std::find_if(taken.calls.lines.begin(), taken.calls.lines.end(),
                             [place](const placed_line& line) { return line.place == place; });
            ASSERT_NE(there, taken.calls.lines.end());
            pointer = {true, 100, 500 - 1 - (there->band.y + 2)};
            const window_layout moved = lay_out(500, 500);
            EXPECT_EQ(moved.calls.moving.band.y, there->band.y);
            EXPECT_GE(moved.calls.moving.x, static_cast<float>(moved.calls.panel.x));
            EXPECT_LE(moved.calls.moving.x, 95.0F);
            EXPECT_EQ(moved.calls.drop, place);
            EXPECT_EQ(drop_light_call(moved.calls.drop), place != 1);
            EXPECT_EQ(light_mode, mode_of_place(place));
            // Far past the panel's edges the call stays on the panel.
            pointer = {true, -4000, 9000};
            const window_layout far = lay_out(500, 500);
            EXPECT_EQ(far.calls.moving.band.y, far.calls.panel.y);
            EXPECT_EQ(far.calls.moving.x, far.calls.panel.x);
            end_drag();
        }
    }
    shaders_wanted = false;
    shaders_built = false;
}

// A window with no room, or no pixel high or wide, has no number to hit, whatever is shown; what
// little of a panel it keeps lies inside it, and the views never get a negative size.
TEST_F(Layout, TinyWindowsHaveNothingToHit)
{
    show_only({PANEL_KEYS, PANEL_CALLS, PANEL_WORLD});
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{500, 0}, std::pair{0, 500},
                                        std::pair{1, 500}, std::pair{500, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        pointer = {true, 0, 0};
        const window_layout layout = lay_out(width, height);
        EXPECT_TRUE(layout.calls.numbers.empty());
        for (const pixel_rect& r : {layout.calls.panel, layout.keys.panel}) {
            EXPECT_TRUE(r.empty() || (r.x >= 0 && r.y >= 0 && r.x + r.width <= width &&
                                      r.y + r.height <= height));
        }
        EXPECT_GE(layout.eye.width, 0);
        EXPECT_GE(layout.eye.height, 0);
        EXPECT_GE(layout.world.view.width, 0);
        EXPECT_GE(layout.world.view.height, 0);
        EXPECT_NE(layout.target, pointer_target::number);
    }
}

}  // namespace
