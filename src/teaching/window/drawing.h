// Drawing the window from its layout.
#ifndef ORVENA_TEACHING_WINDOW_DRAWING_H
#define ORVENA_TEACHING_WINDOW_DRAWING_H

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/state.h"
#include "teaching/window/drawn_frame.h"

// Lays out a window of this size from the snapshot and the state and draws it into the back
// buffer, without the swap: what the display callback does, and what a test reads back. The
// scene's own frame reads the scene state, of which the snapshot is to be taken just before.
// Each part puts back every GL state it changes.
drawn_frame draw_lesson(const frame_snapshot& snapshot, const teaching_state& state, int width,
                        int height);

#endif
