// The lesson full screen at the sizes of lecture rooms' projectors, with the calls (F2) and the
// world view (F3) shown: the eye's view keeps three quarters of the height, and every text the
// lesson relies on, measured in the picture, stands at least a 65th of the screen's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/orvena.h"
#include "frame_support.h"
#include "render/render.h"
#include "teaching/common/state.h"
#include "teaching/window/layout.h"

namespace {

int roman_width(const char* text) { return stroke_width(text); }

bool ink(rgb p) { return p.r > 100 || p.g > 100 || p.b > 100; }

// The rows from the lowest to the highest ink within the box, both included; 0 for none.
int ink_height(const picture& pic, const pixel_box& box)
{
    int lowest = box.y1 + 1;
    int highest = box.y0 - 1;
    for (int y = box.y0; y <= box.y1; ++y) {
        if (count_unrecorded(pic, {box.x0, y, box.x1, y}, ink) > 0) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    return std::max(0, highest - lowest + 1);
}

// The first glyph of the text in the box: the columns from the leftmost ink up to the first
// column without any.
pixel_box first_glyph(const picture& pic, const pixel_box& box)
{
    int x = box.x0;
    while (x <= box.x1 && count_unrecorded(pic, {x, box.y0, x, box.y1}, ink) == 0) {
        ++x;
    }
    const int from = x;
    while (x <= box.x1 && count_unrecorded(pic, {x, box.y0, x, box.y1}, ink) > 0) {
        ++x;
    }
    return {from, box.y0, x - 1, box.y1};
}

pixel_box box_of(const pixel_rect& r) { return {r.x, r.y, r.x + r.width - 1, r.y + r.height - 1}; }

// The two status lines in the overlay's view (camera at y = -1.8, light at -2, from x = -2, at
// scale 0.001): the C of "Camara" runs flat at the foot and the top of its capitals from x
// 35.23 to 54.28 font units.
constexpr double LINE_X = -2;
constexpr double CAMERA_LINE_Y = -1.8;
constexpr double LIGHT_LINE_Y = -2;

class BackRow : public Frame, public testing::WithParamInterface<window_size> {};

TEST_P(BackRow, ReadsEveryTextTheLessonReliesOn)
{
    const auto [width, height] = GetParam();
    const double least = height / 65.0;
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    teaching.shown[PANEL_WORLD] = true;
    teaching.window.full_screen_wanted = true;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        const picture pic = draw_offscreen(width, height);
        const window_layout layout =
            lay_out_window(snapshot_of_scene(), teaching, width, height, roman_width);
        const pixel_rect& eye = layout.eye;
        EXPECT_GE(4 * eye.height, 3 * height) << "the eye's view";

        // The status lines: the C's capital height, and both lines whole inside the eye's view,
        // clear of its left and right edges.
        const auto on_eye = [&eye](double x, double y) {
            window_point p = on_overlay({x, y, 0}, eye.width, eye.height);
            p.x += eye.x;
            p.y += eye.y;
            return p;
        };
        const window_point c_foot = on_eye(LINE_X + 0.03523, CAMERA_LINE_Y - 0.02);
        const window_point c_top = on_eye(LINE_X + 0.05428, CAMERA_LINE_Y + 0.12);
        const int capital = ink_height(pic, {static_cast<int>(c_foot.x), static_cast<int>(c_foot.y),
                                             static_cast<int>(c_top.x), static_cast<int>(c_top.y)});
        EXPECT_GE(capital, least - 1) << "the status lines' capitals";
        for (const double y : {CAMERA_LINE_Y, LIGHT_LINE_Y}) {
            const window_point low = on_eye(LINE_X, y - 0.04);
            const window_point high = on_eye(LINE_X, y + 0.13);
            const pixel_box band = {eye.x, static_cast<int>(low.y), eye.x + eye.width - 1,
                                    static_cast<int>(high.y)};
            EXPECT_GT(count(pic, {band.x0 + 3, band.y0, band.x1 - 3, band.y1}, is_white), 0);
            EXPECT_EQ(count(pic, {band.x0, band.y0, band.x0 + 2, band.y1}, is_white), 0)
                << "a status line cut at the left";
            EXPECT_EQ(count(pic, {band.x1 - 2, band.y0, band.x1, band.y1}, is_white), 0)
                << "a status line cut at the right";
        }

        // The call panel's rows: the T of its title.
        ASSERT_FALSE(layout.calls.lines.empty());
        const pixel_box title = box_of(layout.calls.lines.front().band);
        EXPECT_GE(ink_height(pic, first_glyph(pic, title)), least - 1) << "the call panel's rows";

        // The world view's axis labels and its caption's first word, "world".
        const world_view_layout& world = layout.world;
        int axes = 0;
        for (std::size_t i = 0; i < world.labels.size(); ++i) {
            const world_label& label = world.labels[i];
            const label_box& b = world.label_boxes[i];
            const pixel_box box = {
                static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
                static_cast<int>(std::ceil(b.x1)), static_cast<int>(std::ceil(b.y1))};
            if (label.text == "X" || label.text == "Y" || label.text == "Z") {
                ++axes;
                EXPECT_GE(ink_height(pic, box), least - 1) << "the label " << label.text;
            } else if (label.colour == label_colour::caption && label.text.rfind("world", 0) == 0) {
                const int word = static_cast<int>(4.5 * least);
                EXPECT_GE(ink_height(pic, {box.x0, box.y0, box.x0 + word, box.y1}), least - 1)
                    << "the caption";
            }
        }
        EXPECT_EQ(axes, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Projectors, BackRow,
                         testing::Values(window_size{1024, 768}, window_size{1280, 720},
                                         window_size{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
