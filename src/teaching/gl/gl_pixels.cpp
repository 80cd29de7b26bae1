// Text's line width, an outline and a texture, as the panels and the world view draw them.
#include "teaching/gl/gl_pixels.h"

#include <algorithm>
#include <cmath>

void set_text_line_width(float scale)
{
    glLineWidth(std::max(1.0F, std::round(CAPITAL * scale / 10)));
}

// Half a pixel in from the edges, where a line one pixel wide covers exactly the edge pixels.
void outline(const pixel_rect& rect)
{
    const auto x0 = static_cast<float>(rect.x) + 0.5F;
    const auto y0 = static_cast<float>(rect.y) + 0.5F;
    const auto x1 = static_cast<float>(rect.x + rect.width) - 0.5F;
    const auto y1 = static_cast<float>(rect.y + rect.height) - 0.5F;
    glLineWidth(1);
    glBegin(GL_LINE_LOOP);
    {
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
    }
    glEnd();
}

void set_texture(GLuint& texture, int width, int height, GLint internal_format, GLenum format,
                 const void* pixels)
{
    if (texture == 0) {
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}
