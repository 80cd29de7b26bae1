// Text panels kept as pictures in textures: stroke text costs a software renderer far more
// than one textured rectangle, so text that has not changed is shown from its picture, and
// text that has is put together from pictures of its glyphs.
#ifndef ORVENA_TEACHING_PANELS_PANEL_PICTURE_H
#define ORVENA_TEACHING_PANELS_PANEL_PICTURE_H

#include <string>

#include "app/gl.h"
#include "teaching/common/screen.h"

// A cache of what the panel drew, with the GL texture it is kept in; not scene state.
struct panel_picture {
    GLuint texture = 0;  // 0 until the first picture is kept
    int texture_width = 0;
    int texture_height = 0;
    pixel_rect rect{0, 0, 0, 0};  // where the picture was taken
    std::string text;             // what it shows
};

// The rectangle filled with the colour, opaque, which stays the current colour: needs pixel
// coordinates, and the caller's push of the current bit.
void fill(const pixel_rect& rect, const float colour[4]);

// The panels' backdrop over the rectangle, as fill.
void fill_backdrop(const pixel_rect& rect);

// Draws the picture and returns true if it holds this text at this rectangle; otherwise
// draws nothing and returns false. Needs pixel coordinates over the window.
bool show_held_picture(const panel_picture& picture, const std::string& text,
                       const pixel_rect& rect);

// Takes the rectangle of the frame as drawn so far into the picture, for this text.
void keep_picture(panel_picture& picture, const std::string& text, const pixel_rect& rect);

// Every glyph of the stroke font from space to tilde, stroked once at one scale into a
// texture, so that text that changes from frame to frame is drawn a rectangle a character.
// A cache that drawing fills, not scene state.
struct glyph_atlas {
    GLuint texture = 0;  // 0 until the glyphs are first kept
    float scale = 0;     // what they were stroked at; 0 when they are not kept
    int cell_width = 0;  // pixels a glyph's cell, which holds the glyph with a margin
    int cell_height = 0;
    int descent = 0;  // pixels from a cell's bottom to its baseline
    int texture_width = 0;
    int texture_height = 0;
};

// Keeps the glyphs at this scale, stroked with the current line width, unless the atlas holds
// them already. Strokes each in the lower left corner of scratch, a rectangle of the frame
// that the caller draws over afterwards, in white: needs the caller's push of the current bit,
// as a push of its own nested in it left white current after both were popped on Mesa 22.3's
// llvmpipe. Returns false where the driver's textures are too small for them; the text is then
// to be stroked.
bool keep_glyphs(glyph_atlas& atlas, float scale, const pixel_rect& scratch);

// Draws the text in the current colour, its baseline starting at (x, baseline), each glyph at
// the whole pixel nearest its place. Needs pixel coordinates over the window.
void draw_glyphs(const glyph_atlas& atlas, float x, float baseline, const char* text);

#endif
