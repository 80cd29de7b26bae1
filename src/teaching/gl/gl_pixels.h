// Drawing in window pixels over the finished frame, and the pieces the panels and the world view
// share: text's line width, an outline one pixel wide, and a texture of nearest texels.
#ifndef ORVENA_TEACHING_GL_GL_PIXELS_H
#define ORVENA_TEACHING_GL_GL_PIXELS_H

#include "app/gl.h"
#include "teaching/common/screen.h"

// Runs draw() with pixel coordinates over a viewport of width x height, origin at its lower
// left. Needs the modelview matrix mode and leaves it so; both matrices are put back.
template <typename Draw> void in_pixels(int width, int height, Draw draw)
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
            draw();
        }
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Strokes thicken with the text, so that large text does not turn to hairlines; whole pixels,
// which software renderers draw far faster than fractions.
void set_text_line_width(float scale);

// The rectangle's outermost pixels, in the current colour, with line width 1. Needs pixel
// coordinates, and the caller's push of the line bit: a push of its own, nested in the caller's
// push of the current bit, left the outline's colour current after both were popped on Mesa
// 22.3's llvmpipe.
void outline(const pixel_rect& rect);

// Makes the texture, if it is 0, binds it and gives it width x height texels from pixels,
// sampled without filtering. Needs the texture bit of the attribute stack pushed.
void set_texture(GLuint& texture, int width, int height, GLint internal_format, GLenum format,
                 const void* pixels);

#endif
