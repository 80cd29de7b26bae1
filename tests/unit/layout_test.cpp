// The window's layout without a display, with a font of the test's own: how F3 splits the
// window, where the call panel stands with and without the world view, which number a pixel
// hits, what the pointer is over when panels and views overlap, and where the light's call goes
// when the mouse moves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "scene_start.h"
#include "teaching/common/places.h"
#include "teaching/common/state.h"
#include "teaching/events/drag.h"
#include "teaching/window/layout.h"
#include "teaching/window/target.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// A font whose every character is as wide, about as wide as the stroke font's on average, so
// that the call panel's longest line fits: the layout works with any such measure.
constexpr int EVEN = 64;
int even_width(const char* text) { return EVEN * static_cast<int>(std::string(text).size()); }

void show_only(std::initializer_list<panel_id> panels)
{
    std::fill(std::begin(teaching.shown), std::end(teaching.shown), false);
    for (const panel_id p : panels) {
        teaching.shown[p] = true;
    }
}

window_layout lay_out(int width, int height)
{
    return lay_out_window(snapshot_of_scene(), teaching, width, height, even_width);
}

// The world view's caption, its lines from the top, joined.
std::string caption_of(const world_view_layout& world)
{
    std::vector<const world_label*> lines;
    for (const world_label& label : world.labels) {
        if (label.colour == label_colour::caption) {
            lines.push_back(&label);
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const world_label* a, const world_label* b) { return a->baseline > b->baseline; });
    std::string caption;
    for (const world_label* line : lines) {
        caption += (caption.empty() ? "" : " ") + line->text;
    }
    return caption;
}

// The window as F3 widened it from one of eye_width.
void widen(int eye_width, int width, int height)
{
    teaching.window.widened = true;
    teaching.window.unwidened = {0, 0, eye_width, height};
    teaching.window.plain = {0, 0, width, height};
}

class Layout : public ::testing::Test {
  protected:
    void SetUp() override
    {
        start_scene();
        teaching = {};
    }
    void TearDown() override { teaching = {}; }
};

struct split_case {
    int width, height;
    bool side_by_side;
};

void PrintTo(const split_case& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class Split : public Layout, public ::testing::WithParamInterface<split_case> {};

// F3 puts the world view beside the eye's view, on the right, where the eye's view can stand
// at least half the window's height and no narrower than 0.9 of its own height; there it is
// as high as it can be. Otherwise the window splits into two halves, to a pixel, the eye's on
// top: the plain 500 x 500 window among them. The views cover the window's width and never
// overlap, and F2 moves neither. Without F3 the eye's view is the window.
TEST_P(Split, TheEyesViewBesideTheWorldViewWhereItKeepsHalfTheHeight)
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
        EXPECT_EQ(eye.x, 0);
        EXPECT_EQ(eye.y + eye.height, c.height) << "the eye's view at the top";
        EXPECT_GE(2 * eye.height, c.height);
        EXPECT_GE(eye.width, 0.9 * eye.height - 1);
        EXPECT_TRUE(eye.height == c.height || eye.width < 0.9 * eye.height + 1)
            << eye.width << " x " << eye.height << " could be higher";
        EXPECT_EQ(world.height, c.height);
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
    teaching.shown[PANEL_CALLS] = true;
    const pixel_rect with_calls = lay_out(c.width, c.height).eye;
    EXPECT_EQ((std::vector<int>{with_calls.x, with_calls.y, with_calls.width, with_calls.height}),
              (std::vector<int>{eye.x, eye.y, eye.width, eye.height}))
        << "F2 moved the eye's view";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Split,
    ::testing::Values(split_case{500, 500, false}, split_case{1280, 720, true},
                      split_case{1024, 768, true}, split_case{1920, 1080, true},
                      split_case{1280, 1024, true}, split_case{501, 333, false},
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
    teaching.shown[PANEL_WORLD] = world_view_shown;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        teaching.pointer = {false, 0, 0};
        const window_layout window = lay_out(width, height);
        const call_panel_layout& layout = window.calls;
        const pixel_rect& panel = layout.panel;
        ASSERT_GT(panel.width, 0);
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.x + panel.width, width);
        EXPECT_LE(panel.y + panel.height, height);
        // gluLookAt's nine and light_pos's four.
        ASSERT_EQ(layout.numbers.size(), 13U);
        int hits[NUMBER_COUNT] = {};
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
            EXPECT_NEAR(p.box.width, 4 * EVEN * layout.scale, 2) << p.number;
            // The gap of ", " to the next number on the same line hits nothing.
            EXPECT_EQ(number_at(layout, p.box.x + p.box.width + 1, p.box.y + p.box.height / 2),
                      NO_NUMBER);
        }
        // The pointer on a number changes the help line's text, and nothing else of the layout.
        const placed_number& w =
            *std::find_if(layout.numbers.begin(), layout.numbers.end(),
                          [](const placed_number& p) { return p.number == LIGHT_W; });
        teaching.pointer = {true, w.box.x + 1, height - 1 - w.box.y};
        const window_layout hovered = lay_out(width, height);
        EXPECT_EQ(hovered.focus.number, LIGHT_W);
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

bool meet(const pixel_rect& a, const pixel_rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Beside the world view the call panel takes a room of its own on the world view's side, at the
// sizes of lecture rooms' screens and of the widened 500 x 500 window: it covers nothing of the
// eye's view, whose pixels stay the frame's own, nor of the world view, which keeps at least a
// third of the side, above the panel or right of it.
TEST_F(Layout, BesideTheWorldViewTheCallPanelCoversNeitherView)
{
    show_only({PANEL_CALLS, PANEL_WORLD});
    const struct {
        int width, height;
        bool widened;
    } cases[] = {{1000, 500, true},  {800, 600, false},   {1024, 768, false}, {1280, 720, false},
                 {1280, 800, false}, {1920, 1080, false}, {1920, 1200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        teaching.window = {};
        if (c.widened) {
            widen(500, 1000, 500);
        }
        const window_layout layout = lay_out(c.width, c.height);
        const pixel_rect& panel = layout.calls.panel;
        const pixel_rect& world = layout.world.view;
        ASSERT_FALSE(panel.empty());
        ASSERT_FALSE(world.empty());
        EXPECT_FALSE(meet(panel, layout.eye)) << "over the eye's view";
        EXPECT_FALSE(meet(panel, world)) << "over the world view";
        EXPECT_FALSE(meet(world, layout.eye));
        const long long side = static_cast<long long>(c.width - layout.eye.width) * c.height;
        EXPECT_GE(3LL * world.width * world.height, side) << "the world view's share";
    }
}

// F3 in a window it widened keeps the eye's view at the window's width from before, whatever
// the shape: the world view takes the rest. Full screen, the eye's view stands on the left, at
// least three quarters of the screen's height.
TEST_F(Layout, AWidenedWindowKeepsTheEyesViewAsItWas)
{
    show_only({PANEL_WORLD});
    widen(500, 1000, 800);
    const window_layout tall = lay_out(1000, 800);
    EXPECT_EQ(tall.eye.x, 0);
    EXPECT_EQ(tall.eye.width, 500);
    EXPECT_EQ(tall.eye.height, 800);
    EXPECT_EQ(tall.world.view.x, 500);
    EXPECT_EQ(tall.world.view.width, 500);
    teaching.window.full_screen_wanted = true;
    const window_layout full = lay_out(1024, 768);
    EXPECT_EQ(full.eye.x, 0);
    EXPECT_GE(4 * full.eye.height, 3 * 768);
    EXPECT_EQ(full.world.view.x, full.eye.width);
}

struct target_case {
    const char* name;
    std::vector<panel_id> panels;
    // "eye", "world", "number", "panel", "call", "keys over number", "outside"
    const char* where;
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
        teaching.shown[p] = true;
    }
    const window_layout layout = lay_out(500, 500);
    const std::string where = c.where;
    if (where == "eye") {
        teaching.pointer = middle_of(layout.eye, 500);
    } else if (where == "world") {
        teaching.pointer = middle_of(layout.world.view, 500);
    } else if (where == "number") {
        teaching.pointer = middle_of(layout.calls.numbers.front().box, 500);
    } else if (where == "panel") {
        const placed_line& title = layout.calls.lines.front();
        teaching.pointer = middle_of(title.band, 500);
    } else if (where == "call") {
        for (const placed_line& line : layout.calls.lines) {
            if (line.marked) {
                teaching.pointer = middle_of(line.band, 500);
            }
        }
    } else if (where == "keys over number") {
        // A number under the key panel, which the call panel alone would hit.
        for (const placed_number& n : layout.calls.numbers) {
            if (layout.keys.panel.contains(n.box.x + n.box.width / 2, n.box.y + n.box.height / 2)) {
                teaching.pointer = middle_of(n.box, 500);
            }
        }
        ASSERT_TRUE(teaching.pointer.inside) << "the key panel covers no number at 500 x 500";
    } else {
        teaching.pointer = {false, 250, 250};
    }
    const window_layout pointed = lay_out(500, 500);
    EXPECT_EQ(pointed.focus.target, c.expected);
    EXPECT_EQ(pointed.focus.number, c.expected == pointer_target::number
                                        ? layout.calls.numbers.front().number
                                        : NO_NUMBER);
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
        target_case{"TheLightsCall", {PANEL_CALLS}, "call", pointer_target::light_call},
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
    press_number(teaching, drawn_frame{snapshot_of_scene(), layout, {}, {}}, LIGHT_Y, 10, 10);
    for (const pointer_place p : {pointer_place{true, -300, 900}, pointer_place{false, 0, 0},
                                  middle_of(layout.world.view, 500)}) {
        teaching.pointer = p;
        const window_layout dragged = lay_out(500, 500);
        EXPECT_EQ(dragged.focus.target, pointer_target::number);
        EXPECT_EQ(dragged.focus.number, LIGHT_Y);
    }
    end_drag(teaching.drag);
    press_world_view(teaching, 10, 10);
    for (const pointer_place p : {pointer_place{true, -300, 900}, pointer_place{false, 0, 0},
                                  middle_of(layout.calls.numbers.front().box, 500)}) {
        teaching.pointer = p;
        const window_layout dragged = lay_out(500, 500);
        EXPECT_EQ(dragged.focus.target, pointer_target::world_view);
        EXPECT_EQ(dragged.focus.number, NO_NUMBER);
    }
}

// The call panel's rows, as the pointer sees them: each line's band, and which line is marked.
struct rows_seen {
    std::vector<pixel_rect> bands;
    int marked;  // the marked line's index, or -1
};

rows_seen rows_of(const call_panel_layout& calls)
{
    rows_seen rows{{}, -1};
    for (std::size_t i = 0; i < calls.lines.size(); ++i) {
        rows.bands.push_back(calls.lines[i].band);
        if (calls.lines[i].marked) {
            rows.marked = static_cast<int>(i);
        }
    }
    return rows;
}

bool same_rows(const std::vector<pixel_rect>& a, const std::vector<pixel_rect>& b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const pixel_rect& p, const pixel_rect& q) {
            return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
        });
}

// The row of each place, in the listing of the frame on screen.
std::vector<pixel_rect> place_rows(const call_panel_layout& calls)
{
    std::vector<pixel_rect> rows(PLACE_COUNT, pixel_rect{0, 0, 0, 0});
    for (const placed_line& line : calls.lines) {
        if (line.place != NO_PLACE) {
            rows[static_cast<std::size_t>(line.place)] = line.band;
        }
    }
    return rows;
}

class LightCall : public Layout, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override
    {
        Layout::SetUp();
        show_only({PANEL_CALLS});
        teaching.shaders_wanted = GetParam();
        teaching.shaders_built = GetParam();
    }
    // The window on screen, the pointer outside it.
    static window_layout on_screen() { return lay_out(500, 500); }
    // A press on the marked line, at its text's start and a pixel above its foot.
    static pointer_place press_call(const window_layout& layout)
    {
        for (const placed_line& line : layout.calls.lines) {
            if (line.marked) {
                const pointer_place at = {true, static_cast<int>(line.x) + 5,
                                          500 - 1 - (line.band.y + 1)};
                teaching.pointer = at;
                press_light_call(teaching, grab_call(layout, at.x, at.y), at.x, at.y);
                return at;
            }
        }
        ADD_FAILURE() << "no marked line";
        return {false, 0, 0};
    }
};

// One listing in every mode: no row moves when the mode changes, nor when the call is taken, nor
// as it is moved; the numbers stay in their boxes. The places stand from top to bottom in the
// order at the viewpoint, fixed, moving, and in each mode the marked line is its own place's row.
TEST_P(LightCall, NoRowMovesWithTheModeOrTheDrag)
{
    std::vector<pixel_rect> first;
    std::vector<pixel_rect> boxes;
    for (const int mode : {LIGHT_FIXED, LIGHT_MOVING, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        const window_layout layout = on_screen();
        const rows_seen rows = rows_of(layout.calls);
        ASSERT_EQ(rows.bands.size(), 16U)
            << "the same rows in every mode, the help line's among them";
        std::vector<pixel_rect> number_boxes;
        for (const placed_number& n : layout.calls.numbers) {
            number_boxes.push_back(n.box);
        }
        if (first.empty()) {
            first = rows.bands;
            boxes = number_boxes;
        }
        EXPECT_TRUE(same_rows(rows.bands, first));
        EXPECT_TRUE(same_rows(number_boxes, boxes));
        const std::vector<pixel_rect> places_at = place_rows(layout.calls);
        EXPECT_GT(places_at[0].y, places_at[1].y) << "at the viewpoint above fixed";
        EXPECT_GT(places_at[1].y, places_at[2].y) << "fixed above moving";
        ASSERT_GE(rows.marked, 0);
        EXPECT_EQ(rows.bands[static_cast<std::size_t>(rows.marked)].y,
                  places_at[static_cast<std::size_t>(place_of_mode(mode))].y);

        const pointer_place at = press_call(layout);
        for (const int dy : {0, -7, 13, -40, 90}) {
            teaching.pointer = {true, at.x + 11, at.y + dy};
            const window_layout moving = on_screen();
            EXPECT_TRUE(same_rows(rows_of(moving.calls).bands, first)) << dy;
            EXPECT_EQ(rows_of(moving.calls).marked, -1) << "the call is lifted";
            // The moved call follows the pointer, and stands on its own row at the press.
            EXPECT_EQ(moving.calls.moving.front().band.y,
                      rows.bands[static_cast<std::size_t>(rows.marked)].y - dy);
        }
        end_drag(teaching.drag);
    }
}

// Let go with the moved call's middle on any pixel row of the panel, the call goes to the place
// whose row's middle is nearest, and at a tie stays where it was; the help line and the mark say
// so before the release. The middles are compared doubled, in whole half pixels.
TEST_P(LightCall, EveryRowOfTheMovedCallGoesToTheNearestPlace)
{
    for (const int mode : {LIGHT_FIXED, LIGHT_MOVING, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        const window_layout layout = on_screen();
        const int from = place_of_mode(mode);
        const std::vector<pixel_rect> rows = place_rows(layout.calls);
        const pixel_rect own = rows[static_cast<std::size_t>(from)];
        const pointer_place at = press_call(layout);
        const pixel_rect& panel = layout.calls.panel;
        for (int foot = panel.y; foot + own.height <= panel.y + panel.height; ++foot) {
            // The pointer as far above its press as the moved call's foot above its own row's.
            const pointer_place pointer = {true, at.x + 20, at.y - (foot - own.y)};
            if (!panel.contains(pointer.x, 500 - 1 - pointer.y)) {
                continue;
            }
            int nearest = from;
            int best = std::abs(2 * own.y + own.height - (2 * foot + own.height));
            for (int place = 0; place < PLACE_COUNT; ++place) {
                const pixel_rect& row = rows[static_cast<std::size_t>(place)];
                const int apart = std::abs(2 * row.y + row.height - (2 * foot + own.height));
                if (apart < best) {
                    best = apart;
                    nearest = place;
                }
            }
            teaching.pointer = pointer;
            const window_layout moving = on_screen();
            ASSERT_EQ(moving.calls.moving.front().band.y, foot);
            ASSERT_EQ(moving.focus.drop, nearest) << "foot at " << foot;
            EXPECT_EQ(moving.calls.lines.back().text, drop_help(from, nearest));
            const pixel_rect& mark = moving.calls.drop_mark;
            const pixel_rect& row = rows[static_cast<std::size_t>(nearest)];
            EXPECT_TRUE(mark.y > row.y && mark.y + mark.height < row.y + row.height);
        }
        end_drag(teaching.drag);
    }
}

// Let go in the neighbouring place, the light takes that place's mode; a click, or a press let
// go within three pixels of where it began, changes nothing; and let go outside the panel,
// nothing either, as the picture promised: no place marked, the help line saying so.
TEST_P(LightCall, ReleasesGiveThePlaceMarkedOrNothing)
{
    struct release {
        const char* name;
        int dx, dy;  // from the press, in pixels, y down
        bool outside;
    };
    for (const int mode : {LIGHT_FIXED, LIGHT_MOVING, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        const int from = place_of_mode(mode);
        light_mode = mode;
        const window_layout layout = on_screen();
        const std::vector<pixel_rect> rows = place_rows(layout.calls);
        const pixel_rect& panel = layout.calls.panel;
        std::vector<release> releases = {{"click", 0, 0, false},
                                         {"three right, three down", 3, 3, false},
                                         {"three up", 0, -3, false},
                                         {"above the panel", 0, -500, true},
                                         {"below the panel", 0, 500, true}};
        for (const int place : {from - 1, from + 1}) {
            if (place >= 0 && place < PLACE_COUNT) {
                releases.push_back({place < from ? "to the place above" : "to the place below", 0,
                                    rows[static_cast<std::size_t>(from)].y -
                                        rows[static_cast<std::size_t>(place)].y,
                                    false});
            }
        }
        for (const release& r : releases) {
            SCOPED_TRACE(r.name);
            light_mode = mode;
            const pointer_place at = press_call(layout);
            teaching.pointer = {true, at.x + r.dx, at.y + r.dy};
            const window_layout held = on_screen();
            EXPECT_EQ(held.calls.drop_mark.empty(), r.outside);
            const int expected = r.outside                ? NO_PLACE
                                 : r.dx == 0 && r.dy == 0 ? from
                                 : std::abs(r.dy) <= 3    ? from
                                                          : (r.dy < 0 ? from - 1 : from + 1);
            EXPECT_EQ(held.focus.drop, expected);
            EXPECT_EQ(held.calls.lines.back().text, drop_help(from, expected));
            EXPECT_EQ(let_go_of_light_call(teaching, drawn_frame{snapshot_of_scene(), held, {}, {}},
                                           teaching.pointer.x, teaching.pointer.y),
                      expected != NO_PLACE && expected != from);
            EXPECT_EQ(light_mode, expected == NO_PLACE ? mode : places[expected].mode);
            EXPECT_FALSE(teaching.drag.call);
            EXPECT_TRUE(panel.contains(at.x, 500 - 1 - at.y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Listings, LightCall, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "Shaders" : "FixedPipeline");
});

// A window with no room, or no pixel high or wide, has no number to hit, whatever is shown; what
// little of a panel it keeps lies inside it, and the views never get a negative size.
TEST_F(Layout, TinyWindowsHaveNothingToHit)
{
    show_only({PANEL_KEYS, PANEL_CALLS, PANEL_WORLD});
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{500, 0}, std::pair{0, 500},
                                        std::pair{1, 500}, std::pair{500, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        teaching.pointer = {true, 0, 0};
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
        EXPECT_NE(layout.focus.target, pointer_target::number);
    }
}

}  // namespace

namespace {

struct disc {
    double x, y, radius;
};

// Where a ball of the world view stands on the screen, as its camera sees it in the picture
// above the caption.
disc seen_ball(const world_view_layout& world, const glm::dvec3& at, double radius)
{
    const pixel_rect& v = world.scene;
    const glm::dvec3 p = glm::project(at, world.camera.view, world.camera.projection,
                                      glm::dvec4(v.x, v.y, v.width, v.height));
    const double depth = -(world.camera.view * glm::dvec4(at, 1)).z;
    const double pixels = v.height / (2 * std::tan(glm::radians(world.camera.fovy / 2)) * depth);
    return {p.x, p.y, radius * pixels};
}

bool box_meets_disc(const label_box& b, const disc& d)
{
    const double x = std::clamp(d.x, b.x0, b.x1);
    const double y = std::clamp(d.y, b.y0, b.y1);
    return std::hypot(x - d.x, y - d.y) < d.radius;
}

struct setup_case {
    const char* name;
    const char* keys;
    int tilt_down;  // pixels the world view was dragged down
};

void PrintTo(const setup_case& c, std::ostream* os) { *os << c.name; }

class WorldLabels : public Layout, public ::testing::WithParamInterface<setup_case> {};

// Whether a line of the scene, where it lands inside the picture, comes within a pixel of the
// box: looked for every tenth of a pixel along it.
bool line_meets_box(const screen_line& line, const pixel_rect& scene, const label_box& b)
{
    const glm::dvec2 way = line.to - line.from;
    const int steps = std::max(1, static_cast<int>(10 * glm::length(way)));
    for (int i = 0; i <= steps; ++i) {
        const glm::dvec2 p = line.from + way * (static_cast<double>(i) / steps);
        const bool in_scene = p.x >= scene.x && p.x <= scene.x + scene.width && p.y >= scene.y &&
                              p.y <= scene.y + scene.height;
        if (in_scene && p.x > b.x0 - 1 && p.x < b.x1 + 1 && p.y > b.y0 - 1 && p.y < b.y1 + 1) {
            return true;
        }
    }
    return false;
}

// In the guide's set-ups (the eye on the Z axis; the light at the viewpoint, at the eye; the
// eye seen from behind; the world view turned 200 pixels down), at the lecture rooms' sizes,
// the plain 500 x 500 window and its widening, with F2 and F3, zoomed as it starts and as far
// out and in as the wheel goes: every label stands inside the world view, clear of every
// other label, of the caption, of the balls and of every line the scene draws (the axes, the
// field of view, the orbit, the rays, the cone); the caption takes two lines at most. But where
// zoomed in, the light, the eye and the axes are each named once, and the light at the eye is a
// ring round the eye's ball, so that both show.
TEST_P(WorldLabels, NeverCollide)
{
    const setup_case& c = GetParam();
    const struct {
        int width, height;
        bool widened;
    } sizes[] = {{1000, 500, true},  {500, 500, false},   {1024, 768, false},
                 {1280, 720, false}, {1920, 1080, false}, {1920, 1200, false}};
    for (const auto& size : sizes) {
        for (const int zoom : {0, -1000, 1000}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " zoom " +
                         std::to_string(zoom));
            start_scene();
            press_keys(c.keys);
            show_only({PANEL_CALLS, PANEL_WORLD});
            teaching.window = {};
            if (size.widened) {
                widen(500, 1000, 500);
            }
            teaching.world_view = turned(WORLD_VIEW_START, 0, c.tilt_down);
            teaching.world_view.zoom = zoom;
            const world_view_layout world = lay_out(size.width, size.height).world;
            const pixel_rect& v = world.view;
            ASSERT_EQ(world.labels.size(), world.label_boxes.size());
            std::vector<disc> balls;
            if (world.light_shown && !world.light.directional) {
                balls.push_back(
                    seen_ball(world, world.light.position, light_ball_radius(world.camera)));
            }
            if (world.eye_shown) {
                balls.push_back(seen_ball(world, camera_frame(snapshot_of_scene()).eye,
                                          eye_ball_radius(world.camera)));
            }
            for (std::size_t i = 0; i < world.label_boxes.size(); ++i) {
                const label_box& b = world.label_boxes[i];
                SCOPED_TRACE(world.labels[i].text);
                EXPECT_TRUE(b.x0 >= v.x && b.y0 >= v.y && b.x1 <= v.x + v.width &&
                            b.y1 <= v.y + v.height)
                    << "crosses the view's edge";
                for (std::size_t j = i + 1; j < world.label_boxes.size(); ++j) {
                    EXPECT_FALSE(b.overlaps(world.label_boxes[j]))
                        << "meets " << world.labels[j].text;
                }
                if (world.labels[i].colour != label_colour::caption) {
                    for (const disc& d : balls) {
                        EXPECT_FALSE(box_meets_disc(b, d)) << "on a ball";
                    }
                }
                for (const screen_line& line : world.lines) {
                    EXPECT_FALSE(line_meets_box(line, world.scene, b))
                        << "on the line from " << line.from.x << ", " << line.from.y << " to "
                        << line.to.x << ", " << line.to.y;
                }
            }
            EXPECT_LE(std::count_if(
                          world.labels.begin(), world.labels.end(),
                          [](const world_label& l) { return l.colour == label_colour::caption; }),
                      2);
            if (zoom > 0) {
                continue;  // in as far as it goes, the axes' ends, the eye and the light are out
            }
            // Every thing named, in its own colour: the light, the eye and the three axes.
            const auto named = [&world](const char* text) {
                return std::count_if(world.labels.begin(), world.labels.end(),
                                     [text](const world_label& l) { return l.text == text; });
            };
            for (const char* text : {"light", "eye", "X", "Y", "Z"}) {
                EXPECT_EQ(named(text), 1) << text;
            }
            if (light_mode == LIGHT_VIEWPOINT && light_pos[0] == 0 && light_pos[1] == 0 &&
                light_pos[2] == 0) {
                EXPECT_TRUE(world.light_as_ring);
                EXPECT_TRUE(world.light_shown && world.eye_shown);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GuideSetups, WorldLabels,
                         ::testing::Values(setup_case{"EyeOnTheZAxis", "O", 0},
                                           setup_case{"LightAtTheEye", "LL4", 0},
                                           setup_case{"SeenFromBehind", "T", 0},
                                           setup_case{"TurnedDown", "", 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// gluLookAt has no view only where GLU cannot normalise its vectors: the eye exactly on the line
// of sight's axis along the up vector, or exactly on its target. Near either, as the keys put
// the eye (O, then Y thirty times and z fifty times: (0, 3, 0.000003)), GLU still builds a
// view, and the words say nothing of its absence; at the eye on its target they name that case.
TEST_F(Layout, SayNoViewOnlyWhereGluLookAtHasNone)
{
    show_only({PANEL_CALLS, PANEL_WORLD});
    const struct {
        const char* keys;
        float x, y, z;     // set after the keys where not NaN
        const char* says;  // "" for the words of a view that works
    } cases[] = {
        {"O", NAN, NAN, NAN, ""},
        {"OYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", NAN,
         NAN, NAN, ""},
        {"Ozzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", NAN, NAN, NAN, ""},
        {"", 0, 3, 0, "no view: the line of sight runs along the up vector"},
        {"", 0, -0.5F, 0, "no view: the line of sight runs along the up vector"},
        {"", 0, 0, 0, "no view: the eye stands on its target"},
        {"", 1e-30F, 3, 0, "no view: the line of sight runs along the up vector"},
        {"", 1e-6F, 3, 0, ""},
    };
    for (const auto& c : cases) {
        start_scene();
        press_keys(c.keys);
        if (!std::isnan(c.x)) {
            cam_x = c.x;
            cam_y = c.y;
            cam_z = c.z;
        }
        SCOPED_TRACE(std::to_string(cam_x) + ", " + std::to_string(cam_y) + ", " +
                     std::to_string(cam_z));
        const window_layout layout = lay_out(1280, 720);
        const std::string caption = caption_of(layout.world);
        const std::string help = layout.calls.lines.back().text;
        if (std::string(c.says).empty()) {
            EXPECT_EQ(caption.find("no view"), std::string::npos) << caption;
            EXPECT_EQ(help.find("no view"), std::string::npos) << help;
        } else {
            EXPECT_EQ(caption.rfind(c.says, 0), 0U) << caption;
            EXPECT_EQ(help.rfind(c.says, 0), 0U) << help;
        }
    }
}

}  // namespace

namespace {

// Why F4 draws no shaders stands inside the eye's view at every size, its words wrapped into as
// many lines as that view's width asks for: it never runs into the world view.
TEST_F(Layout, TheShadersNoticeStaysInsideTheEyesView)
{
    teaching.shaders_wanted = true;
    teaching.shader_notice = "the shaders did not build; their log is on standard error";
    const struct {
        int width, height;
        bool world;
    } cases[] = {{500, 500, false},
                 {1280, 720, true},
                 {300, 300, false},
                 {640, 480, true},
                 {1920, 1080, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        show_only(c.world ? std::initializer_list<panel_id>{PANEL_WORLD}
                          : std::initializer_list<panel_id>{});
        const window_layout layout = lay_out(c.width, c.height);
        ASSERT_FALSE(layout.notice.empty());
        std::string said;
        for (const placed_line& line : layout.notice) {
            const pixel_rect& b = line.band;
            EXPECT_TRUE(b.x >= layout.eye.x && b.x + b.width <= layout.eye.x + layout.eye.width &&
                        b.y >= layout.eye.y && b.y + b.height <= layout.eye.y + layout.eye.height)
                << line.text;
            said += (said.empty() ? "" : " ") + line.text;
        }
        EXPECT_EQ(said, teaching.shader_notice);
    }
}

}  // namespace

namespace {

// What each function key turns on says whether it is on, in F1's list, without a pixel of the
// panel moving; and with F4 drawing, the world view's caption names the shaders.
TEST_F(Layout, WhatTheFunctionKeysTurnOnSaysWhetherItIsOn)
{
    const auto keys_of = [](const window_layout& layout) {
        std::vector<std::string> keys;
        for (const placed_line& line : layout.keys.keys) {
            if (!line.text.empty()) {
                keys.push_back(line.text);
            }
        }
        return keys;
    };
    const auto listed = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    show_only({PANEL_KEYS, PANEL_WORLD});
    const window_layout off = lay_out(1280, 720);
    std::vector<std::string> keys = keys_of(off);
    for (const char* key : {"F1: on", "F2: off", "F3: on", "F4: off", "F11: off", "X, x", "Home",
                            "Ctrl+C", "Escape"}) {
        EXPECT_TRUE(listed(keys, key)) << key;
    }
    EXPECT_EQ(caption_of(off.world).find("F4"), std::string::npos) << caption_of(off.world);

    show_only({PANEL_KEYS, PANEL_WORLD, PANEL_CALLS});
    teaching.window.full_screen_wanted = true;
    teaching.shaders_wanted = true;
    teaching.shaders_built = true;
    teaching.shader_pair = "GLSL 3.30 core";
    const window_layout on = lay_out(1280, 720);
    keys = keys_of(on);
    for (const char* key : {"F1: on", "F2: on", "F3: on", "F4: on", "F11: on"}) {
        EXPECT_TRUE(listed(keys, key)) << key;
    }
    EXPECT_NE(caption_of(on.world).find("cubes: GLSL 3.30 core (F4)"), std::string::npos)
        << caption_of(on.world);
    const auto corners = [](const pixel_rect& r) {
        return std::vector<int>{r.x, r.y, r.width, r.height};
    };
    EXPECT_EQ(corners(on.keys.panel), corners(off.keys.panel));
    EXPECT_EQ(corners(on.eye), corners(off.eye));
    ASSERT_EQ(on.keys.help.size(), off.keys.help.size());
    for (std::size_t i = 0; i < on.keys.help.size(); ++i) {
        EXPECT_EQ(on.keys.help[i].x, off.keys.help[i].x) << on.keys.help[i].text;
    }
}

}  // namespace
