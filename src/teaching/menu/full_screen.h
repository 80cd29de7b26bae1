// F11: the window fills the screen for the lecture room, and gives back its size and place.
#ifndef ORVENA_TEACHING_MENU_FULL_SCREEN_H
#define ORVENA_TEACHING_MENU_FULL_SCREEN_H

// Makes the current window fill the screen, or give it back, as wanted says, if it does not
// already. Takes effect when GLUT next handles its events.
void follow_full_screen(bool wanted);

#endif
