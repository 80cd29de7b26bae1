// Where the teaching panels stand in the window, in whole pixels from its lower left corner,
// and where each line and number of the call panel lands. Drawing and the mouse use the same
// functions, so what is drawn and what the pointer hits cannot disagree. No GL.
#ifndef ORVENA_TEACHING_LAYOUT_H
#define ORVENA_TEACHING_LAYOUT_H

#include <vector>

#include "teaching/light_calls.h"

// A rectangle of window pixels.
struct pixel_rect {
    int x, y, width, height;

    bool contains(int px, int py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// In the stroke font's units: capitals are 100 high; a row takes 160, from 35 below its
// baseline, room for the descenders (DESCENDER) and the parentheses (ABOVE_BASELINE); the text
// keeps PAD from the backdrop's edges.
constexpr float CAPITAL = 100;
constexpr float ROW = 160;
constexpr float BELOW_BASELINE = 35;
constexpr float DESCENDER = 33.33F;
constexpr float ABOVE_BASELINE = 119;
constexpr float PAD = 60;

// Font units to pixels for a panel of width x height font units in a room of pixels: as large
// as the room allows, with capitals at most a fortieth of the window's smaller side.
float panel_scale(float width, float height, float room_width, float room_height, float smaller);

// The panel's rectangle at whole pixels, from its corner, its size in font units and its scale.
pixel_rect panel_rect(float x, float y, float width, float height, float scale);

// The view from outside: a square of 45 % of the window's smaller side, 2 % of it from the top
// left corner. Empty when the window has no room for it.
pixel_rect outside_square(int width, int height);

// Widths of text in the stroke font's units: stroke_width in the program.
using text_measure = int (*)(const char* text);

struct placed_line {
    pixel_rect band;  // the line's rows, across the whole panel
    float x;          // where its text starts, right of the arrow's room
    float baseline;
};

struct placed_number {
    number_id number;
    pixel_rect box;  // the number's rows and columns, whole pixels round its text
};

struct call_panel_layout {
    pixel_rect panel;  // the backdrop; empty when the window has no room for it
    float scale;       // pixels a font unit
    float arrow_x;     // where the marked line's arrow starts
    std::vector<placed_line> lines;
    std::vector<placed_number> numbers;
};

// The marked line's arrow, in the room left of every line.
constexpr const char* CALL_ARROW = "=> ";

// Just above the status lines, from the left, and below the room of the view from outside. The
// panel is at least as wide as the widest line that the numbers within the mouse's limits can
// make, so that neither a mode, nor a drag, nor the help line changes the size of its text;
// the last line, the help line, is not measured.
call_panel_layout lay_out_call_panel(int width, int height, const std::vector<panel_line>& lines,
                                     text_measure measure);

// The number whose box holds the pixel (x, y), from the lower left; NO_NUMBER elsewhere.
number_id number_at(const call_panel_layout& layout, int x, int y);

// The widest line the call panel makes room for, in font units: what OpenGL keeps of a light
// as far from the eye as the mouse's limits allow, every coordinate at -26.00, with a margin.
constexpr float CALLS_WIDTH = 4400;

#endif
