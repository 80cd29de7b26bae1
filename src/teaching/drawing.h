// Drawing the teaching panels over the finished frame.
#ifndef ORVENA_TEACHING_DRAWING_H
#define ORVENA_TEACHING_DRAWING_H

#include "teaching/light_calls.h"

// The panels that are shown; each puts back every GL state it changes.
void draw_panels();

// The view from outside, in its square of the window.
void draw_outside_view();

// Runs draw with pixel coordinates over a viewport of width x height, origin at its lower
// left. Needs the modelview matrix mode and leaves it so; both matrices are put back.
void in_pixels(int width, int height, void (*draw)(int width, int height));

// The number of the call panel that the pointer is over in a window of this size, or the one
// being dragged; NO_NUMBER while the panel is hidden.
number_id number_under_pointer(int width, int height);

#endif
