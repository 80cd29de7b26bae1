// Every command the program answers, a row each: the keyboard's table and the teaching keys'.
// --help, the key panel, the menu and the manual page all walk these rows, so none of them can
// leave a command out or tell it differently.
#ifndef ORVENA_TEACHING_COMMON_COMMANDS_H
#define ORVENA_TEACHING_COMMON_COMMANDS_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "input/commands.h"
#include "teaching/common/state.h"

// GLUT's codes of the teaching keys, as its special-key callback has them (keys.cpp checks them
// against GLUT's own).
constexpr int KEY_F1 = 1;
constexpr int KEY_F2 = 2;
constexpr int KEY_F3 = 3;
constexpr int KEY_F4 = 4;
constexpr int KEY_F5 = 5;
constexpr int KEY_F11 = 11;
constexpr int KEY_HOME = 106;

// Every command in the lists' order: the keyboard's, with the teaching keys' before Escape.
std::vector<const command*> all_commands();

// The keys of a row as the lists name them: "S, s", "space", "Escape", "F1".
std::string key_names(const command& row);

// What a teaching key asks of the desktop besides a frame, a bit each.
enum follow_bit : unsigned {
    FOLLOW_NOTHING = 0,
    FOLLOW_WORLD_VIEW = 1U << 0,   // F3: the window widened or given back
    FOLLOW_FULL_SCREEN = 1U << 1,  // F11
    FOLLOW_SHADERS = 1U << 2,      // F4: the shader program built, the first time
    FOLLOW_MENU = 1U << 3,         // the menu's entries say again what is on
    FOLLOW_COPY = 1U << 4,         // Ctrl+C: the frame's listing on the clipboard
    FOLLOW_COPY_LESSON = 1U << 5,  // Ctrl+L: the command line that opens the frame
};

// A teaching key's command on the teaching state: what it did, and what the desktop is to
// follow; nothing at all for every other key.
struct key_reaction {
    bool ran;
    unsigned follows;
};

// GLUT's code of a special key, or a character that GLUT's keyboard callback has.
key_reaction run_special_key(teaching_state& state, int code);
key_reaction run_teaching_key(teaching_state& state, unsigned char key);

// Ctrl+C, Ctrl+L and Ctrl+R, as GLUT's keyboard callback has them: the characters 3, 12 and 18.
constexpr char CTRL_C = 3;
constexpr char CTRL_L = 12;
constexpr char CTRL_R = 18;

// "on" or "off" for a command that turns something on and off, in the state; empty for every
// other.
std::string state_of(const command& row, const teaching_state& state);

// The menu's entry for a row: "Eye home (R)", and for what turns on and off,
// "Shaders (F4): on".
std::string menu_label(const command& row, const teaching_state& state);

// What the mouse does, after the keys in the lists: the buttons, and what they do.
struct mouse_row {
    const char* buttons;
    const char* help;
};
constexpr std::size_t MOUSE_ROW_COUNT = 5;
extern const mouse_row mouse_rows[MOUSE_ROW_COUNT];

// The lines of --help (write_key_help, declared for the entry in app/extras.h) as the manual
// page's tagged paragraphs, keys in bold.
void write_key_list_man(std::FILE* out);

#endif
