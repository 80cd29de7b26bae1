// Where the real program draws the call panel's numbers and its views, for pointing at them: the
// program's own layout, measured with GLUT's stroke font, from this process's copy of the scene
// state and of what is shown, which a test keeps in step with the program's.
#ifndef ORVENA_TESTS_E2E_PANEL_SPOTS_H
#define ORVENA_TESTS_E2E_PANEL_SPOTS_H

#include "teaching/window/layout.h"
#include "teaching/panels/listing.h"

// A pixel of the window, from its top left corner, as X and GLUT count.
struct window_spot {
    int x, y;
};

// The window as the program lays it out at this size, with the pointer outside it.
window_layout window_as_shown(int width, int height);

// The call panel as the program lays it out in a window of this size.
call_panel_layout call_panel(int width, int height);

// The middle of the number's box.
window_spot number_spot(number_id number, int width, int height);

// A pixel of the panel on no number: the middle of gluLookAt's target, "0, 0, 0".
window_spot spot_between_numbers(int width, int height);

// A pixel of the light's marked call away from its numbers: on its arrow.
window_spot light_call_spot(int width, int height);

// Where the pointer, having taken the light's call at light_call_spot, puts it on the place.
window_spot place_spot(int place, int width, int height);

// The rectangle from the top left corner.
struct window_area {
    int x0, y0, x1, y1;  // inclusive

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
window_area from_top(const pixel_rect& rect, int height);

// The middle of a rectangle of the layout.
window_spot middle_of(const pixel_rect& rect, int height);

#endif
