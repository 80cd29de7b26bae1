// The keyboard's and the teaching keys' callbacks.
#include "teaching/menu/keys.h"

#include "app/gl.h"
#include "input/input.h"
#include "teaching/common/commands.h"
#include "teaching/common/state.h"
#include "teaching/menu/clipboard.h"
#include "teaching/menu/full_screen.h"
#include "teaching/menu/menu.h"
#include "teaching/menu/widening.h"
#include "teaching/mouse/drag.h"
#include "teaching/shaders/shader_cubes.h"

// run_special_key is handed GLUT's code as it comes, so the rows' KEY_ codes must equal GLUT's for
// F1 to F4, F11 and Home to be found.
static_assert(GLUT_KEY_F1 == KEY_F1 && GLUT_KEY_F2 == KEY_F2 && GLUT_KEY_F3 == KEY_F3 &&
                  GLUT_KEY_F4 == KEY_F4 && GLUT_KEY_F11 == KEY_F11 && GLUT_KEY_HOME == KEY_HOME,
              "the teaching keys' rows give GLUT's codes");

void lesson_keyboard(unsigned char key, int x, int y)
{
    end_drag(teaching);
    keyboard(key, x, y);
    // follow_copy does nothing unless a copy is asked for, so it only acts after a key that ran a
    // teaching command.
    if (run_teaching_key(key)) {
        follow_copy(teaching);
    }
}

void lesson_special_key(int key, int /*x*/, int /*y*/)
{
    end_drag(teaching);
    if (run_special_key(key)) {
        // follow_full_screen and follow_world_view act only where their setting differs from what
        // they last applied, so calling every follower after any special key leaves untouched
        // settings alone.
        follow_full_screen(teaching.full_screen_wanted);
        follow_world_view(teaching);
        follow_shaders(teaching);
        follow_menu_labels(teaching);
        glutPostRedisplay();
    }
}
