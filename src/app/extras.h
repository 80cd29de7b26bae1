// What the program adds to the lesson's own scene, keys and timer: the teaching panels, the world
// view, the mouse, the menu and full screen. They live above app/, render/ and input/ (in
// teaching/) and build on them; the entry starts them through these declarations, and only the
// program links them in.
#ifndef ORVENA_APP_EXTRAS_H
#define ORVENA_APP_EXTRAS_H

#include <cstdio>

// Every command and its key, a line each, for --help.
void write_key_help(std::FILE* out);

// The right button's menu: every command of the key list. Made before the
// window: GLUT on Windows makes each menu's window the active one as it makes it, which takes
// the keyboard from any window made before.
void make_menu();

// Takes over the display, reshape and keyboard callbacks that the entry registered, adds the
// teaching keys, the mouse and the menu. Needs the window.
void start_teaching();

#endif
