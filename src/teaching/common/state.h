// What the teaching layer adds to the scene state, in one struct: what the function keys show,
// the window as the program has asked for it, where the pointer is and what it drags, and how
// the world view is turned. The events change it; the layout and the drawing read it. No GL.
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

// Ends the drag, if one is under way; the value and the view stay.
void end_drag(mouse_drag& drag);

// A window's place and size as GLUT sets them: the corner of its frame, where a window manager
// frames it, and the size of what it draws in.
struct window_box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window as the program has asked for it. A plain window is one that neither fills the
// screen nor is maximised: it has the place and size plain gives, which F3 widens to hold the
// world view beside the eye's view (which keeps unwidened's width) and gives back.
struct window_state {
    int width = 0;  // as the last reshape gave it: what the frames are drawn for
    int height = 0;
    bool full_screen_wanted = false;  // F11
    bool filled_by_window_manager = false;
    // Whether the window filled the screen or was maximised at the last reshape; and whether it
    // is coming back out of that, which the window manager does in steps of its own, ending with
    // the size it kept: the plain window is asked for, where that is not it, once they end.
    bool was_filled = false;
    bool coming_back = false;
    int reshapes = 0;  // a count, by which the last of a run of them is told
    window_box plain;
    bool widened = false;
    window_box unwidened;
    // Both sides of the window manager's frame, as last seen round the plain window: a full
    // screen or a maximised window has none.
    int frame_sides = 0;
    // A size asked of the window that its reshape has not brought yet, 0 wide when none is on
    // its way: sizes on the way to it are not the user's.
    int asked_width = 0;
    int asked_height = 0;
};

// Ctrl+C and Ctrl+L put the frame on screen on the clipboard: its listing, or the command line
// that opens it.
enum class copy_kind { none, listing, lesson };

struct teaching_state {
    bool shown[PANEL_COUNT] = {};
    // F4: the lit cubes drawn by the shader program; and whether it is built, which the first F4
    // tries, from which pair of shaders ("GLSL 3.30 core", "GLSL 1.10"), and where it cannot
    // be, why, for a line in the window. Tried once: built, or a notice.
    bool shaders_wanted = false;
    bool shaders_built = false;
    std::string shader_pair;
    std::string shader_notice;
    window_state window;
    // A copy asked for before the first frame, which is made once one is on screen.
    copy_kind copy_asked = copy_kind::none;
    bool menu_open = false;  // the right button's menu, which takes the keys meanwhile
    pointer_place pointer = {false, 0, 0};
    mouse_drag drag;
    world_view_state world_view = WORLD_VIEW_START;
};

// The program's one teaching state, which the events change.
extern teaching_state teaching;

// Whether the cubes are drawn by the shaders now: wanted, and built.
inline bool shaders_drawing(const teaching_state& state)
{
    return state.shaders_wanted && state.shaders_built;
}

// Whether F4 has been tried: the program built, or a notice of why it cannot be.
inline bool shaders_tried(const teaching_state& state)
{
    return state.shaders_built || !state.shader_notice.empty();
}

// The pair that draws the cubes, "" for the fixed pipeline.
inline std::string drawing_pair(const teaching_state& state)
{
    return shaders_drawing(state) ? state.shader_pair : std::string();
}

#endif
