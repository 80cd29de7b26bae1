// The window's place and size, asked of GLUT as the window's state has them worked out.
#include "teaching/desktop/window_place.h"

#include "app/desktop.h"
#include "app/gl.h"
#include "teaching/common/window_sizes.h"

namespace {

// The frame's sides, and its title bar above: GLUT places a window by its frame's corner, and
// tells where its inside is.
int frame_side() { return glutGet(GLUT_WINDOW_BORDER_WIDTH); }

// The window as it is, or as it has been asked to be where that has not come yet: GLUT asks the
// window server, which has not heard of a size the program asked for in this turn of the loop.
window_box window_now(const window_state& window)
{
    if (window.asked_width > 0) {
        return window.plain;
    }
    return {glutGet(GLUT_WINDOW_X) - frame_side(),
            glutGet(GLUT_WINDOW_Y) - glutGet(GLUT_WINDOW_HEADER_HEIGHT), glutGet(GLUT_WINDOW_WIDTH),
            glutGet(GLUT_WINDOW_HEIGHT)};
}

void ask_for(window_state& window, const window_box& box)
{
    glutPositionWindow(box.x, box.y);
    glutReshapeWindow(box.width, box.height);
    window.asked_width = box.width;
    window.asked_height = box.height;
}

// Not while the window manager is still bringing the window back to the size it kept.
bool plain_now(const window_state& window)
{
    return !window.full_screen_wanted && !window_maximised() && !window.coming_back;
}

}  // namespace

void follow_world_view(teaching_state& state)
{
    window_state& window = state.window;
    const bool plain = plain_now(window);
    if (plain) {
        window.frame_sides = 2 * frame_side();
    }
    if (world_view_shown(window, state.shown[PANEL_WORLD], plain,
                         plain ? window_now(window) : window.plain, glutGet(GLUT_SCREEN_WIDTH),
                         window.frame_sides)) {
        ask_for(window, window.plain);
    }
}

void follow_full_screen(window_state& window)
{
    if (window.full_screen_wanted) {
        const bool plain = !window_maximised();
        full_screen_asked(window, plain, plain ? window_now(window) : window.plain);
        window.filled_by_window_manager = window_manager_fills_screen();
        if (window.filled_by_window_manager) {
            ask_to_fill_screen(true);
        } else {
            ask_for(window, {0, 0, glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)});
        }
    } else if (window.filled_by_window_manager && window_manager_fills_screen()) {
        // The window manager gives back the size it kept; the reshape asks for plain's where
        // that is not it.
        ask_to_fill_screen(false);
    } else {
        ask_for(window, window.plain);
    }
}

bool follow_window_size(window_state& window, int width, int height)
{
    const bool filled = window.full_screen_wanted || window_maximised();
    if (!filled) {
        window.frame_sides = 2 * frame_side();
    }
    return window_reshaped(window, width, height, filled, window_now(window));
}

void follow_settled_size(window_state& window)
{
    if (window_settled(window)) {
        ask_for(window, window.plain);
    }
}
