// Everything the window shows and where, in whole pixels from its lower left corner: the eye's
// view and the world view, the panels with their lines and numbers, and what the pointer is
// over. Drawing paints a frame from one of these, and the mouse asks the one that drew the frame
// on screen, so that what is seen and what is hit cannot disagree. No GL.
#ifndef ORVENA_TEACHING_WINDOW_WINDOW_LAYOUT_H
#define ORVENA_TEACHING_WINDOW_WINDOW_LAYOUT_H

#include "teaching/common/number_id.h"
#include "teaching/common/screen.h"
#include "teaching/panels/panel_layout.h"
#include "teaching/world/world_layout.h"

enum class pointer_target {
    none,
    eye_view,
    world_view,
    call_panel,
    number,
    light_call,  // the marked line, which a drag moves to another place
    key_panel
};

// What the pointer is over, or what it drags: everything of the pointer that the picture shows.
struct pointer_focus {
    pointer_target target;
    number_id number;  // the number under the pointer or being dragged, marked and explained
    int drop;          // while the light's call is moved, where a release puts it; or NO_PLACE

    bool operator==(const pointer_focus& other) const
    {
        return target == other.target && number == other.number && drop == other.drop;
    }
    bool operator!=(const pointer_focus& other) const { return !(*this == other); }
};

struct window_layout {
    int width;
    int height;
    pixel_rect eye;  // the eye's view: the whole window, or a half of it beside the world view
    world_view_layout world;
    call_panel_layout calls;
    key_panel_layout keys;
    // Why F4 draws no shaders, over the eye's view's top left corner, a line a band; none
    // otherwise.
    std::vector<placed_line> notice;
    pointer_focus focus;
};

#endif
