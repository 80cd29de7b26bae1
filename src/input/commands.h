// What keys and timer ticks do to the scene state, without GL or GLUT, so it tests anywhere.
#ifndef ORVENA_INPUT_COMMANDS_H
#define ORVENA_INPUT_COMMANDS_H

#include <cstddef>

constexpr unsigned char KEY_ESCAPE = 27;

// A row of a command table: the keyboard's, here, and the teaching keys' beside it. The lists of
// keys (--help, the key panel, the manual page) and the menu walk the rows as they stand.
struct command {
    const char* keys;  // the characters that run it, "Ss"; for a special key, its name, "F1"
    int special;       // GLUT's code of that special key; 0 for a character key
    // nullptr for Escape, which ends the program instead, and for the teaching keys' rows,
    // whose commands run on the teaching state
    void (*run)();
    // For the menu: "Eye home". Kept short: GLUT moves a menu wider than the room right of the
    // pointer to its left, off the screen's edge if need be, and one moved off the edge stays
    // on the screen after a choice, over the window.
    const char* label;
    // For the lists, a line or two: the second, after a newline, goes on under the first.
    const char* help;
};

struct command_table {
    const command* rows;
    std::size_t count;

    const command* begin() const { return rows; }
    const command* end() const { return rows + count; }
};

// The keyboard's commands, Escape last.
command_table key_commands();

// Applies the key's command. Returns false for Escape, which changes nothing and ends the
// program; every other key, mapped or not, returns true.
bool apply_key(unsigned char key);

// One timer tick: the light's orbit in the moving mode, the cubes while animate is set.
void advance_animation();

// "Camera: x, y, z\n", the console line that follows every key but Escape. Writes at most
// size bytes, always NUL-terminated; CONSOLE_LINE_SIZE holds the line for any eye.
constexpr std::size_t CONSOLE_LINE_SIZE = 256;
void format_console_line(char* buf, std::size_t size);

#endif
