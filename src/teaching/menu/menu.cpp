// The right button's menu, made from the list of commands: each entry runs its command through
// the key's own callback, console line and all.
#include <string>

#include "app/extras.h"
#include "app/gl.h"
#include "teaching/common/commands.h"
#include "teaching/menu/keys.h"
#include "teaching/menu/menu.h"

namespace {

int top_menu = 0;

// An entry's value is its command's place in the list.
void run_entry(int value)
{
    const command& row = *all_commands().at(static_cast<std::size_t>(value));
    if (row.special != 0) {
        lesson_special_key(row.special, 0, 0);
    } else {
        lesson_keyboard(static_cast<unsigned char>(row.keys[0]), 0, 0);
    }
}

}  // namespace

// One menu, with every command in the list's order, each named with its first key: "Next light
// placement (L)". GLUT copies the labels. No submenus: GLUT makes each menu a window and a GL
// context of its own, which software renderers are slow to make (Mesa's softpipe takes half a
// second for each).
void make_menu()
{
    top_menu = glutCreateMenu(run_entry);
    const std::vector<const command*> rows = all_commands();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string keys = key_names(*rows[i]);
        const std::string label =
            std::string(rows[i]->label) + " (" + keys.substr(0, keys.find(',')) + ")";
        glutAddMenuEntry(label.c_str(), static_cast<int>(i));
    }
}

void attach_menu()
{
    glutSetMenu(top_menu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
