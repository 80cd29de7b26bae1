// The whole window from its layout: the program's own frame in the eye's view, the world view
// beside it, the text panels over both.
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/drawing.h"
#include "teaching/panels.h"
#include "teaching/shader_cubes.h"

namespace {

// The frame exactly as the program draws it in a window of the eye's view's size, where that
// view stands: its projection and viewport are the view's own, and put back afterwards. The
// frame clears the whole window first, which the world view draws over.
void draw_eye_view(const pixel_rect& eye)
{
    glPushAttrib(GL_VIEWPORT_BIT);
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        {
            glMatrixMode(GL_MODELVIEW);
            reshape(eye.width, eye.height);
            glViewport(eye.x, eye.y, eye.width, eye.height);
            draw_frame_with(shaders_drawing() ? draw_cubes_in_shaders : draw_cubes);
            glMatrixMode(GL_PROJECTION);
        }
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glPopAttrib();
}

int measure(const char* text) { return stroke_width(text); }

}  // namespace

void draw_window(const window_layout& layout)
{
    draw_eye_view(layout.eye);
    if (!layout.world.view.empty()) {
        draw_world_view(layout);
    }
    draw_text_panels(layout, light_pos_kept, light_eye_held);
}

void draw_lesson(int width, int height) { draw_window(lay_out_window(width, height, measure)); }
