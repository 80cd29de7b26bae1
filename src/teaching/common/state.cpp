// The program's teaching state, as it starts: no panel shown, the fixed pipeline, no drag.
#include "teaching/common/state.h"

teaching_state teaching;

// Sizes on the way to the one asked for end nothing; full screen from a widened window comes back
// to the widened size.
void note_window_size(teaching_state& state, int width, int height)
{
    if (state.asked.width > 0) {
        if (state.asked.width == width && state.asked.height == height) {
            state.asked = {};
        }
        return;
    }
    const window_widening& widened = state.widened;
    if (!state.full_screen_wanted && widened.eye_width > 0 &&
        (width != widened.width || height != widened.height)) {
        state.widened = {};
    }
}
