// The right button's menu, made from the key list: each entry runs its command through the
// key's own callback, console line and all.
#include <string>

#include "app/extras.h"
#include "app/gl.h"
#include "teaching/key_list.h"
#include "teaching/lesson.h"

namespace {

int top_menu = 0;

void run_command(int key)
{
    if (key >= SPECIAL_KEY) {
        lesson_special_key(key - SPECIAL_KEY, 0, 0);
    } else {
        lesson_keyboard(static_cast<unsigned char>(key), 0, 0);
    }
}

std::string entry_label(const command_row& row)
{
    const std::string::size_type comma = row.keys.find(',');
    return std::string(row.label) + " (" + row.keys.substr(0, comma) + ")";
}

}  // namespace

// One menu, with every command in the list's order. GLUT copies the labels. No submenus: GLUT
// makes each menu a window and a GL context of its own, which software renderers are slow to
// make (Mesa's softpipe takes half a second for each).
void make_menu()
{
    top_menu = glutCreateMenu(run_command);
    for (const command_row& row : command_rows()) {
        glutAddMenuEntry(entry_label(row).c_str(), row.key);
    }
}

void attach_menu()
{
    glutSetMenu(top_menu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
