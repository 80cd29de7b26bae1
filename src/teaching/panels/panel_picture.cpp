// Text panels' pictures: taken from the frame once, then shown while their text is the same.
#include "teaching/panels/panel_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/render.h"
#include "teaching/gl/gl_pixels.h"

namespace {

const float BACKDROP[4] = {0.08F, 0.08F, 0.12F, 1};
const float BLACK[4] = {0, 0, 0, 1};

// The atlas's glyphs: the stroke font's printable characters, 16 to a row.
constexpr char FIRST_GLYPH = ' ';
constexpr char LAST_GLYPH = '~';
constexpr int GLYPHS_A_ROW = 16;
constexpr int GLYPH_ROWS = (LAST_GLYPH - FIRST_GLYPH + GLYPHS_A_ROW) / GLYPHS_A_ROW;
// Pixels round each glyph in its cell, for a stroke's width and the rounding of its place.
constexpr int GLYPH_MARGIN = 2;

bool is_glyph(char c) { return c >= FIRST_GLYPH && c <= LAST_GLYPH; }

int power_of_two_at_least(int n)
{
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// Whether the driver can hold a texture of this size and format, asked through the proxy
// texture, as OpenGL 1.1 has it.
bool texture_fits(int width, int height, GLint format = GL_RGB)
{
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, format, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 nullptr);
    GLint got = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &got);
    return got == width;
}

// Copies the rectangle of the frame into the picture's texture, made width x height first.
void take(panel_picture& picture, int width, int height, const pixel_rect& rect)
{
    if (width != picture.texture_width || height != picture.texture_height) {
        // Zeros where the rectangle does not reach, rather than whatever the memory held; four
        // bytes a texel, so that every row meets the default unpack alignment.
        const std::vector<GLubyte> zeros(static_cast<std::size_t>(width) *
                                         static_cast<std::size_t>(height) * 4);
        set_texture(picture.texture, width, height, GL_RGB, GL_RGBA, zeros.data());
        picture.texture_width = width;
        picture.texture_height = height;
    } else {
        glBindTexture(GL_TEXTURE_2D, picture.texture);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

// A rectangle drawn, not a scissored clear: zink left such a clear out of the pictures copied
// from the frame after it.
void fill(const pixel_rect& rect, const float colour[4])
{
    glColor4fv(colour);
    glRecti(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

void fill_backdrop(const pixel_rect& rect) { fill(rect, BACKDROP); }

// Texel for pixel: the rectangle's corners at whole pixels, sampled without filtering.
bool show_held_picture(const panel_picture& picture, const std::string& text,
                       const pixel_rect& rect)
{
    const pixel_rect& r = picture.rect;
    if (picture.texture == 0 || picture.text != text || r.x != rect.x || r.y != rect.y ||
        r.width != rect.width || r.height != rect.height) {
        return false;
    }
    const auto s = static_cast<float>(r.width) / static_cast<float>(picture.texture_width);
    const auto t = static_cast<float>(r.height) / static_cast<float>(picture.texture_height);
    const auto x0 = static_cast<float>(r.x);
    const auto y0 = static_cast<float>(r.y);
    const auto x1 = static_cast<float>(r.x + r.width);
    const auto y1 = static_cast<float>(r.y + r.height);
    glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT);
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBegin(GL_QUADS);
        {
            glTexCoord2f(0, 0);
            glVertex2f(x0, y0);
            glTexCoord2f(s, 0);
            glVertex2f(x1, y0);
            glTexCoord2f(s, t);
            glVertex2f(x1, y1);
            glTexCoord2f(0, t);
            glVertex2f(x0, y1);
        }
        glEnd();
    }
    glPopAttrib();
    return true;
}

// OpenGL 1.1 wants the texture's sides to be powers of two. A rectangle larger than the
// driver's textures is not kept, and drawn afresh in every frame instead.
void keep_picture(panel_picture& picture, const std::string& text, const pixel_rect& rect)
{
    const int width = power_of_two_at_least(rect.width);
    const int height = power_of_two_at_least(rect.height);
    glPushAttrib(GL_TEXTURE_BIT);
    {
        if (texture_fits(width, height)) {
            take(picture, width, height, rect);
            picture.rect = rect;
            picture.text = text;
        }
    }
    glPopAttrib();
}

// Each glyph white on black, kept as intensity: where it was stroked the texture is 1, and the
// alpha test lets only those texels through, in the current colour, so that glyphs whose cells
// overlap draw each other's strokes whole.
bool keep_glyphs(glyph_atlas& atlas, float scale, const pixel_rect& scratch)
{
    if (atlas.scale == scale) {
        return true;
    }
    atlas.scale = 0;
    int widest = 0;
    for (char c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
        const char glyph[2] = {c, '\0'};
        widest = std::max(widest, stroke_width(glyph));
    }
    const int cell_width =
        static_cast<int>(std::ceil(static_cast<float>(widest) * scale)) + 2 * GLYPH_MARGIN;
    // A glyph's cell has a text row's room below and above the baseline.
    const int descent = static_cast<int>(std::ceil(BELOW_BASELINE * scale)) + GLYPH_MARGIN;
    const int cell_height =
        descent + static_cast<int>(std::ceil((ROW - BELOW_BASELINE) * scale)) + GLYPH_MARGIN;
    const int width = power_of_two_at_least(cell_width * GLYPHS_A_ROW);
    const int height = power_of_two_at_least(cell_height * GLYPH_ROWS);
    bool kept = false;
    glPushAttrib(GL_TEXTURE_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
    {
        if (cell_width <= scratch.width && cell_height <= scratch.height &&
            texture_fits(width, height, GL_INTENSITY)) {
            const std::vector<GLubyte> zeros(static_cast<std::size_t>(width) *
                                             static_cast<std::size_t>(height));
            set_texture(atlas.texture, width, height, GL_INTENSITY, GL_LUMINANCE, zeros.data());
            glEnable(GL_SCISSOR_TEST);
            glScissor(scratch.x, scratch.y, cell_width, cell_height);
            for (char c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
                const int i = c - FIRST_GLYPH;
                const char glyph[2] = {c, '\0'};
                fill({scratch.x, scratch.y, cell_width, cell_height}, BLACK);
                glColor3f(1, 1, 1);
                draw_text(static_cast<float>(scratch.x + GLYPH_MARGIN),
                          static_cast<float>(scratch.y + descent) + BASELINE_LIFT, 0, scale, glyph);
                glCopyTexSubImage2D(GL_TEXTURE_2D, 0, (i % GLYPHS_A_ROW) * cell_width,
                                    (i / GLYPHS_A_ROW) * cell_height, scratch.x, scratch.y,
                                    cell_width, cell_height);
            }
            atlas = {atlas.texture, scale, cell_width, cell_height, descent, width, height};
            kept = true;
        }
    }
    glPopAttrib();
    return kept;
}

void draw_glyphs(const glyph_atlas& atlas, float x, float baseline, const char* text)
{
    const auto texel_s = 1.0F / static_cast<float>(atlas.texture_width);
    const auto texel_t = 1.0F / static_cast<float>(atlas.texture_height);
    const auto bottom = static_cast<float>(std::lround(baseline) - atlas.descent);
    const auto top = bottom + static_cast<float>(atlas.cell_height);
    glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, atlas.texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5F);
        glBegin(GL_QUADS);
        {
            float pen = x;
            for (const char* c = text; *c != '\0'; ++c) {
                const char glyph[2] = {*c, '\0'};
                const float advance = static_cast<float>(stroke_width(glyph)) * atlas.scale;
                if (is_glyph(*c)) {
                    const int i = *c - FIRST_GLYPH;
                    // The glyph's own width of its cell, and the margins.
                    const float width = std::min(static_cast<float>(atlas.cell_width),
                                                 std::ceil(advance) + 2 * GLYPH_MARGIN);
                    const int column = i % GLYPHS_A_ROW;
                    const int row = i / GLYPHS_A_ROW;
                    const auto s0 = static_cast<float>(column * atlas.cell_width);
                    const auto t0 = static_cast<float>(row * atlas.cell_height);
                    const float s1 = s0 + width;
                    const auto t1 = t0 + static_cast<float>(atlas.cell_height);
                    const auto left = static_cast<float>(std::lround(pen) - GLYPH_MARGIN);
                    const float right = left + width;
                    glTexCoord2f(s0 * texel_s, t0 * texel_t);
                    glVertex2f(left, bottom);
                    glTexCoord2f(s1 * texel_s, t0 * texel_t);
                    glVertex2f(right, bottom);
                    glTexCoord2f(s1 * texel_s, t1 * texel_t);
                    glVertex2f(right, top);
                    glTexCoord2f(s0 * texel_s, t1 * texel_t);
                    glVertex2f(left, top);
                }
                pen += advance;
            }
        }
        glEnd();
    }
    glPopAttrib();
}
