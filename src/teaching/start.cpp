// The teaching parts take over the window's callbacks: the display with the panels and the
// world view, the keys with the function keys, the mouse and the menu.
#include "app/extras.h"
#include "app/gl.h"
#include "teaching/menu/keys.h"
#include "teaching/menu/menu.h"
#include "teaching/mouse/mouse.h"
#include "teaching/window/drawing.h"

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
