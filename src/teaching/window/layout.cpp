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
// capitals are 0.1 units high there; they start 2 units left of the middle, so that a view
// narrower than 0.86 of its height cuts their start off.
const double HALF_VIEW_AT_STATUS = 5 * std::tan(glm::radians(WINDOW_FOVY / 2));
const auto STATUS_LINES_TOP = static_cast<float>(0.5 - 1.681 / (2 * HALF_VIEW_AT_STATUS));
const auto STATUS_CAPITAL = static_cast<float>(0.1 / (2 * HALF_VIEW_AT_STATUS));
// The letter X at the end of the X axis, seen from the eye at home, needs 0.88 of it.
constexpr float EYE_ASPECT_LEAST = 0.9F;

// Text the lesson relies on stands at least a 64th of the window's height, so that the back row
// of a lecture room reads it, and beside the world view no less than ten pixels.
constexpr float READABLE_SHARE = 1.0F / 64;
constexpr float READABLE_LEAST = 10;
// Beside the call panel the world view keeps at least this share of its side's height.
constexpr float WORLD_HEIGHT_SHARE = 0.35F;
// Over the eye's view alone the panel takes at most about half its height, its capitals ten
// pixels high in the 500 x 500 window: the cubes stay in sight.
constexpr float CALLS_HEIGHT_SHARE = 0.54F;

float smaller_side(const window_layout& layout)
{
    return static_cast<float>(std::min(layout.width, layout.height));
}

float readable_capital(const window_layout& layout)
{
    return std::max(READABLE_LEAST, READABLE_SHARE * static_cast<float>(layout.height));
}

// The call panel's width beside the world view, with its capitals as readable_capital asks:
// as wide whatever its lines say.
float calls_width(const window_layout& layout)
{
    return CALL_PANEL_WIDTH * readable_capital(layout) / CAPITAL;
}

// The eye's view, and the side of the window for the world view and the call panel, empty
// without it. A window that F3 widened keeps the eye's view at its width from before. Otherwise
// the eye's view stands on the left, as high as it can be while the side holds the panel and the
// view stays wide enough for its status lines; where that leaves it less than half the window's
// height, the window splits into halves, the eye's on top.
void split_views(window_layout& layout, const teaching_state& state, float panel_width)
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
        return;
    }
    const float margin = MARGIN_SHARE * smaller_side(layout);
    const int beside_width = w - whole_pixel(panel_width + 2 * margin);
    const int beside_height =
        std::min(h, static_cast<int>(static_cast<float>(beside_width) / EYE_ASPECT_LEAST));
    if (beside_width > 0 && 2 * beside_height >= h) {
        layout.eye = {0, h - beside_height, beside_width, beside_height};
        layout.world.view = {beside_width, 0, w - beside_width, h};
    } else {
        layout.eye = {0, h - h / 2, w, h / 2};
        layout.world.view = {0, 0, w, h - h / 2};
    }
}

// The call panel's room: over the eye's view, just above its status lines and up to half its
// height; or with the world view shown, at the foot of its side, up to what the world view
// keeps of it, or left of it where the side is wider than high.
pixel_rect room_for_calls(const window_layout& layout, bool beside_world, float margin)
{
    const pixel_rect& eye = layout.eye;
    if (!beside_world) {
        const float bottom =
            static_cast<float>(eye.y) + STATUS_LINES_TOP * static_cast<float>(eye.height) + margin;
        const float top = std::min(static_cast<float>(eye.y + eye.height) - margin,
                                   bottom + CALLS_HEIGHT_SHARE * static_cast<float>(eye.height));
        return {whole_pixel(static_cast<float>(eye.x) + margin), whole_pixel(bottom),
                std::max(0, whole_pixel(static_cast<float>(eye.width) - 2 * margin)),
                std::max(0, whole_pixel(top - bottom))};
    }
    const pixel_rect& side = layout.world.view;
    const bool aside = side.width > side.height;
    const float bottom = static_cast<float>(side.y) + margin;
    const float top = aside
                          ? static_cast<float>(side.y + side.height) - margin
                          : static_cast<float>(side.y) +
                                (1 - WORLD_HEIGHT_SHARE) * static_cast<float>(side.height) - margin;
    const float width = static_cast<float>(aside ? side.width / 2 : side.width) - 2 * margin;
    return {whole_pixel(static_cast<float>(side.x) + margin), whole_pixel(bottom),
            std::max(0, whole_pixel(width)), std::max(0, whole_pixel(top - bottom))};
}

// With the world view shown, the panel covers nothing of either view: the world view takes what
// the panel leaves of its side, above it or right of it.
void lay_out_calls(window_layout& layout, const frame_snapshot& frame, const teaching_state& state,
                   text_measure measure)
{
    const float smaller = smaller_side(layout);
    const float margin = MARGIN_SHARE * smaller;
    const bool beside_world = !layout.world.view.empty();
    const bool shaders = shaders_drawing(state);
    layout.calls = lay_out_call_panel(
        frame, drawing_pair(state), state.drag.call, room_for_calls(layout, beside_world, margin),
        beside_world ? readable_capital(layout) : CAPITAL_SHARE * smaller, measure);
    call_panel_layout& calls = layout.calls;
    if (calls.panel.empty()) {
        return;
    }
    if (state.drag.call) {
        std::vector<std::string> texts;
        for (const panel_line& line : lifted_call(frame, shaders)) {
            texts.push_back(line.text);
        }
        calls.moving = moved_call(calls, state.drag, state.pointer, layout.height, texts, measure);
    }
    if (beside_world) {
        const pixel_rect side = layout.world.view;
        const int gap = whole_pixel(margin);
        const pixel_rect& panel = calls.panel;
        if (side.width > side.height) {
            const int left = panel.x + panel.width + gap;
            layout.world.view = {left, side.y, side.x + side.width - left, side.height};
        } else {
            const int bottom = panel.y + panel.height + gap;
            layout.world.view = {side.x, bottom, side.width, side.y + side.height - bottom};
        }
    }
}

// Where the eye's view writes its axes' letters, which a notice must leave readable: round the
// axes' ends as the frame's view and the view's projection put them.
std::vector<pixel_rect> eye_labels(const frame_snapshot& frame, const pixel_rect& eye)
{
    std::vector<pixel_rect> boxes;
    if (frame.fault != view_fault::none || eye.empty()) {
        return boxes;
    }
    const glm::dmat4 projection = glm::perspective(
        glm::radians(WINDOW_FOVY), window_aspect(eye.width, eye.height), 0.1, 100.0);
    const glm::dvec4 viewport(eye.x, eye.y, eye.width, eye.height);
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec3 end(0);
        end[axis] = LIGHT_DISTANCE;
        const glm::dvec4 seen = frame.view * glm::dvec4(end, 1);
        if (seen.z >= -0.1) {
            continue;
        }
        // A letter 0.2 units high, as the axes write it, and about as wide.
        const glm::dvec3 at = glm::project(end, frame.view, projection, viewport);
        const double size =
            0.25 * eye.height / (2 * std::tan(glm::radians(WINDOW_FOVY / 2)) * -seen.z);
        boxes.push_back({whole_pixel(static_cast<float>(at.x - size / 4)),
                         whole_pixel(static_cast<float>(at.y - size / 4)),
                         whole_pixel(static_cast<float>(size * 1.5)),
                         whole_pixel(static_cast<float>(size * 1.5))});
    }
    return boxes;
}

// A bar in the margin left of the place's rows, a pixel inside their band.
pixel_rect drop_mark(const call_panel_layout& calls, int place)
{
    const int margin = static_cast<int>(PAD * calls.scale);
    const pixel_rect band = place_band(calls, place);
    if (band.empty() || margin <= 2) {
        return {0, 0, 0, 0};
    }
    return {calls.panel.x + 1, band.y + 1, margin - 2, band.height - 2};
}

}  // namespace

window_layout lay_out_window(const frame_snapshot& frame, const teaching_state& state, int width,
                             int height, text_measure measure)
{
    window_layout layout{};
    layout.width = width;
    layout.height = height;
    // The side keeps the panel's width with F2 off too: F2 moves nothing of the eye's view.
    split_views(layout, state, calls_width(layout));
    if (state.shown[PANEL_CALLS]) {
        lay_out_calls(layout, frame, state, measure);
    }
    if (!layout.world.view.empty()) {
        // Labels as tall as the capitals of the eye's status lines, or of the panels where those
        // are smaller, and readable in any case.
        const float capital =
            std::max(READABLE_SHARE * static_cast<float>(height),
                     std::min(STATUS_CAPITAL * static_cast<float>(layout.eye.height),
                              CAPITAL_SHARE * smaller_side(layout)));
        layout.world = lay_out_world(frame, state.world_view, layout.world.view, layout.eye,
                                     capital, height, drawing_pair(state), measure);
    }
    if (state.shown[PANEL_KEYS]) {
        layout.keys = lay_out_key_panel(state, width, height, measure);
    }
    if (state.shaders_wanted && !state.shader_notice.empty()) {
        layout.notice = lay_out_notice(state.shader_notice, layout.eye, smaller_side(layout),
                                       eye_labels(frame, layout.eye), measure);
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
