// Frames drawn in process for what the mouse explores: a directional light against the lighting
// equation for parallel rays, the line of its rays, the call panel's numbers drawn inside the
// boxes the mouse hits, the hover mark, the lines' ink against the stroke font, and room for every
// line the panel can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/gl.h"
#include "app/orvena.h"
#include "frame_support.h"
#include "input/commands.h"
#include "render/render.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/events/drag.h"
#include "teaching/gl/gl_pixels.h"
#include "teaching/panels/listing.h"
#include "teaching/window/layout.h"

namespace {

constexpr int SIZE = WINDOW_SIZE;
constexpr rgb HIGHLIGHT = {255, 217, 77};  // (1, 0.85, 0.3)

void put_eye(const vec3& eye)
{
    cam_x = static_cast<float>(eye[0]);
    cam_y = static_cast<float>(eye[1]);
    cam_z = static_cast<float>(eye[2]);
}

struct direction_case {
    const char* name;
    std::int32_t mode;
    unsigned char preset;
    float light_angle;
    vec3 eye;
};

void PrintTo(const direction_case& c, std::ostream* os) { *os << c.name; }

class Direction : public Frame, public testing::WithParamInterface<direction_case> {};

// With w = 0 every face that the eye sees squarely has one colour all over, the one the
// lighting equation gives for its normal and the rays' direction: the ambient 0.2 plus N.L,
// times the material, where L points from the light's origin to the light.
TEST_P(Direction, EveryFaceHasTheOneColourOfItsNormalAndTheRays)
{
    const direction_case& c = GetParam();
    light_mode = c.mode;
    apply_key(c.preset);
    light_angle = c.light_angle;
    light_pos[3] = 0;
    put_eye(c.eye);
    const picture pic = draw(SIZE, SIZE);
    int faces = 0;
    int lit = 0;
    for (const cube which : {cube::grey, cube::blue}) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const int sign : {-1, 1}) {
                const face f{axis, sign};
                if (facing(which, f, c.eye) < 0.3) {
                    continue;
                }
                SCOPED_TRACE(std::string(which == cube::grey ? "grey" : "blue") + " face " +
                             (sign > 0 ? "+" : "-") + "XYZ"[axis]);
                const face_shading s = shading(which, f);
                ASSERT_EQ(s.low, s.high) << "parallel rays light every corner alike";
                for (const auto& [a, b] : {std::make_pair(0.0, 0.0), std::make_pair(-0.5, -0.5),
                                           std::make_pair(0.5, -0.5), std::make_pair(-0.5, 0.5),
                                           std::make_pair(0.5, 0.5)}) {
                    const rgb p = probe_pixel(pic, seen(point_on(which, f, a, b), SIZE, SIZE));
                    EXPECT_TRUE(within(p, s.low, s.high))
                        << "(" << p.r << ", " << p.g << ", " << p.b << ") at " << a << ", " << b
                        << ", expected " << s.low[0] * 255 << ", " << s.low[1] * 255 << ", "
                        << s.low[2] * 255;
                }
                ++faces;
                lit += s.least_n_dot_l > 0.1 ? 1 : 0;
            }
        }
    }
    EXPECT_GE(faces, 2) << "too few faces seen squarely";
    EXPECT_GT(lit, 0) << "no face lit";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Direction,
    testing::Values(direction_case{"FixedFromAbove", LIGHT_FIXED, '1', 0, {1.69, 2.9, 7.49}},
                    direction_case{"FixedFromTheFront", LIGHT_FIXED, '3', 0, {1.69, 2.9, 7.49}},
                    direction_case{"MovingAboutZ", LIGHT_MOVING, '2', 45, {1.69, 2.9, 7.49}},
                    direction_case{"MovingAboutX", LIGHT_MOVING, '3', 300, {0, 1.5, 5}},
                    direction_case{"Viewpoint", LIGHT_VIEWPOINT, '1', 0, {1.69, 2.9, 7.49}},
                    direction_case{"ViewpointFromTheFront", LIGHT_VIEWPOINT, '3', 0, {0, 0, 5}}),
    [](const testing::TestParamInfo<direction_case>& info) {
        return std::string(info.param.name);
    });

// White pixels within 2 pixels of where a point of the world lands, seen by the main camera or
// by the view from outside.
int white_near(const picture& pic, const window_point& p)
{
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    return count(pic, {x - 2, y - 2, x + 2, y + 2}, is_white);
}

vec3 between(const vec3& a, const vec3& b, double t)
{
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

// Pixels of the lit cubes' colours: grey, or the blue cube's, whose green is half its blue.
int cube_pixels(const picture& pic)
{
    return count_unrecorded(pic, {0, 0, pic.width - 1, pic.height - 1}, [](rgb p) {
        const bool grey =
            p.r > 20 && p.r < 250 && std::abs(p.r - p.g) < 4 && std::abs(p.g - p.b) < 4;
        const bool blue = p.r < 10 && p.b > 40 && std::abs(2 * p.g - p.b) < 12;
        return grey || blue;
    });
}

// The words say there is no view only where gluLookAt has none, and there the eye's view shows
// nothing of the cubes; near such a place, as the keys take the eye there (O, then Y thirty
// times and z fifty times), gluLookAt builds a view, the words say nothing of its absence, and
// the cubes show.
TEST_F(Frame, NoViewIsSaidOnlyOfAViewThatShowsNothing)
{
    animate = 0;
    const struct {
        const char* keys;
        vec3 eye;  // where keys is empty
        bool no_view;
    } cases[] = {
        {"OYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
         {0, 0, 0},
         false},
        {"", {0, 3, 0}, true},
        {"", {0, -2, 0}, true},
        {"", {0, 0, 0}, true},
        {"", {0.001, 3, 0}, false},
    };
    for (const auto& c : cases) {
        start_scene();
        press_keys(c.keys);
        if (*c.keys == '\0') {
            cam_x = static_cast<float>(c.eye[0]);
            cam_y = static_cast<float>(c.eye[1]);
            cam_z = static_cast<float>(c.eye[2]);
        }
        SCOPED_TRACE(std::to_string(cam_x) + ", " + std::to_string(cam_y) + ", " +
                     std::to_string(cam_z));
        const picture pic = draw(SIZE, SIZE);
        const std::string help =
            call_help_line(last_frame().snapshot, last_frame().layout, teaching);
        EXPECT_EQ(help.rfind("no view", 0) == 0, c.no_view) << help;
        if (c.no_view) {
            EXPECT_LE(cube_pixels(pic), 4);
        } else {
            EXPECT_GT(cube_pixels(pic), 200);
        }
    }
}

// A direction has a line to the origin of its coordinates, the world's, turned with the orbit in
// the moving mode, and no marker: it stands nowhere. A point light has its marker and no line.
TEST_F(Frame, ADirectionHasItsRaysAndNoMarker)
{
    animate = 0;
    light_pos[0] = 2;
    light_pos[1] = 2;
    light_pos[2] = 1;
    for (const std::int32_t mode : {LIGHT_FIXED, LIGHT_MOVING}) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        light_angle = 40;
        const vec3 light = world_light();
        for (const float w : {0.0F, 1.0F}) {
            light_pos[3] = w;
            const picture pic = draw(SIZE, SIZE);
            const int marker = marker_pixels(pic, light);
            if (w == 0) {
                EXPECT_LT(marker, MARKER_SEEN) << "a marker where a direction stands nowhere";
            } else {
                EXPECT_GE(marker, MARKER_SEEN);
            }
            for (const double t : {0.3, 0.6}) {
                const int white = white_near(pic, seen(between(light, {0, 0, 0}, t), SIZE, SIZE));
                if (w == 0) {
                    EXPECT_GT(white, 0) << "no ray line at " << t;
                } else {
                    EXPECT_EQ(white, 0) << "a line for a point light at " << t;
                }
            }
        }
    }
}

int stroke_measure(const char* text) { return stroke_width(text); }

call_panel_layout call_panel(int width, int height)
{
    return lay_out_window(snapshot_of_scene(), teaching, width, height, stroke_measure).calls;
}

// Changing one number redraws its line inside that number's box and not left of it; where the
// new value has the same glyphs in another order, and so the same width in the proportional
// font, hardly right of it either (the font's advances are fractions of its units, so the
// glyphs after it may move by a hundredth of a pixel and turn a few pixels): the boxes the
// mouse hits hold the digits drawn there.
// At 500 x 500 the panel's text keeps its size, capitals of ten pixels, and nearly that with the
// world view shown too, in the window widened to 1000 x 500, where the panel's sixteen rows
// fill the lower part of the world view's half.
class NumberBoxes : public Frame, public testing::WithParamInterface<bool> {};

TEST_P(NumberBoxes, EachNumberIsDrawnInsideTheBoxThatThePointerHits)
{
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    teaching.shown[PANEL_WORLD] = GetParam();
    const int width = GetParam() ? 1000 : 500;
    if (GetParam()) {
        teaching.window.widened = true;
        teaching.window.unwidened = {0, 0, 500, 500};
        teaching.window.plain = {0, 0, 1000, 500};
    }
    const auto draw = [width] { return draw_offscreen(width, 500); };
    const picture before = draw();
    const call_panel_layout layout = call_panel(width, 500);
    EXPECT_GE(CAPITAL * layout.scale, GetParam() ? 9.7 : 9.9);
    // The eye's 1.69 to 1.96, 2.90 to 2.09, 7.49 to 7.94; the target's 0.00 to 0.30; the up
    // vector's 0.00 to 0.30 and 1.00 to 0.10; the light's 0.00 and 3.00 to 0.30; w from 1.00
    // to 0.00, which is wider.
    const float changed[] = {1.96F, 2.09F, 7.94F, 0.3F, 0.3F, 0.3F, 0.3F,
                             0.1F,  0.3F,  0.3F,  0.3F, 0.3F, 0};
    ASSERT_EQ(layout.numbers.size(), std::size(changed));
    for (const placed_number& number : layout.numbers) {
        SCOPED_TRACE(number.number);
        float& value = *number_value(number.number);
        const float was = value;
        value = changed[number.number];
        const picture after = draw();
        value = was;
        const pixel_rect& box = number.box;
        int inside = 0;
        int left = 0;
        int right = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = layout.panel.x; x < layout.panel.x + layout.panel.width; ++x) {
                const rgb p = before.at(x, y);
                const rgb q = after.at(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) {
                    inside += box.contains(x, y) ? 1 : 0;
                    left += x < box.x ? 1 : 0;
                    right += x >= box.x + box.width ? 1 : 0;
                }
            }
        }
        EXPECT_GT(inside, 10) << "nothing redrawn in the box";
        EXPECT_EQ(left, 0) << "redrawn left of the box";
        if (number.number != LIGHT_W) {
            EXPECT_LE(right, 8) << "redrawn right of the box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WorldView, NumberBoxes, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Shown" : "Hidden";
                         });

// The pointer over a number draws a box round it in the marking colour, and the help line
// changes; nothing else in the frame does.
TEST_F(Frame, HoverMarksTheNumberUnderThePointer)
{
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    const picture plain = draw(500, 500);
    const call_panel_layout layout = call_panel(500, 500);
    for (const placed_number& number : layout.numbers) {
        SCOPED_TRACE(number.number);
        const pixel_rect& box = number.box;
        teaching.pointer = {true, box.x + box.width / 2, 500 - 1 - (box.y + box.height / 2)};
        const picture hovered = draw(500, 500);
        teaching.pointer.inside = false;
        const int edge = count(hovered, {box.x - 1, box.y, box.x - 1, box.y + box.height - 1},
                               [](rgb p) { return near(p, HIGHLIGHT); });
        EXPECT_GE(edge, box.height - 2) << "no mark left of the number";
        const pixel_rect& help = layout.lines.back().band;
        const pixel_rect marked = {box.x - 1, box.y, box.width + 2, box.height};
        const pixel_difference elsewhere =
            compare_frames(plain, hovered, 0, 0, 0, [&](int x, int y) {
                return !help.contains(x, y) && !marked.contains(x, y);
            });
        EXPECT_EQ(elsewhere.pixels, 0) << "changed at " << elsewhere.x0 << ", " << elsewhere.y0;
    }
}

// The key panel (F1) is drawn over the call panel: a number that it hides answers the pointer
// no more, and a number still in sight answers as before. Seen is where the frame with both
// panels shows the number's box as the frame with the call panel alone does.
TEST_F(Frame, NumbersTheKeyPanelHidesAnswerNothing)
{
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    const picture calls = draw(500, 500);
    teaching.shown[PANEL_KEYS] = true;
    const picture both = draw(500, 500);
    const call_panel_layout layout = call_panel(500, 500);
    int hidden = 0;
    for (const placed_number& number : layout.numbers) {
        SCOPED_TRACE(number.number);
        const pixel_rect& box = number.box;
        const int differing = compare_frames(calls, both, 0, 0, 0, [&box](int x, int y) {
                                  return box.contains(x, y);
                              }).pixels;
        teaching.pointer = {true, box.x + box.width / 2, 500 - 1 - (box.y + box.height / 2)};
        EXPECT_EQ(
            lay_out_window(snapshot_of_scene(), teaching, 500, 500, stroke_measure).focus.number,
            differing == 0 ? number.number : NO_NUMBER)
            << differing << " pixels of the box hidden";
        hidden += differing > 0 ? 1 : 0;
    }
    EXPECT_GT(hidden, 0) << "the key panel hides no number in a window of 500 x 500";
}

// One line stroked alone on black: its glyphs in white where the layout puts the line,
// unclipped, as thick as the panel's strokes (a tenth of a capital, at least one pixel, whole
// pixels), each glyph starting at the whole pixel nearest its place in the font's advances.
picture stroked_line(const window_size& size, const call_panel_layout& layout,
                     const placed_line& line)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        in_pixels(size.width, size.height, [&] {
            const float s = layout.scale;
            glLineWidth(std::max(1.0F, std::round(CAPITAL * s / 10)));
            glColor3f(1, 1, 1);
            const std::string text =
                line.filled == filled_from::nothing
                    ? line.text
                    : filled_text(line.filled, last_frame().kept, last_frame().held);
            float pen = line.x;
            for (const char c : text) {
                const char glyph[2] = {c, '\0'};
                draw_text(std::round(pen), line.baseline, 0, s, glyph);
                pen += static_cast<float>(stroke_width(glyph)) * s;
            }
        });
    }
    glPopAttrib();
    return read_frame(size.width, size.height);
}

// The lowest and the highest row that holds ink, anything brighter than the panel's
// backdrop, from row y0 up to row y1, in the panel's columns.
std::pair<int, int> inked_rows(const picture& pic, const pixel_rect& panel, int y0, int y1)
{
    std::pair<int, int> rows{y1 + 1, y0 - 1};
    for (int y = y0; y <= y1; ++y) {
        for (int x = panel.x; x < panel.x + panel.width; ++x) {
            if (pic.contains(x, y) && pic.at(x, y).r > 100) {
                rows = {std::min(rows.first, y), std::max(rows.second, y)};
            }
        }
    }
    return rows;
}

struct text_case {
    window_size size;
    int rows_apart;  // how far the lowest and highest rows of ink may be from the glyphs'
    int percent;     // how many of the glyphs' pixels of ink may differ
};

void PrintTo(const text_case& c, std::ostream* os) { PrintTo(c.size, os); }

class CallPanelText : public Frame, public testing::WithParamInterface<text_case> {};

// Lines that change from frame to frame are put together from pictures of their glyphs, and
// each line is kept as a picture of its own band. In the first frame, drawn from the glyphs,
// and in the third, shown from the kept picture, each line's ink within its band reaches the
// rows that the stroke font's glyphs reach where the line places them, so that no descender or
// parenthesis is cut off, and is those glyphs but for a few pixels on the edges of strokes,
// which rounding may put on either side: at capitals of 16 pixels, softpipe's rounding puts an
// eighth of a line's ink across an edge.
TEST_P(CallPanelText, EachLineIsTheStrokeFontsGlyphs)
{
    const window_size size = GetParam().size;
    const int apart = GetParam().rows_apart;
    const int percent = GetParam().percent;
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    const picture glyphs = draw(size.width, size.height);
    draw(size.width, size.height);
    const picture kept = draw(size.width, size.height);
    const call_panel_layout layout = call_panel(size.width, size.height);
    const pixel_rect& panel = layout.panel;
    const auto inked = [](const picture& pic, int x, int y) { return pic.at(x, y).r > 100; };
    for (const placed_line& line : layout.lines) {
        SCOPED_TRACE(line.text);
        const pixel_rect& band = line.band;
        const int top = band.y + band.height - 1;
        const picture stroked = stroked_line(size, layout, line);
        const auto reach = inked_rows(stroked, panel, band.y, top);
        for (const picture* pic : {&glyphs, &kept}) {
            SCOPED_TRACE(pic == &glyphs ? "from the glyphs" : "from the picture");
            const auto rows = inked_rows(*pic, panel, band.y, top);
            EXPECT_NEAR(rows.first, reach.first, apart) << "lowest row";
            EXPECT_NEAR(rows.second, reach.second, apart) << "highest row";
            int ink = 0;
            int differing = 0;
            for (int y = band.y; y <= top; ++y) {
                for (int x = panel.x; x < panel.x + panel.width; ++x) {
                    ink += inked(stroked, x, y) ? 1 : 0;
                    differing += inked(*pic, x, y) != inked(stroked, x, y) ? 1 : 0;
                }
            }
            EXPECT_LE(differing * 100, ink * percent)
                << differing << " of " << ink << " pixels of ink differ";
        }
    }
}

// Strokes one pixel wide land on the glyphs' rows exactly; two pixels wide, as at 800 x 800,
// the drivers widen them on either side by rounding that may end a row apart, and differ on
// more of their edges.
INSTANTIATE_TEST_SUITE_P(Sizes, CallPanelText,
                         testing::Values(text_case{{500, 500}, 0, 5}, text_case{{640, 480}, 0, 5},
                                         text_case{{300, 300}, 0, 5}, text_case{{731, 557}, 0, 5},
                                         text_case{{800, 800}, 1, 12}));

// Every line that the panel can show, the shaders' and those shown while the light's call is
// moved among them, with the widest numbers within the mouse's limits, every help line included,
// fits the width the panel keeps for them, whatever the mode and the numbers.
TEST_F(Frame, EveryLineFitsThePanelsWidth)
{
    const read_back kept = {{-26, -26, -26, 0}, {-1, -1, -1}};
    for (int n = 0; n < NUMBER_COUNT; ++n) {
        *number_value(static_cast<number_id>(n)) = number_rows[n].low;
    }
    light_angle = 360;
    for (int mode = 0; mode < 3; ++mode) {
        light_mode = mode;
        for (const float w : {0.0F, 1.0F}) {
            light_pos[3] = w;
            spot_on = w == 0 ? 1 : 0;
            std::vector<std::string> texts = {call_help()};
            for (const filled_from f : {filled_from::kept, filled_from::kept_spot,
                                        filled_from::held, filled_from::held_spot}) {
                texts.push_back(filled_text(f, kept, kept));
            }
            for (int from = 0; from < PLACE_COUNT; ++from) {
                for (int drop = NO_PLACE; drop < PLACE_COUNT; ++drop) {
                    texts.push_back(drop_help(from, drop));
                }
            }
            for (const char* pair : {"", "GLSL 3.30 core", "GLSL 1.10"}) {
                for (const bool lifted : {false, true}) {
                    for (const panel_line& line :
                         listing_lines(snapshot_of_scene(), pair, lifted)) {
                        texts.push_back(line.text);
                    }
                }
            }
            for (int n = NO_NUMBER; n < NUMBER_COUNT; ++n) {
                texts.push_back(number_help(snapshot_of_scene(), static_cast<number_id>(n), false));
                texts.push_back(number_help(snapshot_of_scene(), static_cast<number_id>(n), true));
            }
            texts.push_back(no_view_words(view_fault::on_target));
            texts.push_back(no_view_words(view_fault::along_up));
            for (const std::string& text : texts) {
                EXPECT_LE(stroke_width(text.c_str()), CALLS_WIDTH) << text;
            }
        }
    }
}

}  // namespace
