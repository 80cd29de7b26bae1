// The window's views, and the rooms of what stands in them, in one pass.
#include "teaching/window/layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/window/target.h"

namespace {

// The status lines reach up to the top of the camera line's parentheses, 1.8 - 0.119 units
// below the middle of their view, seen from 5 units away through the view's projection; their
// capitals are 0.1 units high there.
const double HALF_VIEW_AT_STATUS = 5 * std::tan(glm::radians(WINDOW_FOVY / 2));
const auto STATUS_LINES_TOP = static_cast<float>(0.5 - 1.681 / (2 * HALF_VIEW_AT_STATUS));
const auto STATUS_CAPITAL = static_cast<float>(0.1 / (2 * HALF_VIEW_AT_STATUS));

// The eye's view, and the half of the window for the world view, empty without it.
void split_views(window_layout& layout, bool world_shown)
{
    const int w = layout.width;
    const int h = layout.height;
    layout.eye = {0, 0, w, h};
    layout.world.view = {0, 0, 0, 0};
    if (!world_shown) {
        return;
    }
    if (SIDE_BY_SIDE_HEIGHT * static_cast<long long>(w) >=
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

// Just above the eye's status lines, or in the world view's half; with the world view, a room
// of the panel's height is taken off that view's bottom where that leaves it at least half its
// half.
void lay_out_calls(window_layout& layout, const teaching_state& state, text_measure measure)
{
    const float smaller = smaller_side(layout);
    const float margin = MARGIN_SHARE * smaller;
    const bool beside_world = !layout.world.view.empty();
    const pixel_rect& eye = layout.eye;
    const pixel_rect half = beside_world ? layout.world.view : eye;
    const float bottom = beside_world
                             ? static_cast<float>(half.y) + margin
                             : static_cast<float>(eye.y) +
                                   STATUS_LINES_TOP * static_cast<float>(eye.height) + margin;
    const float top = static_cast<float>(half.y + half.height) - margin;
    const pixel_rect room = {whole_pixel(static_cast<float>(half.x) + margin), whole_pixel(bottom),
                             std::max(0, whole_pixel(static_cast<float>(half.width) - 2 * margin)),
                             std::max(0, whole_pixel(top - bottom))};
    const bool shaders = shaders_drawing(state);
    layout.calls =
        lay_out_call_panel(shaders, state.drag.call, room, CAPITAL_SHARE * smaller, measure);
    call_panel_layout& calls = layout.calls;
    if (calls.panel.empty()) {
        return;
    }
    if (state.drag.call) {
        calls.moving = moved_call(calls, state.drag, state.pointer, layout.height,
                                  CALL_ARROW + lifted_call(shaders).text, measure);
    }
    if (beside_world) {
        const int room_top =
            whole_pixel(static_cast<float>(calls.panel.y + calls.panel.height) + margin);
        const int rest = half.y + half.height - room_top;
        if (2 * rest >= half.height) {
            layout.world.view = {half.x, room_top, half.width, rest};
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

// The call panel's help line says what the pointer can do where it is.
std::string help_line(const window_layout& layout, const teaching_state& state)
{
    if (state.drag.call) {
        return drop_help(state.drag.from_place, layout.focus.drop);
    }
    if (layout.focus.target == pointer_target::light_call) {
        return call_help();
    }
    return number_help(layout.focus.number, shaders_drawing(state));
}

}  // namespace

window_layout lay_out_window(const teaching_state& state, int width, int height,
                             text_measure measure)
{
    window_layout layout{};
    layout.width = width;
    layout.height = height;
    split_views(layout, state.shown[PANEL_WORLD]);
    if (state.shown[PANEL_CALLS]) {
        lay_out_calls(layout, state, measure);
    }
    if (!layout.world.view.empty()) {
        // Labels at least as tall as the capitals of the eye's status lines, and of the panels.
        const float capital = std::max(STATUS_CAPITAL * static_cast<float>(layout.eye.height),
                                       CAPITAL_SHARE * smaller_side(layout));
        layout.world =
            lay_out_world(state.world_view, layout.world.view, layout.eye, capital, measure);
    }
    if (state.shown[PANEL_KEYS]) {
        layout.keys = lay_out_key_panel(width, height, measure);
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
        layout.calls.lines.back().text = help_line(layout, state);
    }
    return layout;
}
