// The teaching panels, the world view, the mouse and the menu in GLUT's callbacks. Each event
// lays the window out once, asks the layout what the pointer is over, changes state and asks
// for a frame where the picture changes; display_lesson only draws.
#include "app/extras.h"
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/drawing.h"
#include "teaching/explore.h"
#include "teaching/keys.h"
#include "teaching/layout.h"
#include "teaching/menu.h"

namespace {

// The window's size as the last reshape gave it, which the frames on screen were drawn for.
// GLUT's glutGet asks the X server, which may already know of a resize that the program has
// not yet been told of.
int window_width = 0;
int window_height = 0;
// The number marked in the frames on screen, which the pointer's next place may change.
number_id marked = NO_NUMBER;

// GLUT's wheel, without a wheel callback of its own: a press of button 3 a notch up, 4 down.
constexpr int WHEEL_UP = 3;
constexpr int WHEEL_DOWN = 4;

int measure(const char* text) { return stroke_width(text); }

window_layout layout_now() { return lay_out_window(window_width, window_height, measure); }

// A new frame when something changed or the pointer reached another number; passing over the
// panel between numbers, or within one, draws nothing.
void redraw_if(bool changed, const window_layout& layout)
{
    if (changed || layout.number != marked) {
        glutPostRedisplay();
    }
    marked = layout.number;
}

void lesson_reshape(int width, int height)
{
    window_width = width;
    window_height = height;
    reshape(width, height);
}

void display_lesson()
{
    draw_lesson(window_width, window_height);
    glutSwapBuffers();
}

// Takes the light's call where the pointer holds it.
void press_on_light_call(const window_layout& layout, int x, int y)
{
    for (const placed_line& line : layout.calls.lines) {
        if (line.marked) {
            press_light_call(x - static_cast<int>(line.x), window_height - 1 - y - line.band.y);
        }
    }
}

// Let go inside the panel, the light's call goes to the place nearest to it; elsewhere, nowhere.
void let_go_of_light_call(const window_layout& layout)
{
    const call_panel_layout& calls = layout.calls;
    if (calls.panel.contains(pointer.x, window_height - 1 - pointer.y) && calls.drop != NO_PLACE) {
        drop_light_call(calls.drop);
    }
}

// The left button drags a number of the call panel (w it flips), moves the light's call, or turns
// the world view; the wheel zooms the world view. The right button is the menu's, which GLUT
// keeps to itself.
void mouse_button(int button, int state, int x, int y)
{
    pointer = {true, x, y};
    bool changed = false;
    if (button == GLUT_LEFT_BUTTON && state == GLUT_UP && drag.call) {
        // Laid out with the drag still on: the call goes where it was let go. Its places go.
        let_go_of_light_call(layout_now());
        end_drag();
        glutPostRedisplay();
        return;
    }
    if (button == GLUT_LEFT_BUTTON) {
        end_drag();
        const window_layout layout = layout_now();
        const bool down = state == GLUT_DOWN;
        if (down && layout.target == pointer_target::number) {
            changed = press_number(layout.number, x, y, window_width, window_height);
        } else if (down && layout.target == pointer_target::light_call) {
            press_on_light_call(layout, x, y);
            changed = true;
        } else if (down && layout.target == pointer_target::world_view) {
            press_world_view(x, y);
        }
        redraw_if(changed, layout);
        return;
    }
    const window_layout layout = layout_now();
    if ((button == WHEEL_UP || button == WHEEL_DOWN) && state == GLUT_DOWN &&
        layout.target == pointer_target::world_view && !drag.world) {
        changed = zoom_world_view(button == WHEEL_UP ? 1 : -1);
    }
    redraw_if(changed, layout);
}

// With a button down, also past the window's edges; the light's call follows the pointer.
void pointer_dragged(int x, int y)
{
    pointer = {true, x, y};
    const bool changed = drag_to(x, y) || drag.call;
    redraw_if(changed, layout_now());
}

// No button is down, so a drag whose release went elsewhere is over.
void pointer_moved(int x, int y)
{
    end_drag();
    pointer = {true, x, y};
    redraw_if(false, layout_now());
}

void mouse_entry(int state)
{
    pointer.inside = state == GLUT_ENTERED;
    redraw_if(false, layout_now());
}

// The menu takes the pointer, and the release of a button held meanwhile never comes.
void menu_status(int status, int /*x*/, int /*y*/)
{
    if (status == GLUT_MENU_IN_USE) {
        end_drag();
        redraw_if(false, layout_now());
    }
}

}  // namespace

void start_teaching()
{
    glutDisplayFunc(display_lesson);
    glutReshapeFunc(lesson_reshape);
    glutKeyboardFunc(lesson_keyboard);
    glutSpecialFunc(lesson_special_key);
    glutMouseFunc(mouse_button);
    glutMotionFunc(pointer_dragged);
    glutPassiveMotionFunc(pointer_moved);
    glutEntryFunc(mouse_entry);
    glutMenuStatusFunc(menu_status);
    attach_menu();
}
