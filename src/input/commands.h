// What keys and timer ticks do to the scene state, without GL or GLUT, so it tests anywhere.
#ifndef ORVENA_INPUT_COMMANDS_H
#define ORVENA_INPUT_COMMANDS_H

#include <cstddef>
#include <string>
#include <vector>

constexpr unsigned char KEY_ESCAPE = 27;

// Applies the key's command. Returns false for Escape, which changes nothing and ends the
// program; every other key, mapped or not, returns true.
bool apply_key(unsigned char key);

// The command table, a row each, for the lists of keys and the menu.
struct key_help_row {
    std::string keys;   // "X", "S, s", "space"
    unsigned char key;  // the first of them
    const char* label;  // "Next light placement"
    const char* help;   // "next light placement: fixed, moving, at the viewpoint"
};
std::vector<key_help_row> key_help_rows();

// One timer tick: the light's orbit in the moving mode, the cubes while animate is set.
void advance_animation();

// "Camera: x, y, z\n", the console line that follows every key but Escape. Writes at most
// size bytes, always NUL-terminated; CONSOLE_LINE_SIZE holds the line for any eye.
constexpr std::size_t CONSOLE_LINE_SIZE = 256;
void format_console_line(char* buf, std::size_t size);

#endif
