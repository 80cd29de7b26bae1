// The window's layout in one pass, from the state, the window's size and the pointer. No GL.
#ifndef ORVENA_TEACHING_WINDOW_LAYOUT_H
#define ORVENA_TEACHING_WINDOW_LAYOUT_H

#include <string>

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/state.h"
#include "teaching/window/window_layout.h"

// The layout of a window of width x height: the eye's view and the world view first, the eye's
// on the left and as high as the window lets it be, the other side for the world view and the
// call panel; the call panel just above the status lines, or with the world view shown, in a
// room of its own below that view; the key panel in the middle of the window, over the others;
// then what the pointer is over, and the call panel's help line, which says what the pointer
// can do there.
// A pure function of the frame's snapshot, the state and the size.
window_layout lay_out_window(const frame_snapshot& frame, const teaching_state& state, int width,
                             int height, text_measure measure);

// The call panel's help line for the layout: what the pointer can do where it is, or while it
// moves the light's call, what letting go does; the same whether the panel is shown or hidden.
std::string call_help_line(const frame_snapshot& frame, const window_layout& layout,
                           const teaching_state& state);

#endif
