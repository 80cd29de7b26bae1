// F11: the window fills the screen for the lecture room, and gives back its size and place.
#ifndef ORVENA_TEACHING_FULL_SCREEN_H
#define ORVENA_TEACHING_FULL_SCREEN_H

// Notes, as the window opens, whether a window manager fills the screen for GLUT.
void look_for_window_manager();

// On the current window; takes effect when GLUT next handles its events.
void toggle_full_screen();

#endif
