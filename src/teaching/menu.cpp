// The right button's menu, made from the key list: each entry runs its command through the
// key's own callback, console line and all.
#include <map>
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

// GLUT copies the labels. The submenus are made first, since a menu is filled while it is the
// current one; they keep the list's order, and so does the top menu, where a submenu stands
// in the place of its first command.
void make_menu()
{
    const std::vector<command_row> rows = command_rows();
    std::map<std::string, int> submenus;
    for (const command_row& row : rows) {
        if (row.submenu != nullptr && submenus.count(row.submenu) == 0) {
            submenus[row.submenu] = glutCreateMenu(run_command);
            for (const command_row& entry : rows) {
                if (entry.submenu != nullptr && std::string(entry.submenu) == row.submenu) {
                    glutAddMenuEntry(entry_label(entry).c_str(), entry.key);
                }
            }
        }
    }
    top_menu = glutCreateMenu(run_command);
    std::map<std::string, bool> added;
    for (const command_row& row : rows) {
        if (row.submenu == nullptr) {
            glutAddMenuEntry(entry_label(row).c_str(), row.key);
        } else if (!added[row.submenu]) {
            glutAddSubMenu(row.submenu, submenus[row.submenu]);
            added[row.submenu] = true;
        }
    }
}

void attach_menu()
{
    glutSetMenu(top_menu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
