// Full screen, with GLUT's own calls, and the place that GLUT alone gets wrong without a window
// manager that fills the screen.
#include "teaching/full_screen.h"

#include "app/desktop.h"
#include "app/gl.h"

namespace {

// Whether GLUT asks a window manager to fill the screen, as it decided when it started.
bool window_manager_fills = true;
// Where the window was before it filled the screen.
int window_x = 0;
int window_y = 0;

}  // namespace

// GLUT looks for a window manager once, as it starts; a window manager that comes or goes
// later makes no difference to it, and so none here.
void look_for_window_manager() { window_manager_fills = window_manager_fills_screen(); }

// GLUT asks the window manager to fill the screen. Without one that does (a bare X server),
// freeglut instead resizes the window to the screen but moves it by the negated place it had,
// as though a frame stood round it, and on the way back gives back the size only; so the
// window is moved to the corner, and back, here.
void toggle_full_screen()
{
    const bool by_hand = !window_manager_fills;
    if (glutGet(GLUT_FULL_SCREEN) == 0) {
        window_x = glutGet(GLUT_WINDOW_X);
        window_y = glutGet(GLUT_WINDOW_Y);
        glutFullScreen();
        if (by_hand) {
            glutPositionWindow(0, 0);
        }
    } else {
        glutLeaveFullScreen();
        if (by_hand) {
            glutPositionWindow(window_x, window_y);
        }
    }
}
