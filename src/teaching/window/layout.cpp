// The window's views, and the rooms of what stands in them, in one pass.
#include "teaching/window/layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/common/window_sizes.h"
#include "teaching/window/target.h"

namespace {

// The status lines reach up to the top of the camera line's parentheses, 1.8 - 0.119 units
// below the middle of their view, seen from 5 units away through the view's projection; their
// capitals are 0.1 units high there.
const double HALF_VIEW_AT_STATUS = 5 * std::tan(glm::radians(WINDOW_FOVY / 2));
const auto STATUS_LINES_TOP = static_cast<float>(0.5 - 1.681 / (2 * HALF_VIEW_AT_STATUS));
const auto STATUS_CAPITAL = static_cast<float>(0.1 / (2 * HALF_VIEW_AT_STATUS));

// The eye's view, and the half of the window for the world view, empty without it. A window
// that F3 widened keeps the eye's view at its width from before.
void split_views(window_layout& layout, const teaching_state& state)
{
    const int w = layout.width;
    const int h = layout.height;
    layout.eye = {0, 0, w, h};
    layout.world.view = {0, 0, 0, 0};
    if (!state.shown[PANEL_WORLD]) {
        return;
    }
    const int eye_width = widened_eye_width(state.window, w, h);
    if (eye_width > 0 && eye_width < w) {
        layout.eye = {0, 0, eye_width, h};
        layout.world.view = {eye_width, 0, w - eye_width, h};
    } else if (SIDE_BY_SIDE_HEIGHT * static_cast<long long>(w) >=
               SIDE_BY_SIDE_WIDTH * static_cast<long long>(h)) {
        layout.eye = {0, 0, w / 2, h};
        layout.world.view = {w / 2, 0, w - w / 2, h};
    } else {
        layout.eye = {0, h - h / 2, w, h / 2};
        layout.world.view = {0, 0, w, h - h / 2};
    }
}

float smaller_side(const window_layout& layout)
{
    return static_cast<float>(std::min(layout.width, layout.height));
}

// The call panel's room: just above the eye's status lines; or with the world view shown, the
// lower half of the world view's half, or its left half where that half is wider than high.
pixel_rect room_for_calls(const window_layout& layout, bool beside_world, float margin)
{
    const pixel_rect& eye = layout.eye;
    const pixel_rect& half = beside_world ? layout.world.view : eye;
    const bool aside = beside_world && half.width > half.height;
    const float bottom = beside_world
                             ? static_cast<float>(half.y) + margin
                             : static_cast<float>(eye.y) +
                                   STATUS_LINES_TOP * static_cast<float>(eye.height) + margin;
    const float top = static_cast<float>(half.y) +
                      static_cast<float>(beside_world && !aside ? half.height / 2 : half.height) -
                      margin;
    const float width = static_cast<float>(aside ? half.width / 2 : half.width) - 2 * margin;
    return {whole_pixel(static_cast<float>(half.x) + margin), whole_pixel(bottom),
            std::max(0, whole_pixel(width)), std::max(0, whole_pixel(top - bottom))};
}

// With the world view shown, the panel covers nothing of either view: the world view takes what
// the panel leaves of its half, above it or right of it.
void lay_out_calls(window_layout& layout, const frame_snapshot& frame, const teaching_state& state,
                   text_measure measure)
{
    const float smaller = smaller_side(layout);
    const float margin = MARGIN_SHARE * smaller;
    const bool beside_world = !layout.world.view.empty();
    const bool shaders = shaders_drawing(state);
    layout.calls = lay_out_call_panel(frame, drawing_pair(state), state.drag.call,
                                      room_for_calls(layout, beside_world, margin),
                                      CAPITAL_SHARE * smaller, measure);
    call_panel_layout& calls = layout.calls;
    if (calls.panel.empty()) {
        return;
    }
    if (state.drag.call) {
        calls.moving = moved_call(calls, state.drag, state.pointer, layout.height,
                                  CALL_ARROW + lifted_call(frame, shaders).text, measure);
    }
    if (beside_world) {
        const pixel_rect half = layout.world.view;
        const int gap = whole_pixel(margin);
        const pixel_rect& panel = calls.panel;
        if (half.width > half.height) {
            const int left = panel.x + panel.width + gap;
            layout.world.view = {left, half.y, half.x + half.width - left, half.height};
        } else {
            const int bottom = panel.y + panel.height + gap;
            layout.world.view = {half.x, bottom, half.width, half.y + half.height - bottom};
        }
    }
}

// A bar in the margin left of the place's row, a pixel inside its band.
pixel_rect drop_mark(const call_panel_layout& calls, int place)
{
    const int margin = static_cast<int>(PAD * calls.scale);
    for (const placed_line& line : calls.lines) {
        if (line.place == place && margin > 2) {
            return {calls.panel.x + 1, line.band.y + 1, margin - 2, line.band.height - 2};
        }
    }
    return {0, 0, 0, 0};
}

}  // namespace

window_layout lay_out_window(const frame_snapshot& frame, const teaching_state& state, int width,
                             int height, text_measure measure)
{
    window_layout layout{};
    layout.width = width;
    layout.height = height;
    split_views(layout, state);
    if (state.shown[PANEL_CALLS]) {
        lay_out_calls(layout, frame, state, measure);
    }
    if (!layout.world.view.empty()) {
        // Labels at least as tall as the capitals of the eye's status lines, and of the panels.
        const float capital = std::max(STATUS_CAPITAL * static_cast<float>(layout.eye.height),
                                       CAPITAL_SHARE * smaller_side(layout));
        layout.world = lay_out_world(frame, state.world_view, layout.world.view, layout.eye,
                                     capital, height, drawing_pair(state), measure);
    }
    if (state.shown[PANEL_KEYS]) {
        layout.keys = lay_out_key_panel(state, width, height, measure);
    }
    if (state.shaders_wanted && !state.shader_notice.empty()) {
        layout.notice =
            lay_out_notice(state.shader_notice, layout.eye, smaller_side(layout), measure);
    }
    layout.focus = focus_at(layout, state);
    if (layout.focus.drop != NO_PLACE) {
        layout.calls.drop_mark = drop_mark(layout.calls, layout.focus.drop);
    }
    if (!layout.calls.lines.empty()) {
        layout.calls.lines.back().text = call_help_line(frame, layout, state);
    }
    return layout;
}

std::string call_help_line(const frame_snapshot& frame, const window_layout& layout,
                           const teaching_state& state)
{
    if (state.drag.call) {
        return drop_help(state.drag.from_place, layout.focus.drop);
    }
    if (layout.focus.target == pointer_target::light_call) {
        return call_help();
    }
    if (layout.focus.number == NO_NUMBER && frame.fault != view_fault::none) {
        return no_view_words(frame.fault);
    }
    return number_help(frame, layout.focus.number, shaders_drawing(state));
}
