// Drawing the window from its layout, and the display and reshape callbacks that keep the frame
// on screen for the mouse to ask.
#ifndef ORVENA_TEACHING_WINDOW_DRAWING_H
#define ORVENA_TEACHING_WINDOW_DRAWING_H

#include "teaching/common/state.h"
#include "teaching/window/window_layout.h"

// A frame as drawn: its layout, and what OpenGL kept of the light's position as the eye's view
// handed it over, with what was handed to the shader program where F4 drew with it.
struct drawn_frame {
    window_layout layout;
    float kept[4];
    float held[4];
};

// Lays out a window of this size from the state and draws it into the back buffer, without the
// swap: what the display callback does, and what a test reads back. Each part puts back every
// GL state it changes.
drawn_frame draw_lesson(const teaching_state& state, int width, int height);

// The frame on the screen now, the last that the display callback drew: the mouse's events are
// judged against it until the next one is drawn. Before the first, an empty window.
const drawn_frame& frame_on_screen();

// GLUT's display and reshape callbacks for the window with the teaching parts; the reshape
// notes a size that F3 did not ask for.
void display_lesson();
void lesson_reshape(int width, int height);

#endif
