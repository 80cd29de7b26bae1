// Rectangles of window pixels, and the stroke font's rows as the panels and labels set text in
// them. No GL.
#ifndef ORVENA_TEACHING_COMMON_SCREEN_H
#define ORVENA_TEACHING_COMMON_SCREEN_H

#include <cmath>
#include <string>
#include <vector>

// The whole pixel nearest to a place in pixels.
inline int whole_pixel(float pixels) { return static_cast<int>(std::lround(pixels)); }

// A rectangle of window pixels, from the window's lower left corner.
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

// How far the call panel's baselines stand above the edge between two pixel rows: a stroke
// along a baseline that lies on such an edge may light the row above it or the one below, as a
// driver's rounding falls, and the glyphs' pictures and the stroked text would then disagree.
constexpr float BASELINE_LIFT = 0.25F;

// Widths of text in the stroke font's units: stroke_width in the program.
using text_measure = int (*)(const char* text);

// The text's words in lines no wider than width font units, but for a word wider on its own.
std::vector<std::string> wrapped(const std::string& text, float width, text_measure measure);

#endif
