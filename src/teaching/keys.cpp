// The keyboard's and the teaching keys' callbacks.
#include "teaching/keys.h"

#include "app/gl.h"
#include "input/input.h"
#include "teaching/commands.h"
#include "teaching/explore.h"
#include "teaching/full_screen.h"
#include "teaching/shader_cubes.h"

// The teaching keys' rows hold KEY_ codes while GLUT passes its own codes to the special-key
// callback, so the build stops if any pair differs.
static_assert(GLUT_KEY_F1 == KEY_F1 && GLUT_KEY_F2 == KEY_F2 && GLUT_KEY_F3 == KEY_F3 &&
                  GLUT_KEY_F4 == KEY_F4 && GLUT_KEY_F11 == KEY_F11 && GLUT_KEY_HOME == KEY_HOME,
              "the teaching keys' rows give GLUT's codes");

void lesson_keyboard(unsigned char key, int x, int y)
{
    end_drag();
    keyboard(key, x, y);
}

void lesson_special_key(int key, int /*x*/, int /*y*/)
{
    end_drag();
    // Full screen, the shaders and a redraw follow only when run_special_key returns true.
    if (run_special_key(key)) {
        follow_full_screen();
        follow_shaders();
        glutPostRedisplay();
    }
}
