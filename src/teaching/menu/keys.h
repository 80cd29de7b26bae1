// The keys as GLUT calls them, for the keyboard and the menu alike: every key ends a drag first.
#ifndef ORVENA_TEACHING_MENU_KEYS_H
#define ORVENA_TEACHING_MENU_KEYS_H

// GLUT keyboard callback: the key's command as the keyboard has it, console line and all.
void lesson_keyboard(unsigned char key, int x, int y);

// GLUT special-key callback: F1 to F3 show and hide the panels and the world view, Home puts the
// world view back, F11 fills the screen. They change no scene setting and print nothing; every
// other special key does nothing at all.
void lesson_special_key(int key, int x, int y);

#endif
