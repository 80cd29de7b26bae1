// The teaching panels in frames drawn in process: each keeps to its room at every size, the
// keys are readable, and the call panel marks the light's call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "frame_support.h"
#include "input/commands.h"
#include "teaching/common/state.h"

namespace {

constexpr rgb HIGHLIGHT = {255, 217, 77};  // (1, 0.85, 0.3): the keys and the light's call

bool highlighted(rgb p) { return near(p, HIGHLIGHT); }

picture with_panel(panel_id panel, int width, int height)
{
    teaching.shown[panel] = true;
    picture pic = draw_offscreen(width, height);
    teaching.shown[panel] = false;
    return pic;
}

class PanelRoom : public Frame, public testing::WithParamInterface<window_size> {};

// The key panel lies whole inside the window with the scene round it; the calls panel lies
// above the status lines and inside the window. Outside those rooms not a pixel changes.
TEST_P(PanelRoom, EachPanelKeepsToItsRoom)
{
    const auto [width, height] = GetParam();
    animate = 0;
    const picture plain = draw_offscreen(width, height);

    {
        SCOPED_TRACE("keys");
        const pixel_difference d = compare_frames(with_panel(PANEL_KEYS, width, height), plain);
        EXPECT_GT(d.pixels, 500);
        EXPECT_GT(d.x0, 0);
        EXPECT_GT(d.y0, 0);
        EXPECT_LT(d.x1, width - 1);
        EXPECT_LT(d.y1, height - 1);
        EXPECT_LE(d.x1 - d.x0 + 1, 0.96 * width);
        EXPECT_LE(d.y1 - d.y0 + 1, 0.96 * height);
    }
    {
        SCOPED_TRACE("calls");
        const pixel_difference d = compare_frames(with_panel(PANEL_CALLS, width, height), plain);
        EXPECT_GT(d.pixels, 200);
        EXPECT_GT(d.x0, 0);
        EXPECT_LT(d.x1, width - 1);
        // The status lines reach up to the camera line's parentheses: 119 font units above
        // its baseline at -1.8, at the overlay's scale of 0.001.
        EXPECT_GT(d.y0, on_overlay({0, -1.8 + 0.119, 0}, width, height).y);
        EXPECT_LT(d.y1, height - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelRoom,
                         testing::Values(window_size{300, 300}, window_size{500, 500},
                                         window_size{800, 500}, window_size{500, 800},
                                         window_size{4000, 3000}),
                         [](const testing::TestParamInfo<window_size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Shown and hidden again, every panel leaves the next frame exactly as it was: nothing of its
// GL state stays behind.
TEST_F(Frame, PanelsShownThenHiddenLeaveTheFrameAsItWas)
{
    animate = 0;
    const picture plain = draw(500, 500);
    std::fill(std::begin(teaching.shown), std::end(teaching.shown), true);
    const picture all = draw(500, 500);
    EXPECT_GT(compare_frames(all, plain).pixels, 1000);
    // The text panels' second frame comes from the pictures the first one took.
    EXPECT_EQ(compare_frames(draw(500, 500), all).pixels, 0);
    std::fill(std::begin(teaching.shown), std::end(teaching.shown), false);
    EXPECT_EQ(compare_frames(draw(500, 500), plain).pixels, 0);
}

// In windows too small for them, or no pixel high or wide, the panels and the world view draw
// nothing that makes a GL error (draw checks glGetError).
TEST_F(Frame, PanelsInTinyWindowsMakeNoError)
{
    std::fill(std::begin(teaching.shown), std::end(teaching.shown), true);
    for (const window_size size : {window_size{1, 1}, window_size{2, 2}, window_size{120, 300},
                                   window_size{500, 0}, window_size{1, 500}, window_size{500, 1}}) {
        SCOPED_TRACE(size.width);
        SCOPED_TRACE(size.height);
        draw(size.width, size.height);
    }
}

// The call panel's picture is retaken whenever its text changes, and only then: after the
// mode has gone round, the frame is the one from before.
TEST_F(Frame, CallPanelFollowsTheModeAndTheEye)
{
    animate = 0;
    teaching.shown[PANEL_CALLS] = true;
    const picture fixed = draw(500, 500);
    apply_key('L');
    EXPECT_GT(compare_frames(draw(500, 500), fixed).pixels, 100) << "moving";
    apply_key('L');
    EXPECT_GT(compare_frames(draw(500, 500), fixed).pixels, 100) << "viewpoint";
    apply_key('L');
    EXPECT_EQ(compare_frames(draw(500, 500), fixed).pixels, 0) << "fixed again";
    apply_key('X');
    EXPECT_GT(compare_frames(draw(500, 500), fixed).pixels, 100) << "eye moved";
}

// The first key of the list is X, a capital 100 font units tall: the rows that its strokes
// cover, from the top of the panel's key colour down to the first row without it.
TEST_F(Frame, KeyPanelCapitalsAreAtLeastTenPixelsTallAt500)
{
    teaching.shown[PANEL_KEYS] = true;
    const picture pic = draw(500, 500);
    const auto row_has_key = [&pic](int y) {
        return count_unrecorded(pic, {0, y, pic.width - 1, y}, highlighted) > 0;
    };
    int top = pic.height - 1;
    while (top >= 0 && !row_has_key(top)) {
        --top;
    }
    ASSERT_GE(top, 0) << "no key drawn";
    int bottom = top;
    while (bottom > 0 && row_has_key(bottom - 1)) {
        --bottom;
    }
    record_probe("count", top - bottom + 1);
    EXPECT_GE(top - bottom + 1, 10);
}

// The rows that hold pixels of the key colour, from the bottom.
std::vector<int> highlighted_rows(const picture& pic)
{
    std::vector<int> rows;
    for (int y = 0; y < pic.height; ++y) {
        if (count_unrecorded(pic, {0, y, pic.width - 1, y}, highlighted) > 0) {
            rows.push_back(y);
        }
    }
    return rows;
}

// One line of the call panel is in the key colour, with its arrow: the light's call. In the
// viewpoint mode that call comes before the camera's, so the marked line stands a line higher.
TEST_F(Frame, CallPanelMarksTheLightCallAndOnlyIt)
{
    teaching.shown[PANEL_CALLS] = true;
    const std::vector<int> fixed = highlighted_rows(draw(500, 500));
    apply_key('L');
    apply_key('L');
    const std::vector<int> viewpoint = highlighted_rows(draw(500, 500));
    for (const std::vector<int>* rows : {&fixed, &viewpoint}) {
        ASSERT_FALSE(rows->empty());
        // Contiguous: a single line, no higher than a capital with its parentheses.
        EXPECT_EQ(rows->back() - rows->front() + 1, static_cast<int>(rows->size()));
        EXPECT_LT(rows->size(), 20U);
    }
    record_probe("count", fixed.front(), viewpoint.front());
    EXPECT_GT(viewpoint.front(), fixed.back()) << "the marked line did not move up";
}

}  // namespace
