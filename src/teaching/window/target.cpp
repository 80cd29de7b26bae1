// The pointer's target in a laid-out window, and the drop of the light's call.
#include "teaching/window/target.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool on_light_call(const call_panel_layout& calls, int x, int y)
{
    // True when (x, y) lies in the band of any marked line; focus_at uses this to tell the light's
    // call apart from the rest of the panel.
    return std::any_of(calls.lines.begin(), calls.lines.end(), [x, y](const placed_line& line) {
        return line.marked && line.band.contains(x, y);
    });
}

}  // namespace

pixel_rect place_band(const call_panel_layout& calls, int place)
{
    // Stays empty when no line stands at the place, so callers can test empty() for a place
    // without rows.
    pixel_rect band = {0, 0, 0, 0};
    for (const placed_line& line : calls.lines) {
        if (line.place != place) {
            continue;
        }
        if (band.empty()) {
            band = line.band;
        } else {
            // Grows the band to span every row of the place, from the lowest foot to the highest
            // top. Rows at y 10 and y 2, each 8 high, give y 2 and height 16; x and width stay
            // those of the first row.
            const int top = std::max(band.y + band.height, line.band.y + line.band.height);
            band.y = std::min(band.y, line.band.y);
            band.height = top - band.y;
        }
    }
    return band;
}

pointer_focus focus_at(const window_layout& layout, const teaching_state& state)
{
    const mouse_drag& drag = state.drag;
    // A drag keeps its target wherever the pointer goes, so these checks come before any hit test.
    if (drag.world) {
        return {pointer_target::world_view, NO_NUMBER, NO_PLACE};
    }
    // A dragged number counts only while the call panel has room on screen; otherwise the
    // pointer's position decides.
    if (drag.number != NO_NUMBER && !layout.calls.panel.empty()) {
        return {pointer_target::number, drag.number, NO_PLACE};
    }
    if (drag.call) {
        return {pointer_target::light_call, NO_NUMBER,
                drop_at(layout.calls, drag, state.pointer, layout.height)};
    }
    const pointer_place& pointer = state.pointer;
    if (!pointer.inside) {
        return {pointer_target::none, NO_NUMBER, NO_PLACE};
    }
    const int x = pointer.x;
    // GLUT counts pointer rows from the top, the layout from the foot: in a 500-high window,
    // pointer.y 0 is row 499.
    const int y = layout.height - 1 - pointer.y;
    // The key panel is tested first because it is drawn over everything else.
    if (layout.keys.panel.contains(x, y)) {
        return {pointer_target::key_panel, NO_NUMBER, NO_PLACE};
    }
    if (layout.calls.panel.contains(x, y)) {
        // Within the panel, a number wins over the marked line, and the marked line wins over the
        // bare panel.
        const number_id number = number_at(layout.calls, x, y);
        const pointer_target target = number != NO_NUMBER ? pointer_target::number
                                      : on_light_call(layout.calls, x, y)
                                          ? pointer_target::light_call
                                          : pointer_target::call_panel;
        return {target, number, NO_PLACE};
    }
    if (layout.world.view.contains(x, y)) {
        return {pointer_target::world_view, NO_NUMBER, NO_PLACE};
    }
    if (layout.eye.contains(x, y)) {
        return {pointer_target::eye_view, NO_NUMBER, NO_PLACE};
    }
    return {pointer_target::none, NO_NUMBER, NO_PLACE};
}

// Middles compared in half pixels, twice the foot plus the height, so that they stay whole.
int drop_at(const call_panel_layout& calls, const mouse_drag& drag, const pointer_place& pointer,
            int window_height)
{
    const int y = window_height - 1 - pointer.y;
    if (!pointer.inside || !calls.panel.contains(pointer.x, y)) {
        return NO_PLACE;
    }
    // A release within CLICK_SLOP of the press on both axes puts the call back where it came from.
    if (std::abs(pointer.x - drag.start_x) <= CLICK_SLOP &&
        std::abs(pointer.y - drag.start_y) <= CLICK_SLOP) {
        return drag.from_place;
    }
    // The band's foot follows the pointer less the grab offset: y 120, grab_y 5 and height 30 give
    // 2·115 + 30 = 260, a middle at 130.
    const long long moved_middle =
        2LL * (y - drag.grab_y) + place_band(calls, drag.from_place).height;
    int drop = NO_PLACE;
    long long nearest = 0;
    for (int place = 0; place < PLACE_COUNT; ++place) {
        const pixel_rect band = place_band(calls, place);
        const long long apart = std::llabs(2LL * band.y + band.height - moved_middle);
        // A tie goes to the place the call came from; otherwise the first nearest place in order
        // keeps the drop.
        if (drop == NO_PLACE || apart < nearest || (apart == nearest && place == drag.from_place)) {
            drop = place;
            nearest = apart;
        }
    }
    return drop;
}

int drop_place(const window_layout& layout, const mouse_drag& drag, const pointer_place& pointer)
{
    return drop_at(layout.calls, drag, pointer, layout.height);
}

// Held by the call's first line, where its text starts, and by its place's foot.
call_grab grab_call(const window_layout& layout, int x, int y)
{
    for (const placed_line& line : layout.calls.lines) {
        if (line.marked) {
            const pixel_rect band = place_band(layout.calls, line.place);
            // The x offset is taken from where the text starts and the y offset from the foot of
            // the place's band, in the layout's rows.
            return {x - static_cast<int>(line.x), layout.height - 1 - y - band.y, line.place};
        }
    }
    // With no marked line there is nothing to hold, so the grab has no place.
    return {0, 0, NO_PLACE};
}

std::vector<placed_line> moved_call(const call_panel_layout& calls, const mouse_drag& drag,
                                    const pointer_place& pointer, int height,
                                    const std::vector<std::string>& texts, text_measure measure)
{
    const pixel_rect& panel = calls.panel;
    const pixel_rect from = place_band(calls, drag.from_place);
    float text_width = 0;
    for (const std::string& text : texts) {
        // The widest of the texts, scaled as the panel draws them, sets how far right the call may
        // go.
        text_width = std::max(text_width, static_cast<float>(measure(text.c_str())) * calls.scale);
    }
    const int y = height - 1 - pointer.y - drag.grab_y;
    // Keeps the moved band within the window's height.
    const int band_y = std::clamp(y, 0, std::max(0, height - from.height));
    // Across, as far as the panel reaches: it is the rows that matter.
    const auto left = static_cast<float>(panel.x);
    const auto x = std::clamp(static_cast<float>(pointer.x - drag.grab_x), left,
                              std::max(left, left + static_cast<float>(panel.width) - text_width));
    const int margin = static_cast<int>(PAD * calls.scale);
    // Each line keeps its rows and its baseline's height in them, as the place it came from has
    // them.
    std::vector<placed_line> moved;
    std::size_t next = 0;
    float first_x = 0;
    for (const placed_line& row : calls.lines) {
        // Rows of other places are skipped, as are any rows beyond the number of texts given.
        if (row.place != drag.from_place || next == texts.size()) {
            continue;
        }
        // Later rows keep their indent relative to the first row, which sets first_x.
        first_x = next == 0 ? row.x : first_x;
        const int shift = band_y - from.y;
        moved.push_back(
            {{panel.x + margin, row.band.y + shift, panel.width - margin, row.band.height},
             x + (row.x - first_x),
             row.baseline + static_cast<float>(shift),
             texts[next],
             true,
             filled_from::nothing,
             false,
             NO_PLACE});
        ++next;
    }
    return moved;
}
