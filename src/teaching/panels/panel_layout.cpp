// The panels' lines and numbers in the rooms they are given.
#include "teaching/panels/panel_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "teaching/common/commands.h"

namespace {

constexpr float KEY_COLUMN_GAP = 150;
// The key panel takes at most this share of the window's width and height.
constexpr float KEY_PANEL_MOST = 0.95F;

// A line of text that is no call: nothing read back into it, no place of the light's call.
placed_line text_line(const pixel_rect& band, float x, float baseline, const std::string& text,
                      bool marked)
{
    return {band, x, baseline, text, marked, filled_from::nothing, false, NO_PLACE};
}

// The help of a key followed by its lower case twin, where the two helps differ in their last
// word alone: the first's, and the second's last word after a comma. Empty for any other pair.
std::string paired_help(const command& upper, const command& lower)
{
    const std::string a = upper.help;
    const std::string b = lower.help;
    const std::size_t cut = a.rfind(' ');
    const bool twins = upper.special == 0 && lower.special == 0 && std::strlen(upper.keys) == 1 &&
                       std::strlen(lower.keys) == 1 &&
                       std::tolower(static_cast<unsigned char>(upper.keys[0])) == lower.keys[0] &&
                       upper.keys[0] != lower.keys[0];
    if (!twins || cut == std::string::npos || b.compare(0, cut + 1, a, 0, cut + 1) != 0) {
        return "";
    }
    return a + ", " + b.substr(cut + 1);
}

// Font units to pixels for a panel of width x height font units in a room of pixels: as large
// as the room allows, with capitals at most capital_most pixels.
float panel_scale(float width, float height, float room_width, float room_height,
                  float capital_most)
{
    return std::min({room_width / width, room_height / height, capital_most / CAPITAL});
}

pixel_rect panel_rect(float x, float y, float width, float height, float scale)
{
    const pixel_rect rect = {whole_pixel(x), whole_pixel(y), whole_pixel(width * scale),
                             whole_pixel(height * scale)};
    // A window a few pixels across, or no pixel high, leaves a panel no room, or less.
    return rect.empty() ? pixel_rect{0, 0, 0, 0} : rect;
}

// Each line's band runs from the next one's up to its own top, at whole pixels; numbers get
// boxes of whole pixels round their text.
void place_call_lines(call_panel_layout& calls, const std::vector<panel_line>& lines,
                      float panel_height, text_measure measure)
{
    const pixel_rect& rect = calls.panel;
    const float s = calls.scale;
    const float x = static_cast<float>(rect.x) + PAD * s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const panel_line& line = lines[i];
        const float band_bottom = panel_height - PAD - ROW * static_cast<float>(i + 1);
        const int y0 = rect.y + whole_pixel(band_bottom * s);
        const int y1 = rect.y + whole_pixel((band_bottom + ROW) * s);
        // The baseline just above a whole row, where text put together from glyphs stroked
        // there lands exactly as the stroke font would, with the font's descenders and
        // parentheses in the middle of the band.
        const int baseline =
            y0 + whole_pixel((static_cast<float>(y1 - y0) - (ABOVE_BASELINE - DESCENDER) * s) / 2);
        calls.lines.push_back({{rect.x, y0, rect.width, y1 - y0},
                               x,
                               static_cast<float>(baseline) + BASELINE_LIFT,
                               line.text,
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

}  // namespace

panel_units call_panel_units(const frame_snapshot& frame, const std::string& shader_pair)
{
    // The help line, which the caller fills in, below the listing.
    const std::size_t rows = listing_lines(frame, shader_pair, false).size() + 1;
    return {CALL_PANEL_WIDTH, 2 * PAD + ROW * static_cast<float>(rows)};
}

call_panel_layout lay_out_call_panel(const frame_snapshot& frame, const std::string& shader_pair,
                                     bool call_lifted, const pixel_rect& room, float capital_most,
                                     text_measure measure)
{
    std::vector<panel_line> lines = listing_lines(frame, shader_pair, call_lifted);
    lines.push_back({"", false, {}, filled_from::nothing, false, NO_PLACE});
    const panel_units units = call_panel_units(frame, shader_pair);
    const float panel_width = units.width;
    const float panel_height = units.height;
    call_panel_layout calls{};
    calls.scale = panel_scale(panel_width, panel_height, static_cast<float>(room.width),
                              static_cast<float>(room.height), capital_most);
    // Capitals less than a pixel high show nothing to read or to hit.
    if (CAPITAL * calls.scale >= 1) {
        calls.panel = panel_rect(static_cast<float>(room.x), static_cast<float>(room.y),
                                 panel_width, panel_height, calls.scale);
    }
    if (!calls.panel.empty()) {
        place_call_lines(calls, lines, panel_height, measure);
    }
    return calls;
}

key_panel_layout lay_out_key_panel(const teaching_state& state, int width, int height,
                                   text_measure measure)
{
    std::vector<std::string> keys;
    std::vector<std::string> help;
    // As wide whether what a key turns on is on or off, so that a key's press moves nothing.
    float keys_width = 0;
    const std::vector<const command*> rows = all_commands();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const command* row = rows[r];
        // A key and its lower case twin share a row where their helps differ in the last word
        // alone: "X, x  move the eye 0.1 along +X, -X".
        if (r + 1 < rows.size()) {
            const std::string pair = paired_help(*row, *rows[r + 1]);
            if (!pair.empty()) {
                keys.push_back(key_names(*row) + ", " + key_names(*rows[r + 1]));
                help.push_back(pair);
                ++r;
                continue;
            }
        }
        // A help of two lines takes two rows, the keys on the first, with what they have on.
        std::string names = key_names(*row);
        const std::string now = state_of(*row, state);
        if (!now.empty()) {
            keys_width =
                std::max(keys_width, static_cast<float>(measure((names + ": off").c_str())));
            names += ": " + now;
        }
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
    float help_width = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys_width = std::max(keys_width, static_cast<float>(measure(keys[i].c_str())));
        help_width = std::max(help_width, static_cast<float>(measure(help[i].c_str())));
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float panel_width = 2 * PAD + keys_width + KEY_COLUMN_GAP + help_width;
    const float panel_height = 2 * PAD + ROW * static_cast<float>(keys.size());
    const float s = panel_scale(panel_width, panel_height, KEY_PANEL_MOST * w, KEY_PANEL_MOST * h,
                                std::min(w, h) * CAPITAL_SHARE);
    key_panel_layout panel{};
    panel.scale = s;
    panel.panel = panel_rect((w - panel_width * s) / 2, (h - panel_height * s) / 2, panel_width,
                             panel_height, s);
    if (panel.panel.empty()) {
        return panel;
    }
    const auto x = static_cast<float>(panel.panel.x) + PAD * s;
    float baseline =
        static_cast<float>(panel.panel.y) + (panel_height - PAD - ROW + BELOW_BASELINE) * s;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const pixel_rect band = {panel.panel.x, whole_pixel(baseline - BELOW_BASELINE * s),
                                 panel.panel.width, whole_pixel(ROW * s)};
        panel.keys.push_back(text_line(band, x, baseline, keys[i], true));
        panel.help.push_back(
            text_line(band, x + (keys_width + KEY_COLUMN_GAP) * s, baseline, help[i], false));
        baseline -= ROW * s;
    }
    return panel;
}

std::vector<placed_line> lay_out_notice(const std::string& notice, const pixel_rect& eye,
                                        float smaller, const std::vector<pixel_rect>& keep_clear,
                                        text_measure measure)
{
    const float s = CAPITAL_SHARE * smaller / CAPITAL;
    const float margin = MARGIN_SHARE * smaller;
    if (s <= 0) {
        return {};
    }
    const float room = (static_cast<float>(eye.width) - 2 * margin) / s - 2 * PAD;
    const std::vector<std::string> words = wrapped(notice, room, measure);
    float widest = 0;
    for (const std::string& line : words) {
        widest = std::max(widest, static_cast<float>(measure(line.c_str())));
    }
    const float width = (2 * PAD + widest) * s;
    const float height = ROW * s * static_cast<float>(words.size());
    // From the top left corner, then the top right, each a row lower at a time down the view's
    // upper half, to the first spot that leaves every letter clear; the top left where none does.
    const auto lines_at = [&](float left, float top) {
        std::vector<placed_line> lines;
        for (const std::string& line : words) {
            const pixel_rect band = panel_rect(left, top - ROW * s, 2 * PAD + widest, ROW, s);
            if (band.empty()) {
                break;
            }
            lines.push_back(text_line(band, static_cast<float>(band.x) + PAD * s,
                                      static_cast<float>(band.y) + BELOW_BASELINE * s, line, true));
            top -= ROW * s;
        }
        return lines;
    };
    const float top = static_cast<float>(eye.y + eye.height) - margin;
    const float lowest = static_cast<float>(eye.y) + static_cast<float>(eye.height) / 2 + height;
    for (const float left : {static_cast<float>(eye.x) + margin,
                             static_cast<float>(eye.x + eye.width) - margin - width}) {
        for (int row = 0; top - static_cast<float>(row) * ROW * s >= lowest; ++row) {
            const float at = top - static_cast<float>(row) * ROW * s;
            const pixel_rect block = {whole_pixel(left), whole_pixel(at - height),
                                      whole_pixel(width), whole_pixel(height)};
            const bool clear =
                std::none_of(keep_clear.begin(), keep_clear.end(), [&](const pixel_rect& r) {
                    return r.x < block.x + block.width && block.x < r.x + r.width &&
                           r.y < block.y + block.height && block.y < r.y + r.height;
                });
            if (clear) {
                return lines_at(left, at);
            }
        }
    }
    return lines_at(static_cast<float>(eye.x) + margin, top);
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
