// Everything the window shows and where, in whole pixels from its lower left corner, worked out
// in one pass from the state, the window's size and the pointer: the eye's view and the world
// view, the panels with their lines and numbers, the world view's labels, and what the pointer
// is over. Drawing paints from it and the mouse asks it, so what is drawn and what is hit cannot
// disagree. No GL.
#ifndef ORVENA_TEACHING_LAYOUT_H
#define ORVENA_TEACHING_LAYOUT_H

#include <string>
#include <vector>

#include "teaching/light_calls.h"
#include "teaching/number_id.h"
#include "teaching/world_camera.h"

// A rectangle of window pixels.
struct pixel_rect {
    int x, y, width, height;

    bool contains(int px, int py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool empty() const { return width < 1 || height < 1; }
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

// Widths of text in the stroke font's units: stroke_width in the program.
using text_measure = int (*)(const char* text);

// A line of text as it is drawn: its glyphs from x along the baseline, within its band.
struct placed_line {
    pixel_rect band;  // the line's rows, across the whole panel
    float x;
    float baseline;
    std::string text;    // for a line read back, filled in as the frame is drawn
    bool marked;         // drawn in the marking colour
    filled_from filled;  // what OpenGL kept of the light, or what the shader program holds
    bool dimmed;         // drawn faint: a call this mode does not make
    int place;           // a place the light's call can be moved to, or NO_PLACE
};

struct placed_number {
    number_id number;
    pixel_rect box;  // the number's rows and columns, whole pixels round its text
};

// F2: the calls with which the frame places the camera and the light.
struct call_panel_layout {
    pixel_rect panel;  // the backdrop; empty when the panel is hidden or has no room
    float scale;       // pixels a font unit
    std::vector<placed_line> lines;
    std::vector<placed_number> numbers;
    // While the light's call is moved: the call where the pointer has taken it, and the place
    // nearest to it, where a release puts it; otherwise an empty band and NO_PLACE.
    placed_line moving;
    int drop;
};

// F1: every key and what it does, in two columns, with the mouse's buttons after them.
struct key_panel_layout {
    pixel_rect panel;  // empty when the panel is hidden or has no room
    float scale;
    std::vector<placed_line> keys;  // marked: the keys' column
    std::vector<placed_line> help;
};

enum class label_colour { white, light, eye, caption };

struct world_label {
    std::string text;
    label_colour colour;
    float x;
    float baseline;
};

// F3: the world seen from outside, beside the eye's view.
struct world_view_layout {
    pixel_rect view;  // empty when the world view is hidden or has no room
    world_camera camera;
    light_place light;
    eye_pyramid pyramid;  // the eye's field of view, as wide and high as its view
    float label_scale;    // pixels a font unit of the labels
    std::vector<world_label> labels;
};

enum class pointer_target {
    none,
    eye_view,
    world_view,
    call_panel,
    number,
    light_call,  // the marked line, which a drag moves to another place
    key_panel
};

struct window_layout {
    int width;
    int height;
    pixel_rect eye;  // the eye's view: the whole window, or a half of it beside the world view
    world_view_layout world;
    call_panel_layout calls;
    key_panel_layout keys;
    // Why F4 draws no shaders, over the eye's view's top left corner; an empty band otherwise.
    placed_line notice;
    pointer_target target;  // what the pointer is over, or what it drags
    number_id number;       // the number under the pointer or being dragged, marked and explained
};

// The marked line's arrow, in the room left of every line.
constexpr const char* CALL_ARROW = "=> ";

// The widest line the call panel makes room for, in font units: what OpenGL keeps of a light
// as far from the eye as the mouse's limits allow, every coordinate at -26.00, with a margin.
constexpr float CALLS_WIDTH = 4400;

// With F3 the window splits in two views of equal size, side by side where it is at least this
// many times as wide as it is high, and one above the other otherwise: a half narrower than
// 0.875 of its height would cut off the status lines, which start two units left of its middle.
constexpr int SIDE_BY_SIDE_WIDTH = 7;
constexpr int SIDE_BY_SIDE_HEIGHT = 4;

// The layout of a window of width x height: the eye's view and the world view first; the call
// panel just above the status lines, or with the world view shown, in a room of its own below
// that view, or over its lower part where a room would leave the view less than half its half;
// the key panel in the middle of the window, over the others. The call panel is as wide as the
// widest line that the numbers within the mouse's limits can make, and as high as its most
// lines, so that neither a mode, nor a drag, nor the help line changes the size of its text.
window_layout lay_out_window(int width, int height, text_measure measure);

// The number whose box holds the pixel (x, y), from the lower left; NO_NUMBER elsewhere.
number_id number_at(const call_panel_layout& layout, int x, int y);

#endif
