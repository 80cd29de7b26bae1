// Every command the program answers, a row each: the keyboard's table, the panels' function
// keys, full screen and Escape. --help, the key panel, the menu and the manual page all walk
// these rows, so none of them can leave a command out or tell it differently.
#ifndef ORVENA_TEACHING_KEY_LIST_H
#define ORVENA_TEACHING_KEY_LIST_H

#include <cstdio>
#include <string>
#include <vector>

// How a command is run, as its key would run it: a character for GLUT's keyboard callback, or
// SPECIAL_KEY plus a code for the special-key callback.
constexpr int SPECIAL_KEY = 256;

struct command_row {
    std::string keys;   // "X", "S, s", "space", "F1", "Escape"
    int key;            // a character, or SPECIAL_KEY + GLUT_KEY_F1 ...
    const char* label;  // for the menu, which adds the key: "Next light placement (L)"
    const char* help;   // for the lists of keys
};
std::vector<command_row> command_rows();

// What the mouse does, for the same lists: the buttons, and what they do.
struct mouse_row {
    const char* buttons;
    const char* help;
};
extern const mouse_row mouse_rows[3];

// The rows as the manual page's list: a tagged paragraph each, keys in bold; the mouse's rows
// follow the keys'.
void write_key_list_man(std::FILE* out);

#endif
