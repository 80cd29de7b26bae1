// The window's layout in one pass: views, panels, lines, numbers, labels and the pointer's target.
#include "teaching/layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/commands.h"
#include "teaching/explore.h"
#include "teaching/panels.h"

namespace {

// Capitals are at most a fortieth of the window's smaller side; panels keep a fiftieth of it
// from the edges.
constexpr float CAPITAL_SHARE = 1.0F / 40;
constexpr float MARGIN_SHARE = 0.02F;
// The status lines reach up to the top of the camera line's parentheses, 1.8 - 0.119 units
// below the middle of their view, seen from 5 units away through the view's projection; their
// capitals are 0.1 units high there.
const double HALF_VIEW_AT_STATUS = 5 * std::tan(glm::radians(WINDOW_FOVY / 2));
const auto STATUS_LINES_TOP = static_cast<float>(0.5 - 1.681 / (2 * HALF_VIEW_AT_STATUS));
const auto STATUS_CAPITAL = static_cast<float>(0.1 / (2 * HALF_VIEW_AT_STATUS));
// The moving mode's calls and the help line.
constexpr int MOST_CALL_LINES = 10;
constexpr float KEY_COLUMN_GAP = 150;
// The key panel takes at most this share of the window's width and height.
constexpr float KEY_PANEL_MOST = 0.95F;
// Pixels between a point of the world view and its label, in capitals.
constexpr float LABEL_GAP = 0.6F;

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

// A line of text that is no call: nothing read back into it, no place of the light's call.
placed_line text_line(const pixel_rect& band, float x, float baseline, const std::string& text,
                      bool marked)
{
    return {band, x, baseline, text, marked, filled_from::nothing, false, NO_PLACE};
}

// Font units to pixels for a panel of width x height font units in a room of pixels: as large
// as the room allows, with capitals at most a fortieth of the window's smaller side.
float panel_scale(float width, float height, float room_width, float room_height, float smaller)
{
    return std::min({room_width / width, room_height / height, smaller * CAPITAL_SHARE / CAPITAL});
}

pixel_rect panel_rect(float x, float y, float width, float height, float scale)
{
    const pixel_rect rect = {whole(x), whole(y), whole(width * scale), whole(height * scale)};
    // A window a few pixels across, or no pixel high, leaves a panel no room, or less.
    return rect.empty() ? pixel_rect{0, 0, 0, 0} : rect;
}

// The eye's view, and the half of the window for the world view, empty without it.
void split_views(window_layout& layout)
{
    const int w = layout.width;
    const int h = layout.height;
    layout.eye = {0, 0, w, h};
    layout.world.view = {0, 0, 0, 0};
    if (!panel_shown[PANEL_WORLD]) {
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

// Each line's band runs from the next one's up to its own top, at whole pixels; numbers get
// boxes of whole pixels round their text.
void place_call_lines(call_panel_layout& calls, const std::vector<panel_line>& lines,
                      float panel_height, float indent, text_measure measure)
{
    const pixel_rect& rect = calls.panel;
    const float s = calls.scale;
    const float arrow_x = static_cast<float>(rect.x) + PAD * s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const panel_line& line = lines[i];
        const float band_bottom = panel_height - PAD - ROW * static_cast<float>(i + 1);
        const int y0 = rect.y + whole(band_bottom * s);
        const int y1 = rect.y + whole((band_bottom + ROW) * s);
        // The baseline on a whole row, where text put together from glyphs stroked on whole
        // rows lands exactly as the stroke font would, with the font's descenders and
        // parentheses in the middle of the band.
        const int baseline =
            y0 + whole((static_cast<float>(y1 - y0) - (ABOVE_BASELINE - DESCENDER) * s) / 2);
        const float x = arrow_x + indent * s;
        calls.lines.push_back({{rect.x, y0, rect.width, y1 - y0},
                               line.marked ? arrow_x : x,
                               static_cast<float>(baseline),
                               (line.marked ? CALL_ARROW : "") + line.text,
                               line.marked,
                               line.filled,
                               line.dimmed,
                               line.place});
        for (const number_span& span : line.numbers) {
            const std::string& text = line.text;
            const float left =
                x + static_cast<float>(measure(text.substr(0, span.begin).c_str())) * s;
            const float right =
                left + static_cast<float>(
                           measure(text.substr(span.begin, span.end - span.begin).c_str())) *
                           s;
            const int x0 = static_cast<int>(std::floor(left));
            const int x1 = static_cast<int>(std::ceil(right));
            calls.numbers.push_back({span.number, {x0, y0, x1 - x0, y1 - y0}});
        }
    }
}

// The light's call where the pointer has taken it, as far as the panel reaches, and the place
// whose line lies nearest to it.
void move_call(window_layout& layout, const panel_line& line, text_measure measure)
{
    call_panel_layout& calls = layout.calls;
    const pixel_rect& panel = calls.panel;
    const placed_line& first = calls.lines.front();
    const int pointer_y = layout.height - 1 - pointer.y;
    const int band_y =
        std::clamp(pointer_y - drag.grab_y, panel.y, panel.y + panel.height - first.band.height);
    const float width = static_cast<float>(measure((CALL_ARROW + line.text).c_str())) * calls.scale;
    const auto x = std::clamp(
        static_cast<float>(pointer.x - drag.grab_x), static_cast<float>(panel.x),
        std::max(static_cast<float>(panel.x), static_cast<float>(panel.x + panel.width) - width));
    calls.moving = text_line({panel.x, band_y, panel.width, first.band.height}, x,
                             first.baseline - static_cast<float>(first.band.y - band_y),
                             CALL_ARROW + line.text, true);
    int nearest = panel.height;
    for (const placed_line& place : calls.lines) {
        const int apart = std::abs(place.band.y - band_y);
        if (place.place != NO_PLACE && apart < nearest) {
            nearest = apart;
            calls.drop = place.place;
        }
    }
}

// Just above the eye's status lines, or in the world view's half; with the world view, a room
// of the panel's most lines is taken off that view's bottom where that leaves it at least half
// its half.
void lay_out_calls(window_layout& layout, text_measure measure)
{
    const bool shaders = shaders_drawing();
    std::vector<panel_line> lines =
        shaders ? shader_call_lines(drag.call) : light_call_lines(drag.call);
    // The help line, filled in once the target is known.
    lines.push_back({"", false, {}, filled_from::nothing, false, NO_PLACE});
    const auto indent = static_cast<float>(measure(CALL_ARROW));
    float text_width = CALLS_WIDTH;
    for (const panel_line& line : lines) {
        text_width = std::max(text_width, static_cast<float>(measure(line.text.c_str())));
    }
    const float panel_width = 2 * PAD + indent + text_width;
    const float panel_height = 2 * PAD + ROW * static_cast<float>(lines.size());
    const float most_height = 2 * PAD + ROW * static_cast<float>(MOST_CALL_LINES);
    const float smaller = smaller_side(layout);
    const float margin = MARGIN_SHARE * smaller;
    const bool beside_world = !layout.world.view.empty();
    const pixel_rect& eye = layout.eye;
    const pixel_rect room = beside_world ? layout.world.view : eye;
    const float left = static_cast<float>(room.x) + margin;
    const float bottom = beside_world
                             ? static_cast<float>(room.y) + margin
                             : static_cast<float>(eye.y) +
                                   STATUS_LINES_TOP * static_cast<float>(eye.height) + margin;
    const float top = static_cast<float>(room.y + room.height) - margin;
    const float s = panel_scale(panel_width, most_height,
                                static_cast<float>(room.width) - 2 * margin, top - bottom, smaller);
    call_panel_layout& calls = layout.calls;
    calls.scale = s;
    calls.drop = NO_PLACE;
    calls.panel = panel_rect(left, bottom, panel_width, panel_height, s);
    if (calls.panel.empty()) {
        return;
    }
    place_call_lines(calls, lines, panel_height, indent, measure);
    if (drag.call) {
        move_call(layout, moved_call_line(shaders), measure);
    }
    if (beside_world) {
        const int room_top = whole(bottom + most_height * s + margin);
        const int rest = room.y + room.height - room_top;
        if (2 * rest >= room.height) {
            layout.world.view = {room.x, room_top, room.width, rest};
        }
    }
}

// In the middle of the window, over the other panels, as large as the window allows.
void lay_out_keys(window_layout& layout, text_measure measure)
{
    std::vector<std::string> keys;
    std::vector<std::string> help;
    for (const command* row : all_commands()) {
        // A help of two lines takes two rows, the keys on the first.
        std::string names = key_names(*row);
        const std::string text = row->help;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            keys.push_back(names);
            help.push_back(text.substr(start, end - start));
            names.clear();
            start = end + 1;
        }
    }
    for (const mouse_row& row : mouse_rows) {
        keys.emplace_back(row.buttons);
        help.emplace_back(row.help);
    }
    float keys_width = 0;
    float help_width = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys_width = std::max(keys_width, static_cast<float>(measure(keys[i].c_str())));
        help_width = std::max(help_width, static_cast<float>(measure(help[i].c_str())));
    }
    const auto w = static_cast<float>(layout.width);
    const auto h = static_cast<float>(layout.height);
    const float width = 2 * PAD + keys_width + KEY_COLUMN_GAP + help_width;
    const float height = 2 * PAD + ROW * static_cast<float>(keys.size());
    const float s =
        panel_scale(width, height, KEY_PANEL_MOST * w, KEY_PANEL_MOST * h, smaller_side(layout));
    key_panel_layout& panel = layout.keys;
    panel.scale = s;
    panel.panel = panel_rect((w - width * s) / 2, (h - height * s) / 2, width, height, s);
    if (panel.panel.empty()) {
        return;
    }
    const auto x = static_cast<float>(panel.panel.x) + PAD * s;
    float baseline = static_cast<float>(panel.panel.y) + (height - PAD - ROW + BELOW_BASELINE) * s;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const pixel_rect band = {panel.panel.x, whole(baseline - BELOW_BASELINE * s),
                                 panel.panel.width, whole(ROW * s)};
        panel.keys.push_back(text_line(band, x, baseline, keys[i], true));
        panel.help.push_back(
            text_line(band, x + (keys_width + KEY_COLUMN_GAP) * s, baseline, help[i], false));
        baseline -= ROW * s;
    }
}

// Where a world point lands in the world view, in window pixels, and how far it lies ahead of
// the camera; behind the camera, nothing.
struct projected {
    bool ahead;
    glm::dvec3 window;
    double depth;
};

projected project_point(const world_view_layout& world, const glm::dvec3& point)
{
    const world_camera& camera = world.camera;
    const pixel_rect& v = world.view;
    const glm::dvec4 viewport(v.x, v.y, v.width, v.height);
    const double depth = -(camera.view * glm::dvec4(point, 1)).z;
    return {depth > camera.near_plane,
            glm::project(point, camera.view, camera.projection, viewport), depth};
}

double pixels_a_unit(const world_view_layout& world, double depth)
{
    return world.view.height / (2 * std::tan(glm::radians(world.camera.fovy / 2)) * depth);
}

// A label right of a point of the world, clear of a ball of the radius round it, its capitals'
// middle at the point's height.
void label_point(world_view_layout& world, const glm::dvec3& point, double radius, const char* text,
                 label_colour colour)
{
    const projected p = project_point(world, point);
    if (!p.ahead) {
        return;
    }
    const float capital = CAPITAL * world.label_scale;
    world.labels.push_back(
        {text, colour,
         static_cast<float>(p.window.x + radius * pixels_a_unit(world, p.depth)) +
             LABEL_GAP * capital,
         static_cast<float>(p.window.y) - capital / 2});
}

// An axis's letter just beyond its end, the way the axis runs on the screen, and clear of the
// light's ball, which the light keys put at the ends.
void label_axis(world_view_layout& world, int axis, text_measure measure)
{
    glm::dvec3 end(0);
    end[axis] = LIGHT_DISTANCE;
    const projected p = project_point(world, end);
    const projected further = project_point(world, end * 1.1);
    if (!p.ahead || !further.ahead) {
        return;
    }
    glm::dvec2 way(further.window - p.window);
    way = glm::length(way) > 1e-6 ? glm::normalize(way) : glm::dvec2(1, 0);
    const float capital = CAPITAL * world.label_scale;
    const double clear = light_ball_radius(world.camera) * pixels_a_unit(world, p.depth) +
                         (0.5 + LABEL_GAP) * capital;
    const char* const text = axis == 0 ? "X" : axis == 1 ? "Y" : "Z";
    const glm::dvec2 middle = glm::dvec2(p.window) + clear * way;
    world.labels.push_back(
        {text, label_colour::white,
         static_cast<float>(middle.x) - static_cast<float>(measure(text)) * world.label_scale / 2,
         static_cast<float>(middle.y) - capital / 2});
}

// The world view's camera, what it shows, and its labels, at least as tall as the capitals of
// the eye's status lines, and of the panels; a caption in its lower left corner.
void lay_out_world(window_layout& layout, text_measure measure)
{
    world_view_layout& world = layout.world;
    const pixel_rect& eye = layout.eye;
    const double eye_aspect = window_aspect(eye.width, eye.height);
    world.camera = world_camera_for(world_view, window_aspect(world.view.width, world.view.height),
                                    eye_aspect);
    world.light = light_in_world();
    world.pyramid = field_of_view(eye_aspect);
    const float capital = std::max(STATUS_CAPITAL * static_cast<float>(eye.height),
                                   CAPITAL_SHARE * smaller_side(layout));
    world.label_scale = capital / CAPITAL;
    for (int axis = 0; axis < 3; ++axis) {
        label_axis(world, axis, measure);
    }
    if (world.light.directional) {
        if (glm::length(world.light.toward) > 0) {
            label_point(world, rays_of(world.light).outer[0], 0, "light", label_colour::light);
        }
    } else {
        label_point(world, world.light.position, light_ball_radius(world.camera), "light",
                    label_colour::light);
    }
    label_point(world, camera_frame().eye, eye_ball_radius(world.camera), "eye", label_colour::eye);
    const pixel_rect& v = world.view;
    world.labels.push_back({"world view: drag to turn, wheel to zoom", label_colour::caption,
                            static_cast<float>(v.x) + capital, static_cast<float>(v.y) + capital});
}

bool on_light_call(const call_panel_layout& calls, int x, int y)
{
    return std::any_of(calls.lines.begin(), calls.lines.end(), [x, y](const placed_line& line) {
        return line.marked && line.band.contains(x, y);
    });
}

// Why the shaders draw nothing, in the marking colour at the eye's view's top left corner, as
// large as the panels' text.
void lay_out_notice(window_layout& layout, text_measure measure)
{
    const float s = CAPITAL_SHARE * smaller_side(layout) / CAPITAL;
    const float margin = MARGIN_SHARE * smaller_side(layout);
    const pixel_rect& eye = layout.eye;
    const float width = 2 * PAD + static_cast<float>(measure(shader_notice.c_str()));
    const pixel_rect band =
        panel_rect(static_cast<float>(eye.x) + margin,
                   static_cast<float>(eye.y + eye.height) - margin - ROW * s, width, ROW, s);
    layout.notice = text_line(band, static_cast<float>(band.x) + PAD * s,
                              static_cast<float>(band.y) + BELOW_BASELINE * s, shader_notice, true);
}

// What the pointer is over: the key panel, drawn over everything, then the call panel with its
// numbers and its marked line, then the views; or what it drags, wherever it is.
void find_target(window_layout& layout)
{
    layout.target = pointer_target::none;
    layout.number = NO_NUMBER;
    if (drag.world) {
        layout.target = pointer_target::world_view;
        return;
    }
    if (drag.number != NO_NUMBER && !layout.calls.panel.empty()) {
        layout.target = pointer_target::number;
        layout.number = drag.number;
        return;
    }
    if (drag.call) {
        layout.target = pointer_target::light_call;
        return;
    }
    if (!pointer.inside) {
        return;
    }
    const int x = pointer.x;
    const int y = layout.height - 1 - pointer.y;
    if (layout.keys.panel.contains(x, y)) {
        layout.target = pointer_target::key_panel;
    } else if (layout.calls.panel.contains(x, y)) {
        layout.number = number_at(layout.calls, x, y);
        layout.target = layout.number != NO_NUMBER          ? pointer_target::number
                        : on_light_call(layout.calls, x, y) ? pointer_target::light_call
                                                            : pointer_target::call_panel;
    } else if (layout.world.view.contains(x, y)) {
        layout.target = pointer_target::world_view;
    } else if (layout.eye.contains(x, y)) {
        layout.target = pointer_target::eye_view;
    }
}

}  // namespace

window_layout lay_out_window(int width, int height, text_measure measure)
{
    window_layout layout{};
    layout.width = width;
    layout.height = height;
    split_views(layout);
    if (panel_shown[PANEL_CALLS]) {
        lay_out_calls(layout, measure);
    }
    if (!layout.world.view.empty()) {
        lay_out_world(layout, measure);
    }
    if (panel_shown[PANEL_KEYS]) {
        lay_out_keys(layout, measure);
    }
    if (shaders_wanted && !shader_notice.empty()) {
        lay_out_notice(layout, measure);
    }
    find_target(layout);
    if (!layout.calls.lines.empty()) {
        layout.calls.lines.back().text = layout.target == pointer_target::light_call
                                             ? call_help(drag.call)
                                             : number_help(layout.number, shaders_drawing());
    }
    return layout;
}

number_id number_at(const call_panel_layout& layout, int x, int y)
{
    for (const placed_number& placed : layout.numbers) {
        if (placed.box.contains(x, y)) {
            return placed.number;
        }
    }
    return NO_NUMBER;
}
