// Drawing the window from its layout: the eye's view, the world view beside it and the text
// panels over them.
#ifndef ORVENA_TEACHING_DRAWING_H
#define ORVENA_TEACHING_DRAWING_H

#include "teaching/layout.h"

// The whole window as the layout has it, into the back buffer, without the swap; each part
// puts back every GL state it changes.
void draw_window(const window_layout& layout);

// Lays out a window of this size from the state and draws it: what the display callback does
// before the swap, and what a test reads back.
void draw_lesson(int width, int height);

// The world view in its rectangle of the window.
void draw_world_view(const window_layout& layout);

// The call and key panels, where shown, and the notice of F4; kept is what OpenGL kept of the
// light in this frame, held what the shader program held.
void draw_text_panels(const window_layout& layout, const float kept[4], const float held[4]);

#endif
