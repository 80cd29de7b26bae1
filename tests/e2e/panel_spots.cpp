// The window's layout in this process, with GLUT's stroke font opened on an X server of its own,
// which lives as long as the process.
#include "panel_spots.h"

#include <GL/freeglut.h>

#include <memory>
#include <string>
#include <vector>

#include "teaching/mouse/drag.h"
#include "xvfb.h"

namespace {

std::unique_ptr<xvfb> font_server;

// GLUT's fonts need glutInit, which needs a display; no window is opened.
int roman_width(const char* text)
{
    // The X server and glutInit are set up on the first call only; font_server then keeps the
    // server alive for later calls, and glutInit reads its display from the -display option in
    // argv.
    if (!font_server) {
        font_server = std::make_unique<xvfb>(64, 64);
        std::string name = "panel_spots";
        std::string option = "-display";
        std::string display = font_server->display();
        char* argv[] = {name.data(), option.data(), display.data(), nullptr};
        int argc = 3;
        glutInit(&argc, argv);
    }
    int width = 0;
    // Width is the sum of each character's stroke width, in the font's own units; empty text gives
    // 0.
    for (const char* c = text; *c != '\0'; ++c) {
        width += glutStrokeWidth(GLUT_STROKE_ROMAN, static_cast<signed char>(*c));
    }
    return width;
}

}  // namespace

window_layout window_as_shown(int width, int height)
{
    const pointer_place was = pointer;
    // The pointer is counted outside the window while laying out, so no number is laid out as
    // hovered.
    teaching.pointer.inside = false;
    window_layout layout = lay_out_window(teaching, width, height, roman_width);
    teaching.pointer = was;
    return layout;
}

call_panel_layout call_panel(int width, int height) { return window_as_shown(width, height).calls; }

window_spot number_spot(number_id number, int width, int height)
{
    for (const placed_number& p : call_panel(width, height).numbers) {
        if (p.number == number) {
            // The layout counts y up from the bottom and window_spot down from the top, so the
            // box's middle is flipped: height 500 and a box at y 100, 20 high, give a middle at
            // 110 and a window y of 500 - 1 - 110 = 389.
            return {p.box.x + p.box.width / 2, height - 1 - (p.box.y + p.box.height / 2)};
        }
    }
    // {-1, -1} when the layout has no such number.
    return {-1, -1};
}

window_spot spot_between_numbers(int width, int height)
{
    const call_panel_layout layout = call_panel(width, height);
    for (const placed_number& p : layout.numbers) {
        if (p.number == EYE_Z) {
            // Right of z, in ",  0, 0, 0": two numbers' widths on, still on the line.
            return {p.box.x + 2 * p.box.width, height - 1 - (p.box.y + p.box.height / 2)};
        }
    }
    // {-1, -1} when the layout holds no EYE_Z.
    return {-1, -1};
}

namespace {

const placed_line& marked_line(const call_panel_layout& calls)
{
    for (const placed_line& line : calls.lines) {
        if (line.marked) {
            return line;
        }
    }
    // With no marked line, the first line is used.
    return calls.lines.front();
}

}  // namespace

window_spot light_call_spot(int width, int height)
{
    const call_panel_layout calls = call_panel(width, height);
    const placed_line& line = marked_line(calls);
    // Four pixels right of the line's x, half way up its band, flipped to count from the top.
    return {static_cast<int>(line.x) + 4, height - 1 - (line.band.y + line.band.height / 2)};
}

window_spot place_spot(int place, int width, int height)
{
    const window_spot taken = light_call_spot(width, height);
    const call_panel_layout calls = call_panel(width, height);
    const placed_line& line = marked_line(calls);
    // The pointer's height within the band, counted from the band's bottom: height 500, taken.y
    // 389 and band.y 100 give 500 - 1 - 389 - 100 = 10.
    const int grab_y = height - 1 - taken.y - line.band.y;
    const mouse_drag was = drag;
    // Pressing starts a drag in this process's state, so the layout taken next has the lines moved
    // as in a drag; the saved drag is then put back.
    press_light_call(taken.x - static_cast<int>(line.x), grab_y);
    const call_panel_layout moving = call_panel(width, height);
    drag = was;
    for (const placed_line& p : moving.lines) {
        if (p.place == place) {
            // The pointer keeps its height within the band, so the spot is the place's band plus
            // grab_y, flipped.
            return {taken.x, height - 1 - (p.band.y + grab_y)};
        }
    }
    return {-1, -1};
}

window_area from_top(const pixel_rect& rect, int height)
{
    // Bottom-up rectangle to inclusive top-down corners: height 500, y 0 and 10 high give rows 490
    // to 499.
    return {rect.x, height - rect.y - rect.height, rect.x + rect.width - 1, height - 1 - rect.y};
}

window_spot middle_of(const pixel_rect& rect, int height)
{
    return {rect.x + rect.width / 2, height - 1 - (rect.y + rect.height / 2)};
}
