// The text panels over the finished frame, painted from the layout: the light's calls (F2) and
// the keys (F1), as text on a backdrop of their own.
#include "teaching/panels/text_panels.h"

#include <string>
#include <vector>

#include "app/gl.h"
#include "render/render.h"
#include "teaching/gl/gl_pixels.h"
#include "teaching/panels/panel_picture.h"

namespace {

const float PANEL_TEXT[4] = {1, 1, 1, 1};
const float HIGHLIGHT[4] = {1, 0.85F, 0.3F, 1};
const float DIMMED_TEXT[4] = {0.45F, 0.45F, 0.45F, 1};

// Pictures of the panels' text, caches of GL textures that drawing fills, not settings: the key
// panel whole, taken once for a window's size; the call panel a line each, taken once a line
// has stayed the same for a frame, so that lines that change in every frame (in the moving mode
// the rotation and what OpenGL kept, during a drag the dragged number's line and what OpenGL
// kept) are put together from pictures of their glyphs, and never wait for a picture to be
// taken, which makes a software renderer finish all it has been given first; and the call panel
// whole, once all of it has stayed the same for a frame, one rectangle instead of one a line.
struct panel_pictures {
    panel_picture keys;
    panel_picture call_lines[MOST_LISTING_LINES];
    std::string call_lines_before[MOST_LISTING_LINES];
    panel_picture call_panel;
    std::string call_panel_before;
    glyph_atlas glyphs;
};

panel_pictures pictures;

// A line from the pictures of its glyphs, or stroked where the driver could not keep them,
// within its own band: a glyph's cell, or a parenthesis or a descender stroked, may reach a row
// past it.
void draw_line(const placed_line& line, const std::string& text, const float colour[4], float scale,
               bool glyphs_kept)
{
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    {
        glEnable(GL_SCISSOR_TEST);
        glScissor(line.band.x, line.band.y, line.band.width, line.band.height);
        glColor4fv(colour);
        if (glyphs_kept) {
            draw_glyphs(pictures.glyphs, line.x, line.baseline, text.c_str());
        } else {
            draw_text(line.x, line.baseline, 0, scale, text.c_str());
        }
    }
    glPopAttrib();
}

const float* colour_of(const placed_line& line, int drop)
{
    if (line.marked || (line.place != NO_PLACE && line.place == drop)) {
        return HIGHLIGHT;
    }
    return line.dimmed ? DIMMED_TEXT : PANEL_TEXT;
}

// The backdrop above the first line and below the last: the lines' bands fill the rest, each
// with a picture or a backdrop of its own, so that no pixel is filled twice.
void fill_margins(const call_panel_layout& layout)
{
    const pixel_rect& panel = layout.panel;
    const pixel_rect& first = layout.lines.front().band;
    const pixel_rect& last = layout.lines.back().band;
    const int top = first.y + first.height;
    fill_backdrop({panel.x, top, panel.width, panel.y + panel.height - top});
    fill_backdrop({panel.x, panel.y, panel.width, last.y - panel.y});
}

// Each line from its picture, or from the pictures of its glyphs; the number under the pointer,
// or being dragged, gets a box one pixel outside its text; the light's call, while it is moved,
// stands over the rest on a backdrop of its own.
void draw_call_panel(const call_panel_layout& layout, number_id marked, int drop,
                     const read_back& kept, const read_back& held)
{
    set_text_line_width(layout.scale);
    const bool glyphs_kept = keep_glyphs(pictures.glyphs, layout.scale, layout.panel);
    // A picture shows the text in its colour: a place turns to the marking colour as the moved
    // call comes near it.
    std::vector<std::string> texts;
    std::vector<std::string> shown;
    std::string whole;
    for (std::size_t i = 0; i < layout.lines.size() && i < MOST_LISTING_LINES; ++i) {
        const placed_line& line = layout.lines[i];
        texts.push_back(line.filled == filled_from::nothing ? line.text
                                                            : filled_text(line.filled, kept, held));
        const float* colour = colour_of(line, drop);
        shown.push_back((colour == HIGHLIGHT     ? "marked "
                         : colour == DIMMED_TEXT ? "dimmed "
                                                 : "plain ") +
                        texts.back());
        whole += shown.back() + "\n";
    }
    if (!show_held_picture(pictures.call_panel, whole, layout.panel)) {
        fill_margins(layout);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const placed_line& line = layout.lines[i];
            if (line.band.empty() ||
                show_held_picture(pictures.call_lines[i], shown[i], line.band)) {
                continue;
            }
            fill_backdrop(line.band);
            draw_line(line, texts[i], colour_of(line, drop), layout.scale, glyphs_kept);
            if (pictures.call_lines_before[i] == shown[i]) {
                keep_picture(pictures.call_lines[i], shown[i], line.band);
            }
            pictures.call_lines_before[i] = shown[i];
        }
        if (pictures.call_panel_before == whole) {
            keep_picture(pictures.call_panel, whole, layout.panel);
        }
        pictures.call_panel_before = whole;
    }
    for (const placed_number& number : layout.numbers) {
        if (number.number == marked) {
            glColor4fv(HIGHLIGHT);
            const pixel_rect& box = number.box;
            outline({box.x - 1, box.y, box.width + 2, box.height});
        }
    }
    for (const placed_line& moving : layout.moving) {
        fill_backdrop(moving.band);
        draw_line(moving, moving.text, HIGHLIGHT, layout.scale, glyphs_kept);
    }
    if (!layout.moving.empty()) {
        const pixel_rect& last = layout.moving.back().band;
        const pixel_rect& first = layout.moving.front().band;
        glColor4fv(HIGHLIGHT);
        outline({first.x, last.y, first.width, first.y + first.height - last.y});
    }
    if (!layout.drop_mark.empty()) {
        fill(layout.drop_mark, HIGHLIGHT);
    }
}

// The keys change only with what they turn on and off: the picture is taken again when that
// changes, or the window's size.
void draw_key_panel(const key_panel_layout& layout)
{
    std::string texts;
    for (const placed_line& line : layout.keys) {
        texts.append(line.text).append("\n");
    }
    if (show_held_picture(pictures.keys, texts, layout.panel)) {
        return;
    }
    fill_backdrop(layout.panel);
    set_text_line_width(layout.scale);
    for (const std::vector<placed_line>* column : {&layout.keys, &layout.help}) {
        for (const placed_line& line : *column) {
            glColor4fv(line.marked ? HIGHLIGHT : PANEL_TEXT);
            draw_text(line.x, line.baseline, 0, layout.scale, line.text.c_str());
        }
    }
    keep_picture(pictures.keys, texts, layout.panel);
}

// Why F4 draws no shaders, on a backdrop, in the marking colour, a line a band.
void draw_notice(const std::vector<placed_line>& notice)
{
    for (const placed_line& line : notice) {
        const float scale = static_cast<float>(line.band.height) / ROW;
        fill_backdrop(line.band);
        set_text_line_width(scale);
        glColor4fv(HIGHLIGHT);
        draw_text(line.x, line.baseline, 0, scale, line.text.c_str());
    }
}

}  // namespace

void draw_text_panels(const call_panel_layout& calls, const key_panel_layout& keys,
                      const std::vector<placed_line>& notice, number_id marked, int drop,
                      const read_back& kept, const read_back& held, int width, int height)
{
    if (calls.panel.empty() && keys.panel.empty() && notice.empty()) {
        return;
    }
    // The colour is set back by hand as well: where textured rectangles without a colour of their
    // own followed the last colour set, Mesa 22.3's llvmpipe gave that colour back as current
    // after the pop, and the next frame's light marker took it.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        in_pixels(width, height, [&] {
            if (!calls.panel.empty()) {
                draw_call_panel(calls, marked, drop, kept, held);
            }
            draw_notice(notice);
            if (!keys.panel.empty()) {
                draw_key_panel(keys);
            }
        });
        glColor4fv(colour);
    }
    glPopAttrib();
}
