// The teaching keys and the menu, as GLUT calls them: the menu runs each command the way its
// key runs it.
#ifndef ORVENA_TEACHING_LESSON_H
#define ORVENA_TEACHING_LESSON_H

// GLUT keyboard callback: ends a drag, then the key's command as the keyboard has it.
void lesson_keyboard(unsigned char key, int x, int y);

// GLUT special-key callback: F1 to F3 show and hide the panels, F11 fills the screen. They
// change no scene setting and print nothing; every other special key does nothing at all.
void lesson_special_key(int key, int x, int y);

// Attaches the menu that make_menu made to the current window's right button.
void attach_menu();

#endif
