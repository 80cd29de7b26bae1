// The whole window from its layout: the program's own frame in the eye's view, the world view
// beside it, the text panels over both.
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/panels/text_panels.h"
#include "teaching/shaders/shader_cubes.h"
#include "teaching/window/drawing.h"
#include "teaching/window/layout.h"
#include "teaching/world/world_view.h"

namespace {

// The frame exactly as the program draws it in a window of the eye's view's size, where that
// view stands: its projection and viewport are the view's own, and put back afterwards. The
// frame clears the whole window first, which the world view draws over.
void draw_eye_view(const frame_snapshot& frame, const pixel_rect& eye, bool shaders)
{
    glPushAttrib(GL_VIEWPORT_BIT);
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        {
            glMatrixMode(GL_MODELVIEW);
            reshape(eye.width, eye.height);
            glViewport(eye.x, eye.y, eye.width, eye.height);
            if (shaders) {
                draw_frame_with([&] { draw_cubes_in_shaders(frame, eye.width, eye.height); });
            } else {
                draw_frame();
            }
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
drawn_frame draw_lesson(const frame_snapshot& snapshot, const teaching_state& state, int width,
                        int height)
{
    drawn_frame frame{
        snapshot, lay_out_window(snapshot, state, width, height, stroke_measure), {}, {}};
    const window_layout& layout = frame.layout;
    const bool shaders = shaders_drawing(state);
    draw_eye_view(snapshot, layout.eye, shaders);
    glGetLightfv(GL_LIGHT0, GL_POSITION, frame.kept.light);
    glGetLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, frame.kept.spot);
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
