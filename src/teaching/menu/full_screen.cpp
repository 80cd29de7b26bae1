// Full screen by the window manager where one runs that fills the screen, and by hand where none
// does, decided each time F11 is pressed: a window manager may come up after the program, as in
// a session that starts both at once, or replace another while it runs.
#include "teaching/menu/full_screen.h"

#include "app/desktop.h"
#include "app/gl.h"

namespace {

// The window as it was made last, and how; where it was before it filled the screen by hand.
bool filling = false;
bool by_window_manager = false;
int window_x = 0;
int window_y = 0;
int window_width = 0;
int window_height = 0;

}  // namespace

// By hand the window takes the screen's size at its corner, and back; GLUT's own full screen,
// where it found no window manager as it started, moves the window by its negated place, as
// though a frame stood round it, and gives back the size only.
void follow_full_screen(bool wanted)
{
    if (wanted == filling) {
        return;
    }
    filling = wanted;
    if (filling) {
        by_window_manager = window_manager_fills_screen();
        window_x = glutGet(GLUT_WINDOW_X);
        window_y = glutGet(GLUT_WINDOW_Y);
        window_width = glutGet(GLUT_WINDOW_WIDTH);
        window_height = glutGet(GLUT_WINDOW_HEIGHT);
        if (by_window_manager) {
            ask_to_fill_screen(true);
        } else {
            glutPositionWindow(0, 0);
            glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        }
    } else if (by_window_manager && window_manager_fills_screen()) {
        ask_to_fill_screen(false);
    } else {
        glutPositionWindow(window_x, window_y);
        glutReshapeWindow(window_width, window_height);
    }
}
