// What the teaching layer adds to the scene state, in one struct: what the function keys show,
// where the pointer is and what it drags, and how the world view is turned. Input changes it;
// the layout and the drawing read it. No GL.
#ifndef ORVENA_TEACHING_COMMON_STATE_H
#define ORVENA_TEACHING_COMMON_STATE_H

#include <string>

#include "teaching/common/number_id.h"

enum panel_id {
    PANEL_KEYS,   // F1: every key and what it does
    PANEL_CALLS,  // F2: the calls that placed the camera and the light in this frame
    PANEL_WORLD,  // F3: the world view beside the eye's
    PANEL_COUNT
};

// How the world view is turned and zoomed, in whole steps, so that a drag or a notch taken back
// gives back the very same view: turn and tilt in pixels of the pointer's way, and zoom in
// notches of the wheel.
struct world_view_state {
    int turn;  // about the vertical axis, from +Z towards +X, 0 to TURN_STEPS - 1
    int tilt;  // above the horizon, within -TILT_MOST to TILT_MOST
    int zoom;  // notches in; out where negative
};

// From above the scene and to the right of the eye's home, on the eye's side of it, so that what
// stands right of the Y axis in the eye's view stands right of it here too, and the eye's field of
// view is seen at a slant: 50 degrees round from +Z towards +X, 25 up.
constexpr world_view_state WORLD_VIEW_START = {100, 50, 0};

// Window pixels from the top left, as GLUT gives them.
struct pointer_place {
    bool inside;  // false once the pointer has left the window
    int x, y;
};

// What the left button holds. Every kind of drag follows the pointer's way from the press, so
// that coming back to where it began gives back exactly what was there.
struct mouse_drag {
    number_id number = NO_NUMBER;  // the number being dragged; NO_NUMBER when none is
    bool world = false;            // the world view being turned
    bool call = false;             // the light's call being moved to another place
    // Where the press was, in window pixels from the top left.
    int start_x = 0;
    int start_y = 0;
    float start_value = 0;
    // Taken at the press, so that a resize during the drag does not move the value.
    double pixels_per_step = 1;
    world_view_state start_view = WORLD_VIEW_START;
    // Where the pointer took the light's call: right of where its text starts and above its
    // band's foot, in pixels; and the place it was taken from.
    int grab_x = 0;
    int grab_y = 0;
    int from_place = 0;
};

// F3's widening of a window that is neither maximised nor full screen: the eye's view keeps
// the window's width from before, and the world view takes what was added.
struct window_widening {
    int eye_width = 0;  // the width before F3; 0 while the window is not widened
    int width = 0;      // the size asked for
    int height = 0;
    bool moved = false;  // moved left to stay on the screen, from x, y: the frame's corner
    int x = 0;
    int y = 0;
};

// A size asked of the window that its reshape has not brought yet: what the window will be,
// where a quick F3 after another asks the window server what it was.
struct asked_size {
    int width = 0;  // 0 when nothing is on its way
    int height = 0;
};

struct teaching_state {
    bool shown[PANEL_COUNT] = {};
    // F4: the lit cubes drawn by the shader program; and whether it is built, which the first F4
    // tries, from which pair of shaders ("GLSL 3.30 core", "GLSL 1.10"), and where it cannot
    // be, why, for a line in the window.
    bool shaders_wanted = false;
    bool shaders_built = false;
    std::string shader_pair;
    std::string shader_notice;
    // F11: the window to fill the screen.
    bool full_screen_wanted = false;
    window_widening widened;
    asked_size asked;
    // Ctrl+C: the listing of the frame on screen asked for on the clipboard, not yet put there.
    bool copy_asked = false;
    pointer_place pointer = {false, 0, 0};
    mouse_drag drag;
    world_view_state world_view = WORLD_VIEW_START;
};

// The program's one teaching state, which the keys, the menu and the mouse change.
extern teaching_state teaching;

// The window took this size: what was asked of it has come, or is on its way; once it has
// come, a size that is not the one F3 asked for, while the window is not filling the screen, is
// the user's (or the window manager's), and the widening is over; the world view stays.
void note_window_size(teaching_state& state, int width, int height);

// Whether the cubes are drawn by the shaders now: wanted, and built.
inline bool shaders_drawing(const teaching_state& state)
{
    return state.shaders_wanted && state.shaders_built;
}

#endif
