// The teaching panels over the finished frame: the keys (F1) and the light's calls (F2) as
// text on a backdrop of their own, and the view from outside (F3, in outside_view.cpp).
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/drawing.h"
#include "teaching/explore.h"
#include "teaching/key_list.h"
#include "teaching/layout.h"
#include "teaching/light_calls.h"
#include "teaching/panel_picture.h"
#include "teaching/panels.h"

namespace {

const float PANEL_TEXT[4] = {1, 1, 1, 1};
const float HIGHLIGHT[4] = {1, 0.85F, 0.3F, 1};

constexpr float COLUMN_GAP = 150;
// The key panel takes at most this share of the window's width and height.
constexpr float MOST = 0.95F;

// Every command and its key, then the mouse's buttons.
struct key_panel_row {
    std::string keys;
    const char* help;
};

std::vector<key_panel_row> key_panel_rows()
{
    std::vector<key_panel_row> rows;
    for (const command_row& row : command_rows()) {
        rows.push_back({row.keys, row.help});
    }
    for (const mouse_row& row : mouse_rows) {
        rows.push_back({row.buttons, row.help});
    }
    return rows;
}

const std::vector<key_panel_row> key_rows = key_panel_rows();

// Pictures of the panels' text, caches of GL textures that drawing fills, not settings: the key
// panel whole, taken once for a window's size; the call panel a line each, taken once a line
// has stayed the same for a frame, so that lines that change in every frame (in the moving mode
// the rotation and what OpenGL kept, during a drag the dragged number's line and what OpenGL
// kept) are put together from pictures of their glyphs, and never wait for a picture to be
// taken, which makes a software renderer finish all it has been given first.
constexpr std::size_t MOST_CALL_LINES = 10;
panel_picture key_picture;
panel_picture call_pictures[MOST_CALL_LINES];
std::string call_lines_before[MOST_CALL_LINES];
glyph_atlas call_glyphs;

// A window a few pixels across leaves a panel no room, or less than none.
bool has_room(const pixel_rect& rect) { return rect.width > 0 && rect.height > 0; }

// Strokes thicken with the text, so that large text does not turn to hairlines; whole pixels,
// which software renderers draw far faster than fractions.
void set_text_line_width(float scale)
{
    glLineWidth(std::max(1.0F, std::round(CAPITAL * scale / 10)));
}

float widest(float so_far, const char* text)
{
    return std::max(so_far, static_cast<float>(stroke_width(text)));
}

// The call panel's lines, with the help line for the number under the pointer at the bottom.
std::vector<panel_line> call_panel_lines(number_id hovered)
{
    std::vector<panel_line> lines = light_call_lines(light_pos_kept);
    lines.push_back({number_help(hovered), false, {}});
    return lines;
}

// A box round the number, one pixel inside its rows.
void mark_number(const pixel_rect& box)
{
    const auto x0 = static_cast<float>(box.x) - 0.5F;
    const auto y0 = static_cast<float>(box.y) + 0.5F;
    const auto x1 = static_cast<float>(box.x + box.width) + 0.5F;
    const auto y1 = static_cast<float>(box.y + box.height) - 0.5F;
    glLineWidth(1);
    glColor4fv(HIGHLIGHT);
    glBegin(GL_LINE_LOOP);
    {
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
    }
    glEnd();
}

// In the middle of the window, over the other panels, as large as the window allows.
struct key_panel_place {
    pixel_rect rect;
    float scale;
    float keys_width;  // of the keys' column, in the font's units
    float height;      // in the font's units
};

key_panel_place place_key_panel(float window_width, float window_height)
{
    float keys_width = 0;
    float help_width = 0;
    for (const key_panel_row& row : key_rows) {
        keys_width = widest(keys_width, row.keys.c_str());
        help_width = widest(help_width, row.help);
    }
    const float width = 2 * PAD + keys_width + COLUMN_GAP + help_width;
    const float height = 2 * PAD + ROW * static_cast<float>(key_rows.size());
    const float s = panel_scale(width, height, MOST * window_width, MOST * window_height,
                                std::min(window_width, window_height));
    return {panel_rect((window_width - width * s) / 2, (window_height - height * s) / 2, width,
                       height, s),
            s, keys_width, height};
}

void draw_key_panel(float window_width, float window_height)
{
    const key_panel_place place = place_key_panel(window_width, window_height);
    const pixel_rect& rect = place.rect;
    // The keys never change: the picture is taken again only when the window's size changes.
    if (!has_room(rect) || show_held_picture(key_picture, "", rect)) {
        return;
    }
    const float s = place.scale;
    fill_backdrop(rect);
    set_text_line_width(s);
    const auto x = static_cast<float>(rect.x) + PAD * s;
    float baseline = static_cast<float>(rect.y) + (place.height - PAD - ROW + BELOW_BASELINE) * s;
    for (const key_panel_row& row : key_rows) {
        glColor4fv(HIGHLIGHT);
        draw_text(x, baseline, 0, s, row.keys.c_str());
        glColor4fv(PANEL_TEXT);
        draw_text(x + (place.keys_width + COLUMN_GAP) * s, baseline, 0, s, row.help);
        baseline -= ROW * s;
    }
    keep_picture(key_picture, "", rect);
}

// Each line from its picture, or from the pictures of its glyphs, within its own band; the
// number under the pointer, or being dragged, gets a box.
void draw_call_panel(int width, int height)
{
    const number_id hovered = number_under_pointer(width, height);
    const std::vector<panel_line> lines = call_panel_lines(hovered);
    const call_panel_layout layout = lay_out_call_panel(width, height, lines, stroke_width);
    if (!has_room(layout.panel)) {
        return;
    }
    const float s = layout.scale;
    set_text_line_width(s);
    const bool glyphs_kept = keep_glyphs(call_glyphs, s, layout.panel);
    fill_backdrop(layout.panel);
    for (std::size_t i = 0; i < lines.size() && i < MOST_CALL_LINES; ++i) {
        const panel_line& line = lines[i];
        const placed_line& place = layout.lines[i];
        const std::string shown = (line.marked ? CALL_ARROW : "") + line.text;
        if (place.band.height < 1 || show_held_picture(call_pictures[i], shown, place.band)) {
            continue;
        }
        // A glyph's cell, or a parenthesis or a descender stroked, may reach a row past it.
        glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
        {
            glEnable(GL_SCISSOR_TEST);
            glScissor(place.band.x, place.band.y, place.band.width, place.band.height);
            glColor4fv(line.marked ? HIGHLIGHT : PANEL_TEXT);
            const float x = line.marked ? layout.arrow_x : place.x;
            if (glyphs_kept) {
                draw_glyphs(call_glyphs, x, place.baseline, shown.c_str());
            } else {
                draw_text(x, place.baseline, 0, s, shown.c_str());
            }
        }
        glPopAttrib();
        if (call_lines_before[i] == shown) {
            keep_picture(call_pictures[i], shown, place.band);
        }
        call_lines_before[i] = shown;
    }
    for (const placed_number& number : layout.numbers) {
        if (number.number == hovered) {
            mark_number(number.box);
        }
    }
}

void draw_text_panels(int width, int height)
{
    if (panel_shown[PANEL_CALLS]) {
        draw_call_panel(width, height);
    }
    if (panel_shown[PANEL_KEYS]) {
        draw_key_panel(static_cast<float>(width), static_cast<float>(height));
    }
}

}  // namespace

void in_pixels(int width, int height, void (*draw)(int width, int height))
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    {
        glLoadIdentity();
        glOrtho(0, width, 0, height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        {
            glLoadIdentity();
            draw(width, height);
        }
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

number_id number_under_pointer(int width, int height)
{
    if (!panel_shown[PANEL_CALLS]) {
        return NO_NUMBER;
    }
    if (drag.number != NO_NUMBER) {
        return drag.number;
    }
    if (!pointer.inside) {
        return NO_NUMBER;
    }
    // The key panel, drawn over the call panel, hides the numbers under it.
    const int y = height - 1 - pointer.y;
    if (panel_shown[PANEL_KEYS] &&
        place_key_panel(static_cast<float>(width), static_cast<float>(height))
            .rect.contains(pointer.x, y)) {
        return NO_NUMBER;
    }
    const call_panel_layout layout =
        lay_out_call_panel(width, height, call_panel_lines(NO_NUMBER), stroke_width);
    return number_at(layout, pointer.x, y);
}

void draw_panels()
{
    if (panel_shown[PANEL_OUTSIDE]) {
        draw_outside_view();
    }
    GLint window[4] = {};
    glGetIntegerv(GL_VIEWPORT, window);
    // A minimised window may be no pixel high.
    if ((panel_shown[PANEL_CALLS] || panel_shown[PANEL_KEYS]) && window[2] > 0 && window[3] > 0) {
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
        {
            glDisable(GL_LIGHTING);
            glDisable(GL_DEPTH_TEST);
            in_pixels(window[2], window[3], draw_text_panels);
        }
        glPopAttrib();
    }
}
