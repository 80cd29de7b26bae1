// What the program adds to the lesson's own scene, keys and timer: the lesson's options, the
// teaching panels, the world view, the mouse, the menu and full screen. They live above app/,
// render/ and input/ (in teaching/) and build on them; the entry starts them through these
// declarations, and only the program links them in.
#ifndef ORVENA_APP_EXTRAS_H
#define ORVENA_APP_EXTRAS_H

#include <cstdio>

// Every command and its key, a line each, for --help; and the lesson's options.
void write_key_help(std::FILE* out);
void write_option_help(std::FILE* out);

// Takes the lesson's options (--eye=X,Y,Z, --calls, ...) out of argv before GLUT reads it, and
// keeps the lesson they ask for. False, after a line on standard error that names the first bad
// option and the form it takes, where one is bad.
bool take_lesson(int& argc, char** argv);

// The window's size as the lesson asks for it: before glutInit, so that GLUT's -geometry, which
// glutInit reads, can change it; and after glutInit, before the window is made, widened at once
// where the lesson shows the world view beside the eye's, as F3 would widen it.
void ask_lesson_window();
void widen_lesson_window();

// The right button's menu: every command of the key list. Made before the window: GLUT on
// Windows makes each menu's window the active one as it makes it, which takes the keyboard from
// any window made before.
void make_menu();

// Takes over the display, reshape and keyboard callbacks that the entry registered, adds the
// teaching keys, the mouse and the menu, and puts the lesson into the scene state. Needs the
// window, and init's start values.
void start_teaching();

#endif
