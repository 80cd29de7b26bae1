// The mouse in GLUT's callbacks: each event is judged against the frame on screen, changes the
// state, and asks for a frame where the picture changes: a value, the view, or what the pointer
// is over.
#include "teaching/mouse/mouse.h"

#include "app/gl.h"
#include "app/orvena.h"
#include "teaching/common/state.h"
#include "teaching/mouse/drag.h"
#include "teaching/window/drawing.h"
#include "teaching/window/target.h"

namespace {

// GLUT's wheel, without a wheel callback of its own: a press of button 3 a notch up, 4 down.
constexpr int WHEEL_UP = 3;
constexpr int WHEEL_DOWN = 4;

const window_layout& on_screen() { return frame_on_screen().layout; }

// A new frame when something changed, or the pointer is over something else than the frame on
// screen shows; passing within a number, the marked line, a place or nothing draws nothing.
void redraw_if(bool changed)
{
    if (changed || focus_at(on_screen(), teaching) != on_screen().focus) {
        glutPostRedisplay();
    }
}

// A left press acts on what it is over in the frame on screen: a number starts a drag (w
// flips), the marked line is taken, the world view starts turning.
bool press_left(int x, int y)
{
    const window_layout& layout = on_screen();
    const pointer_focus focus = focus_at(layout, teaching);
    switch (focus.target) {
    case pointer_target::number:
        return press_number(teaching, focus.number, x, y, layout.width, layout.height);
    case pointer_target::light_call:
        press_light_call(teaching, layout.calls, x, y, layout.height);
        return true;
    case pointer_target::world_view:
        press_world_view(teaching, x, y);
        return false;
    case pointer_target::none:
    case pointer_target::eye_view:
    case pointer_target::call_panel:
    case pointer_target::key_panel:
        break;
    }
    return false;
}

}  // namespace

void mouse_button(int button, int state, int x, int y)
{
    teaching.pointer = {true, x, y};
    bool changed = false;
    if (button == GLUT_LEFT_BUTTON && state == GLUT_UP && teaching.drag.call) {
        changed = let_go_of_light_call(teaching, on_screen().calls, x, y, on_screen().height);
        // The call goes back into the listing, wherever it went.
        glutPostRedisplay();
    } else if (button == GLUT_LEFT_BUTTON) {
        end_drag(teaching);
        changed = state == GLUT_DOWN && press_left(x, y);
    } else if ((button == WHEEL_UP || button == WHEEL_DOWN) && state == GLUT_DOWN &&
               !teaching.drag.world &&
               focus_at(on_screen(), teaching).target == pointer_target::world_view) {
        const pixel_rect& view = on_screen().world.view;
        changed = zoom_world_view(teaching, button == WHEEL_UP ? 1 : -1,
                                  window_aspect(view.width, view.height));
    }
    redraw_if(changed);
}

void pointer_dragged(int x, int y)
{
    teaching.pointer = {true, x, y};
    redraw_if(drag_to(teaching, x, y) || teaching.drag.call);
}

void pointer_moved(int x, int y)
{
    end_drag(teaching);
    teaching.pointer = {true, x, y};
    redraw_if(false);
}

void mouse_entry(int state)
{
    teaching.pointer.inside = state == GLUT_ENTERED;
    redraw_if(false);
}

void menu_status(int status, int /*x*/, int /*y*/)
{
    if (status == GLUT_MENU_IN_USE) {
        end_drag(teaching);
        redraw_if(false);
    }
}
