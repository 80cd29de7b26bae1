// GLUT's mouse callbacks for the window with the teaching parts.
#ifndef ORVENA_TEACHING_MOUSE_MOUSE_H
#define ORVENA_TEACHING_MOUSE_MOUSE_H

// The left button drags a number of the call panel (w it flips), moves the light's call, or
// turns the world view; the wheel zooms the world view. The right button is the menu's, which
// GLUT keeps to itself.
void mouse_button(int button, int state, int x, int y);

// With a button down, also past the window's edges: the drag follows the pointer.
void pointer_dragged(int x, int y);

// No button is down, so a drag whose release went elsewhere is over.
void pointer_moved(int x, int y);

void mouse_entry(int state);

// The menu takes the pointer, and the release of a button held meanwhile never comes.
void menu_status(int status, int x, int y);

#endif
