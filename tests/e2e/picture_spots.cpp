// Reading the call panel's rows, words and marks from a picture of the window.
#include "picture_spots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Each channel may be off by up to 2, so near shades still count as the colour.
bool is_colour(const rgb& pixel, const rgb& colour)
{
    return std::abs(pixel.r - colour.r) <= 2 && std::abs(pixel.g - colour.g) <= 2 &&
           std::abs(pixel.b - colour.b) <= 2;
}

std::optional<window_area> call_panel_in(const image& shot)
{
    // The panel stands in the window's lower left part at every size: its corner is the first
    // backdrop pixel met going up the columns from the left.
    for (int x = 0; x < shot.width; ++x) {
        // Columns are read from the bottom up; the first backdrop pixel met is taken as the
        // panel's lower left corner, and the area grows right along that row and up that column.
        for (int y = shot.height - 1; y >= 0; --y) {
            if (!is_colour(shot.at(x, y), BACKDROP)) {
                continue;
            }
            window_area area = {x, y, x, y};
            while (area.x1 + 1 < shot.width && is_colour(shot.at(area.x1 + 1, y), BACKDROP)) {
                ++area.x1;
            }
            while (area.y0 > 0 && is_colour(shot.at(x, area.y0 - 1), BACKDROP)) {
                --area.y0;
            }
            // A few pixels of the colour elsewhere are no panel.
            if (area.x1 - area.x0 > 50 && area.y1 - area.y0 > 50) {
                // Both sides must be over 50 pixels; smaller runs are skipped and the column's
                // scan goes on upward.
                return area;
            }
        }
    }
    return std::nullopt;
}

double row_height(const window_area& panel)
{
    // The panel's height is shared among CALL_ROWS rows and ROW_PAD rows' worth of padding above
    // and below them.
    return (panel.y1 - panel.y0 + 1) / (CALL_ROWS + 2 * ROW_PAD);
}

window_area row_of(const window_area& panel, int row)
{
    const double h = row_height(panel);
    const double top = panel.y0 + (ROW_PAD + row) * h;
    // Rounding the top and the next row's top, less one, gives each row whole pixels with no
    // overlap between neighbours.
    return {panel.x0, static_cast<int>(std::lround(top)), panel.x1,
            static_cast<int>(std::lround(top + h)) - 1};
}

int row_at(const window_area& panel, int y)
{
    const double row = std::floor((y - panel.y0) / row_height(panel) - ROW_PAD);
    // Inverse of row_of; a y in the padding above or below the rows gives -1.
    return row < 0 || row >= CALL_ROWS ? -1 : static_cast<int>(row);
}

std::vector<window_area> words_in(const image& shot, const window_area& panel, int row)
{
    const window_area band = row_of(panel, row);
    // One pixel is kept off each edge of the band, so ink of the rows beside it is not read.
    const int y0 = band.y0 + 1;
    const int y1 = band.y1 - 1;
    const double gap = row_height(panel) / 2;
    std::vector<window_area> words;
    // Blank starts at gap so the first inked column opens a word; with a row 20 high, gap is 10:
    // ten or more blank columns start a new word, nine or fewer join the ink to the word before.
    double blank = gap;
    for (int x = panel.x0; x <= panel.x1; ++x) {
        bool ink = false;
        for (int y = y0; y <= y1 && !ink; ++y) {
            ink = !is_colour(shot.at(x, y), BACKDROP);
        }
        if (!ink) {
            ++blank;
            continue;
        }
        if (blank >= gap || words.empty()) {
            words.push_back({x, y0, x, y1});
        }
        words.back().x1 = x;
        blank = 0;
    }
    return words;
}

window_spot on_word(const std::vector<window_area>& words, std::size_t word, bool at_end)
{
    const window_area& w = words.at(word);
    if (!at_end) {
        // Two fifths across the word: x0 100 and x1 150 give x 120.
        return {w.x0 + (w.x1 - w.x0) * 2 / 5, (w.y0 + w.y1) / 2};
    }
    const window_area& next = words.at(word + 1);
    // Back from the word's end by half the next word's width, so a next word must exist or at
    // throws: x1 200 and a next word from 210 to 250 give x 180.
    return {w.x1 - (next.x1 - next.x0) / 2, (w.y0 + w.y1) / 2};
}

colour_found find_colour(const image& shot, const window_area& within, const rgb& colour)
{
    // The box starts inside out so the first match sets it; with no match it stays so and pixels
    // is 0. The loops are clamped to the picture.
    colour_found found = {0, {within.x1 + 1, within.y1 + 1, within.x0 - 1, within.y0 - 1}};
    for (int y = std::max(0, within.y0); y <= std::min(within.y1, shot.height - 1); ++y) {
        for (int x = std::max(0, within.x0); x <= std::min(within.x1, shot.width - 1); ++x) {
            if (is_colour(shot.at(x, y), colour)) {
                ++found.pixels;
                found.box = {std::min(found.box.x0, x), std::min(found.box.y0, y),
                             std::max(found.box.x1, x), std::max(found.box.y1, y)};
            }
        }
    }
    return found;
}

std::optional<window_area> marked_line_in(const image& shot, const window_area& panel)
{
    const colour_found found = find_colour(shot, panel, MARKING);
    // Under 20 pixels of the marking colour count as no marked line; otherwise the box round them
    // is the line.
    if (found.pixels < 20) {
        return std::nullopt;
    }
    return found.box;
}

int marked_place_row(const image& shot, const window_area& panel)
{
    // The margin left of the text: three eighths of a row, the mark a pixel inside it.
    const window_area margin = {panel.x0, panel.y0, panel.x0 + 2, panel.y1};
    const colour_found found = find_colour(shot, margin, MARKING);
    // Under 3 marking pixels gives -1; otherwise the row at the mark's vertical middle, which
    // row_at may also give as -1.
    if (found.pixels < 3) {
        return -1;
    }
    return row_at(panel, (found.box.y0 + found.box.y1) / 2);
}
