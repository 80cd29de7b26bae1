// The panels' places in the window, and the call panel's lines and numbers.
#include "teaching/layout.h"

#include <algorithm>
#include <cmath>

#include "app/orvena.h"

namespace {

constexpr float CAPITAL_SHARE = 1.0F / 40;
constexpr float OUTSIDE_SIDE = 0.45F;
constexpr float OUTSIDE_MARGIN = 0.02F;
// The status lines reach up to the top of the camera line's parentheses, 1.8 - 0.119 units
// below the middle of their view, seen from 5 units away through the window's projection.
const float STATUS_LINES_TOP =
    static_cast<float>(0.5 - 1.681 / (2 * 5 * std::tan(WINDOW_FOVY / 2 * 3.14159265358979 / 180)));

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

float panel_scale(float width, float height, float room_width, float room_height, float smaller)
{
    return std::min({room_width / width, room_height / height, smaller * CAPITAL_SHARE / CAPITAL});
}

pixel_rect panel_rect(float x, float y, float width, float height, float scale)
{
    return {whole(x), whole(y), whole(width * scale), whole(height * scale)};
}

pixel_rect outside_square(int width, int height)
{
    const auto smaller = static_cast<float>(std::min(width, height));
    const int side = whole(OUTSIDE_SIDE * smaller);
    const int margin = whole(OUTSIDE_MARGIN * smaller);
    if (side < 1) {
        return {0, 0, 0, 0};
    }
    return {margin, height - margin - side, side, side};
}

call_panel_layout lay_out_call_panel(int width, int height, const std::vector<panel_line>& lines,
                                     text_measure measure)
{
    const auto window_width = static_cast<float>(width);
    const auto window_height = static_cast<float>(height);
    const auto indent = static_cast<float>(measure(CALL_ARROW));
    float text_width = CALLS_WIDTH;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        text_width = std::max(text_width, static_cast<float>(measure(lines[i].text.c_str())));
    }
    const float panel_width = 2 * PAD + indent + text_width;
    const float panel_height = 2 * PAD + ROW * static_cast<float>(lines.size());
    const float smaller = std::min(window_width, window_height);
    const float margin = OUTSIDE_MARGIN * smaller;
    const float bottom = STATUS_LINES_TOP * window_height + margin;
    const float top = window_height - 2 * margin - OUTSIDE_SIDE * smaller;
    const float s =
        panel_scale(panel_width, panel_height, window_width - 2 * margin, top - bottom, smaller);

    call_panel_layout layout{
        panel_rect(margin, bottom, panel_width, panel_height, s), s, 0, {}, {}};
    const pixel_rect& rect = layout.panel;
    // A window a few pixels across, or no pixel high, leaves the panel no room, or less.
    if (rect.width <= 0 || rect.height <= 0) {
        layout.panel = {0, 0, 0, 0};
        return layout;
    }
    layout.arrow_x = static_cast<float>(rect.x) + PAD * s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line's band runs from the next one's up to its own top, at whole pixels.
        const float band_bottom = panel_height - PAD - ROW * static_cast<float>(i + 1);
        const int y0 = rect.y + whole(band_bottom * s);
        const int y1 = rect.y + whole((band_bottom + ROW) * s);
        // The baseline on a whole row, where text put together from glyphs stroked on whole
        // rows lands exactly as the stroke font would, with the font's descenders and
        // parentheses in the middle of the band.
        const int baseline =
            y0 + whole((static_cast<float>(y1 - y0) - (ABOVE_BASELINE - DESCENDER) * s) / 2);
        const placed_line line = {{rect.x, y0, rect.width, y1 - y0},
                                  layout.arrow_x + indent * s,
                                  static_cast<float>(baseline)};
        layout.lines.push_back(line);
        for (const number_span& span : lines[i].numbers) {
            const std::string& text = lines[i].text;
            const float left =
                line.x + static_cast<float>(measure(text.substr(0, span.begin).c_str())) * s;
            const float right =
                left + static_cast<float>(
                           measure(text.substr(span.begin, span.end - span.begin).c_str())) *
                           s;
            const int x0 = static_cast<int>(std::floor(left));
            const int x1 = static_cast<int>(std::ceil(right));
            layout.numbers.push_back({span.number, {x0, y0, x1 - x0, y1 - y0}});
        }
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
