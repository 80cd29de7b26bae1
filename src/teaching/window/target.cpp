// The pointer's target in a laid-out window, and the drop of the light's call.
#include "teaching/window/target.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The row the call was taken from, whose height it keeps as it moves.
const placed_line& row_of_place(const call_panel_layout& calls, int place)
{
    const auto row = std::find_if(calls.lines.begin(), calls.lines.end(),
                                  [place](const placed_line& line) { return line.place == place; });
    return row == calls.lines.end() ? calls.lines.front() : *row;
}

bool on_light_call(const call_panel_layout& calls, int x, int y)
{
    return std::any_of(calls.lines.begin(), calls.lines.end(), [x, y](const placed_line& line) {
        return line.marked && line.band.contains(x, y);
    });
}

}  // namespace

pointer_focus focus_at(const window_layout& layout, const teaching_state& state)
{
    const mouse_drag& drag = state.drag;
    if (drag.world) {
        return {pointer_target::world_view, NO_NUMBER, NO_PLACE};
    }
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
    const int y = layout.height - 1 - pointer.y;
    if (layout.keys.panel.contains(x, y)) {
        return {pointer_target::key_panel, NO_NUMBER, NO_PLACE};
    }
    if (layout.calls.panel.contains(x, y)) {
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
    if (std::abs(pointer.x - drag.start_x) <= CLICK_SLOP &&
        std::abs(pointer.y - drag.start_y) <= CLICK_SLOP) {
        return drag.from_place;
    }
    const long long moved_middle =
        2LL * (y - drag.grab_y) + row_of_place(calls, drag.from_place).band.height;
    int drop = NO_PLACE;
    long long nearest = 0;
    for (const placed_line& line : calls.lines) {
        if (line.place == NO_PLACE) {
            continue;
        }
        const long long apart = std::llabs(2LL * line.band.y + line.band.height - moved_middle);
        if (drop == NO_PLACE || apart < nearest ||
            (apart == nearest && line.place == drag.from_place)) {
            drop = line.place;
            nearest = apart;
        }
    }
    return drop;
}

int drop_place(const window_layout& layout, const mouse_drag& drag, const pointer_place& pointer)
{
    return drop_at(layout.calls, drag, pointer, layout.height);
}

call_grab grab_call(const window_layout& layout, int x, int y)
{
    call_grab grab{0, 0, NO_PLACE};
    for (const placed_line& line : layout.calls.lines) {
        if (line.marked) {
            grab = {x - static_cast<int>(line.x), layout.height - 1 - y - line.band.y, line.place};
        }
    }
    return grab;
}

placed_line moved_call(const call_panel_layout& calls, const mouse_drag& drag,
                       const pointer_place& pointer, int height, const std::string& text,
                       text_measure measure)
{
    const pixel_rect& panel = calls.panel;
    const placed_line& from = row_of_place(calls, drag.from_place);
    const int band_height = from.band.height;
    const float text_width = static_cast<float>(measure(text.c_str())) * calls.scale;
    const int y = height - 1 - pointer.y - drag.grab_y;
    const int band_y = std::clamp(y, 0, std::max(0, height - band_height));
    // Across, as far as the panel reaches: it is the rows that matter.
    const auto left = static_cast<float>(panel.x);
    const auto x = std::clamp(static_cast<float>(pointer.x - drag.grab_x), left,
                              std::max(left, left + static_cast<float>(panel.width) - text_width));
    // The baseline keeps its height in the band, as the row it came from has it.
    const float baseline = from.baseline - static_cast<float>(from.band.y - band_y);
    const int margin = static_cast<int>(PAD * calls.scale);
    return {{panel.x + margin, band_y, panel.width - margin, band_height},
            x,
            baseline,
            text,
            true,
            filled_from::nothing,
            false,
            NO_PLACE};
}
