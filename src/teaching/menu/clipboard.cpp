// The text that Ctrl+C copies: the call panel's listing of the frame on screen, its help line
// among it.
#include "teaching/menu/clipboard.h"

#include "app/gl.h"
#include "teaching/panels/listing.h"
#include "teaching/window/drawing.h"
#include "teaching/window/layout.h"

namespace {

// How often a copy asked for before the first frame looks for it.
constexpr unsigned FIRST_FRAME_WAIT_MS = 20;

void copy_when_drawn(int /*value*/) { follow_copy(teaching); }

}  // namespace

void follow_copy(teaching_state& state)
{
    if (!state.copy_asked) {
        return;
    }
    const drawn_frame& frame = frame_on_screen();
    if (frame.layout.width == 0) {
        glutTimerFunc(FIRST_FRAME_WAIT_MS, copy_when_drawn, 0);
        return;
    }
    state.copy_asked = false;
    put_on_clipboard(listing_text(shaders_drawing(state) ? state.shader_pair : "", frame.kept,
                                  frame.held, call_help_line(frame.layout, state)));
}
