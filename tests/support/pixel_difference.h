// Test support: how two pictures differ, for every test that compares frames: X's captures (rows
// from the top) and frames read back from OpenGL (rows from the bottom) alike.
#ifndef ORVENA_TESTS_PIXEL_DIFFERENCE_H
#define ORVENA_TESTS_PIXEL_DIFFERENCE_H

#include <algorithm>
#include <cstdlib>

// How many pixels differ by more than the tolerance in some channel, and the smallest box that
// holds them, from (x0, y0) to (x1, y1); with none, x1 < x0.
struct pixel_difference {
    int pixels = 0;
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;
};

struct every_pixel {
    bool operator()(int /*x*/, int /*y*/) const { return true; }
};

// Each pixel (x, y) of a for which looked_at(x, y) holds, against b's pixel (x + dx, y + dy).
template <typename A, typename B, typename Where = every_pixel>
pixel_difference compare_pixels(const A& a, const B& b, int tolerance = 0, int dx = 0, int dy = 0,
                                Where looked_at = {})
{
    pixel_difference d;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (!looked_at(x, y)) {
                continue;
            }
            const auto p = a.at(x, y);
            const auto q = b.at(x + dx, y + dy);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                std::abs(p.b - q.b) > tolerance) {
                d.x0 = d.pixels == 0 ? x : std::min(d.x0, x);
                d.y0 = d.pixels == 0 ? y : std::min(d.y0, y);
                d.x1 = std::max(d.x1, x);
                d.y1 = std::max(d.y1, y);
                ++d.pixels;
            }
        }
    }
    return d;
}

#endif
