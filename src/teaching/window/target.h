// What the pointer is over in a window as it was laid out, and where the light's call goes when
// it is let go. No GL.
#ifndef ORVENA_TEACHING_WINDOW_TARGET_H
#define ORVENA_TEACHING_WINDOW_TARGET_H

#include <string>
#include <vector>

#include "teaching/common/state.h"
#include "teaching/window/window_layout.h"

// A press let go within this many pixels of where it began, either way, is a click, not a move.
constexpr int CLICK_SLOP = 3;

// What the pointer is over: the key panel, drawn over everything, then the call panel with its
// numbers and its marked line, then the views; or what it drags, wherever it is.
pointer_focus focus_at(const window_layout& layout, const teaching_state& state);

// Where a release of the light's call at the pointer puts it: nowhere (NO_PLACE) outside the
// panel; back where it was taken from after a click; otherwise the place whose row's middle
// lies nearest to the moved call's middle, the place it came from where two are as near.
int drop_at(const call_panel_layout& calls, const mouse_drag& drag, const pointer_place& pointer,
            int window_height);
int drop_place(const window_layout& layout, const mouse_drag& drag, const pointer_place& pointer);

// Where the pointer takes the marked line at (x, y) of the window, GLUT's way up: right of where
// its text starts and above its band's foot, in pixels; and the place it stands at.
struct call_grab {
    int x;
    int y;
    int place;
};
call_grab grab_call(const window_layout& layout, int x, int y);

// The rows of a place of the light's call, as one band: the call's, and the spot's under it.
pixel_rect place_band(const call_panel_layout& calls, int place);

// The call's lines as they follow the pointer, held where the pointer took them: up and down
// within the window, across within the panel, on bands that leave the panel's left margin free.
std::vector<placed_line> moved_call(const call_panel_layout& calls, const mouse_drag& drag,
                                    const pointer_place& pointer, int height,
                                    const std::vector<std::string>& texts, text_measure measure);

#endif
