// The right button's menu, made from the list of commands: each entry runs its command through
// the key's own callback, console line and all.
#include <string>

#include "app/extras.h"
#include "app/gl.h"
#include "teaching/common/commands.h"
#include "teaching/common/state.h"
#include "teaching/menu/keys.h"
#include "teaching/menu/menu.h"

namespace {

int top_menu = 0;

// "Next light placement (L)", and for what turns on and off, "Shaders (F4): on".
std::string label_of(const command& row, const teaching_state& state)
{
    const std::string keys = key_names(row);
    const std::string now = state_of(row, state);
    return std::string(row.label) + " (" + keys.substr(0, keys.find(',')) + ")" +
           (now.empty() ? "" : ": " + now);
}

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
        glutAddMenuEntry(label_of(*rows[i], teaching).c_str(), static_cast<int>(i));
    }
}

void follow_menu_labels(const teaching_state& state)
{
    const int was = glutGetMenu();
    glutSetMenu(top_menu);
    const std::vector<const command*> rows = all_commands();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!state_of(*rows[i], state).empty()) {
            glutChangeToMenuEntry(static_cast<int>(i) + 1, label_of(*rows[i], state).c_str(),
                                  static_cast<int>(i));
        }
    }
    glutSetMenu(was);
}

void attach_menu()
{
    glutSetMenu(top_menu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
