// Where the text panels set their lines, in whole pixels from the window's lower left corner:
// the call panel (F2) with its numbers, the key panel (F1), and the notice of why F4 draws no
// shaders. Each in the room it is given. No GL.
#ifndef ORVENA_TEACHING_PANELS_PANEL_LAYOUT_H
#define ORVENA_TEACHING_PANELS_PANEL_LAYOUT_H

#include <string>
#include <vector>

#include "teaching/common/number_id.h"
#include "teaching/common/screen.h"
#include "teaching/common/state.h"
#include "teaching/panels/listing.h"

// A line of text as it is drawn: its glyphs from x along the baseline, within its band.
struct placed_line {
    pixel_rect band;  // the line's rows, across the whole panel
    float x;
    float baseline;
    std::string text;    // for a line read back, filled in as the frame is drawn
    bool marked;         // drawn in the marking colour
    filled_from filled;  // what OpenGL kept of the light, or what was handed to the shader
    bool dimmed;         // drawn faint: what this frame does not do
    int place;           // a place the light's call can be moved to, or NO_PLACE
};

struct placed_number {
    number_id number;
    pixel_rect box;  // the number's rows and columns, whole pixels round its text
};

// F2: the code with which the frame places the camera and the light, the help line last.
struct call_panel_layout {
    pixel_rect panel;  // the backdrop; empty when the panel is hidden or has no room
    float scale;       // pixels a font unit
    std::vector<placed_line> lines;
    std::vector<placed_number> numbers;
    // While the light's call is moved: the call where the pointer holds it, over the rest, and
    // a mark in the margin left of the place a release there puts it, which the moved call
    // leaves uncovered; otherwise no lines and an empty mark.
    std::vector<placed_line> moving;
    pixel_rect drop_mark;
};

// F1: every key and what it does, in two columns, with the mouse's buttons after them.
struct key_panel_layout {
    pixel_rect panel;  // empty when the panel is hidden or has no room
    float scale;
    std::vector<placed_line> keys;  // marked: the keys' column
    std::vector<placed_line> help;
};

// The width of the call panel's lines, in font units, whatever they say: the moving light's spot
// as the shaders take it, and what OpenGL keeps of a light as far from the eye as the mouse's
// limits allow, every coordinate at -26.00; so that neither a mode nor a number changes the
// size of the text.
constexpr float CALLS_WIDTH = 3750;
// The call panel's width, its lines' and its padding.
constexpr float CALL_PANEL_WIDTH = 2 * PAD + CALLS_WIDTH;

// Capitals are at most a fortieth of the window's smaller side; panels keep a fiftieth of it
// from the edges.
constexpr float CAPITAL_SHARE = 1.0F / 40;
constexpr float MARGIN_SHARE = 0.02F;

// The call panel, for the fixed pipeline or the shader pair named, at the lower left corner of
// the room, as large as the room allows up to capitals of capital_most pixels, and of one size
// whatever its lines say: CALLS_WIDTH wide and as high as its lines, which are as many in every
// mode, so that neither a mode, nor a drag, nor the help line moves a row. With the call lifted,
// its place shows what the others do. The help line's text is left to the caller.
call_panel_layout lay_out_call_panel(const frame_snapshot& frame, const std::string& shader_pair,
                                     bool call_lifted, const pixel_rect& room, float capital_most,
                                     text_measure measure);

// The call panel's size in font units, for the fixed pipeline or the shader pair named: what the
// layout needs to give it capitals of a size.
struct panel_units {
    float width;
    float height;
};
panel_units call_panel_units(const frame_snapshot& frame, const std::string& shader_pair);

// In the middle of the window, over the other panels, as large as the window allows; a key that
// turns something on and off says whether it is on now: "F4: on".
key_panel_layout lay_out_key_panel(const teaching_state& state, int width, int height,
                                   text_measure measure);

// The notice over the eye's view's top, as large as the panels' text, its words in as many lines
// as the eye's view's width asks for, each line a band of the same width: in the first spot
// from the top left or the top right that covers none of the rectangles to keep clear (the
// letters the eye's view writes at its axes).
std::vector<placed_line> lay_out_notice(const std::string& notice, const pixel_rect& eye,
                                        float smaller, const std::vector<pixel_rect>& keep_clear,
                                        text_measure measure);

// The number whose box holds the pixel (x, y), from the lower left; NO_NUMBER elsewhere.
number_id number_at(const call_panel_layout& layout, int x, int y);

#endif
