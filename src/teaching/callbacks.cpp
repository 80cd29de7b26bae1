// The teaching panels, the mouse, the menu and full screen in GLUT's callbacks. Each only
// changes state and asks for a frame; display_lesson only draws.
#include "app/extras.h"
#include "app/gl.h"
#include "app/orvena.h"
#include "input/input.h"
#include "render/render.h"
#include "teaching/drawing.h"
#include "teaching/explore.h"
#include "teaching/full_screen.h"
#include "teaching/lesson.h"
#include "teaching/panels.h"

static_assert(GLUT_KEY_F1 == 1 && GLUT_KEY_F2 == 2 && GLUT_KEY_F3 == 3 &&
                  GLUT_KEY_F11 == FULL_SCREEN_CODE,
              "panel_keys and the key list give GLUT's codes for F1 to F3 and F11");

namespace {

// The window's size as the last reshape gave it, which the frames on screen were drawn for.
// GLUT's glutGet asks the X server, which may already know of a resize that the program has
// not yet been told of.
int window_width = 0;
int window_height = 0;

void lesson_reshape(int width, int height)
{
    window_width = width;
    window_height = height;
    reshape(width, height);
}

number_id under_pointer() { return number_under_pointer(window_width, window_height); }

// A new frame when a value changed or the pointer reached another number; passing over the
// panel between numbers draws nothing.
void redraw_if(bool changed, number_id before)
{
    if (changed || under_pointer() != before) {
        glutPostRedisplay();
    }
}

// The scene's frame, then the panels over it.
void display_lesson()
{
    draw_frame();
    draw_panels();
    glutSwapBuffers();
}

// Only the left button answers, and only on the call panel's numbers; the wheel and the middle
// button do nothing. The right button is the menu's, which GLUT keeps to itself.
void mouse_button(int button, int state, int x, int y)
{
    if (button != GLUT_LEFT_BUTTON) {
        return;
    }
    const number_id before = under_pointer();
    pointer = {true, x, y};
    end_drag();
    if (state == GLUT_UP) {
        redraw_if(false, before);
        return;
    }
    const number_id pressed = under_pointer();
    redraw_if(press_number(pressed, x, y, window_width, window_height), before);
}

// With a button down, also past the window's edges.
void mouse_drag(int x, int y)
{
    const number_id before = under_pointer();
    pointer = {true, x, y};
    redraw_if(drag_to(x, y), before);
}

// No button is down, so a drag whose release went elsewhere is over.
void mouse_hover(int x, int y)
{
    const number_id before = under_pointer();
    end_drag();
    pointer = {true, x, y};
    redraw_if(false, before);
}

void mouse_entry(int state)
{
    const number_id before = under_pointer();
    pointer.inside = state == GLUT_ENTERED;
    redraw_if(false, before);
}

// The menu takes the pointer, and the release of a button held meanwhile never comes.
void menu_status(int status, int /*x*/, int /*y*/)
{
    if (status == GLUT_MENU_IN_USE) {
        const number_id before = under_pointer();
        end_drag();
        redraw_if(false, before);
    }
}

}  // namespace

void lesson_keyboard(unsigned char key, int x, int y)
{
    end_drag();
    keyboard(key, x, y);
}

void lesson_special_key(int key, int /*x*/, int /*y*/)
{
    end_drag();
    if (key == FULL_SCREEN_CODE) {
        toggle_full_screen();
    } else if (toggle_panel(key)) {
        glutPostRedisplay();
    }
}

void start_teaching()
{
    glutDisplayFunc(display_lesson);
    glutReshapeFunc(lesson_reshape);
    glutKeyboardFunc(lesson_keyboard);
    glutSpecialFunc(lesson_special_key);
    glutMouseFunc(mouse_button);
    glutMotionFunc(mouse_drag);
    glutPassiveMotionFunc(mouse_hover);
    glutEntryFunc(mouse_entry);
    glutMenuStatusFunc(menu_status);
    attach_menu();
    look_for_window_manager();
}
