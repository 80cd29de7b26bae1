// Where to point in the real program's window, found in a picture of it as a user finds it: the
// call panel by its backdrop, its rows by their count, a row's words by the gaps between them,
// the marked line and the mark of a place by their colour. Nothing here asks the program's
// layout: a fault there must not move the test's pointer with it.
#ifndef ORVENA_TESTS_E2E_PICTURE_SPOTS_H
#define ORVENA_TESTS_E2E_PICTURE_SPOTS_H

#include <optional>
#include <vector>

#include "x_client.h"

// A pixel of the window, from its top left corner, as X and GLUT count.
struct window_spot {
    int x, y;
};

inline window_spot moved(window_spot s, int dx, int dy) { return {s.x + dx, s.y + dy}; }

// A rectangle of the window from its top left corner, corners included.
struct window_area {
    int x0, y0, x1, y1;

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool contains(const window_spot& s) const { return contains(s.x, s.y); }
    window_spot middle() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

// The panels' backdrop, the marking colour of the marked line, of the number under the pointer
// and of the place a moved call would go to, and the dimmed text of what a frame does not do.
constexpr rgb BACKDROP = {20, 20, 31};
constexpr rgb MARKING = {255, 217, 77};
constexpr rgb DIMMED = {115, 115, 115};
bool is_colour(const rgb& pixel, const rgb& colour);

// The call panel lists its lines in rows of equal height, with three eighths of a row above the
// first and below the last; every listing has the same number of rows, the spot's off.
constexpr int CALL_ROWS = 16;
constexpr double ROW_PAD = 60.0 / 160;

// The fixed pipeline's listing: the title, light_pos's array with its four numbers, then the
// calls, gluLookAt on three rows (eye, target, up); the three places of the light's call, from
// the top, at the viewpoint, fixed, moving.
constexpr int ARRAY_ROW = 1;
constexpr int LOOK_AT_ROW = 5;
constexpr int ROTATION_ROW = 10;
constexpr int FIXED_PIPELINE_PLACES[3] = {4, 8, 11};
// Under F4: the light, the eye, the target, the up vector, the view, the orbit's angle, axis
// and rotation, then the places.
constexpr int ANGLE_ROW = 6;
constexpr int SHADER_PLACES[3] = {9, 10, 11};

// The largest rectangle of the backdrop's colour, found from its corners: the call panel when
// the key panel is hidden. None where the picture has no backdrop.
std::optional<window_area> call_panel_in(const image& shot);

// The call panel's row, 0 the title, from its top to its foot.
window_area row_of(const window_area& panel, int row);
double row_height(const window_area& panel);

// The row that holds a pixel's height, or -1 outside the rows.
int row_at(const window_area& panel, int y);

// A row's words, left to right: runs of ink broken by gaps at least half a row wide, which a
// space makes (two thirds of a row in the stroke font) and no two letters of a word do; looked
// for within the row but its edges, where an underscore counts and no neighbour reaches.
std::vector<window_area> words_in(const image& shot, const window_area& panel, int row);

// Where a number's digits stand: in a word of its own ("3.00f,"), left of its middle; at the end
// of a word that starts with a call ("gluLookAt(1.69,"), half as far in as the next word, a
// number as wide, is wide.
window_spot on_word(const std::vector<window_area>& words, std::size_t word, bool at_end);

// The pixels of the colour inside the area, and the box round them (x1 < x0 for none).
struct colour_found {
    int pixels;
    window_area box;
};
colour_found find_colour(const image& shot, const window_area& within, const rgb& colour);

// The marked line's ink, with the pointer away from every number.
std::optional<window_area> marked_line_in(const image& shot, const window_area& panel);

// The row of the mark left of the place that a release of the moved call would take, in the
// panel's left margin; -1 where none is marked.
int marked_place_row(const image& shot, const window_area& panel);

#endif
