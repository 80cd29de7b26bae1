// The whole window from its layout: the program's own frame in the eye's view, the world view
// beside it, the text panels over both; and the frame kept as it went on screen.
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/panels/text_panels.h"
#include "teaching/shaders/shader_cubes.h"
#include "teaching/window/drawing.h"
#include "teaching/window/layout.h"
#include "teaching/world/world_view.h"

namespace {

// The window's size as the last reshape gave it, which the frames on screen are drawn for:
// GLUT's glutGet asks the X server, which may already know of a resize that the program has
// not yet been told of. And the last frame drawn, which the mouse asks.
int window_width = 0;
int window_height = 0;
drawn_frame on_screen{};

// The frame exactly as the program draws it in a window of the eye's view's size, where that
// view stands: its projection and viewport are the view's own, and put back afterwards. The
// frame clears the whole window first, which the world view draws over.
void draw_eye_view(const pixel_rect& eye, bool shaders)
{
    glPushAttrib(GL_VIEWPORT_BIT);
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        {
            glMatrixMode(GL_MODELVIEW);
            reshape(eye.width, eye.height);
            size_shader_view(eye.width, eye.height);
            glViewport(eye.x, eye.y, eye.width, eye.height);
            draw_frame_with(shaders ? draw_cubes_in_shaders : draw_cubes);
            glMatrixMode(GL_PROJECTION);
        }
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glPopAttrib();
}

int stroke_measure(const char* text) { return stroke_width(text); }

}  // namespace

// OpenGL keeps the light's position as the frame handed it over, in eye coordinates, until the
// world view places it under its own camera: read in between.
drawn_frame draw_lesson(const teaching_state& state, int width, int height)
{
    drawn_frame frame{lay_out_window(state, width, height, stroke_measure), {}, {}};
    const window_layout& layout = frame.layout;
    const bool shaders = shaders_drawing(state);
    draw_eye_view(layout.eye, shaders);
    glGetLightfv(GL_LIGHT0, GL_POSITION, frame.kept);
    if (shaders) {
        read_light_handed_over(frame.held);
    }
    if (!layout.world.view.empty()) {
        draw_world_view(layout.world, width, height);
    }
    draw_text_panels(layout.calls, layout.keys, layout.notice, layout.focus.number,
                     layout.focus.drop, frame.kept, frame.held, width, height);
    return frame;
}

const drawn_frame& frame_on_screen() { return on_screen; }

void display_lesson()
{
    on_screen = draw_lesson(teaching, window_width, window_height);
    glutSwapBuffers();
}

void lesson_reshape(int width, int height)
{
    window_width = width;
    window_height = height;
    note_window_size(teaching, width, height);
    reshape(width, height);
}
