// What the program adds to the lesson's own scene, keys and timer: the teaching panels, the
// mouse, the menu and full screen. They live above app/, render/ and input/ (in teaching/) and
// build on them; the entry starts them through these two declarations, and only the program
// links them in.
#ifndef ORVENA_APP_EXTRAS_H
#define ORVENA_APP_EXTRAS_H

#include <cstdio>

// Every command and its key, a line each, for --help.
void write_key_help(std::FILE* out);

// Takes over the display and keyboard callbacks that the entry registered, adds the function
// keys, the mouse and the menu. Needs the window.
void start_teaching();

#endif
