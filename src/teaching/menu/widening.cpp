// The window widened for the world view, and given back.
#include "teaching/menu/widening.h"

#include <algorithm>

#include "app/desktop.h"
#include "app/gl.h"

namespace {

// Whether the world view was shown when F3 was last followed: the other function keys leave the
// window as it is.
bool shown_before = false;

}  // namespace

void follow_world_view(teaching_state& state)
{
    window_widening& widened = state.widened;
    const bool shown = state.shown[PANEL_WORLD];
    if (shown == shown_before) {
        return;
    }
    shown_before = shown;
    if (shown && !state.full_screen_wanted && !window_maximised()) {
        const bool on_its_way = state.asked.width > 0;
        const int width = on_its_way ? state.asked.width : glutGet(GLUT_WINDOW_WIDTH);
        const int height = on_its_way ? state.asked.height : glutGet(GLUT_WINDOW_HEIGHT);
        // The window manager's frame round the window: its sides, and its title bar above.
        const int side = glutGet(GLUT_WINDOW_BORDER_WIDTH);
        const int top = glutGet(GLUT_WINDOW_HEADER_HEIGHT);
        const int screen = glutGet(GLUT_SCREEN_WIDTH);
        const int wanted = std::min(2 * width, screen - 2 * side);
        if (wanted <= width) {
            return;
        }
        // GLUT places a window by its frame's corner, and tells where its inside is.
        const int x = glutGet(GLUT_WINDOW_X) - side;
        const int y = glutGet(GLUT_WINDOW_Y) - top;
        widened = {width, wanted, height, x + wanted + 2 * side > screen, x, y};
        if (widened.moved) {
            glutPositionWindow(screen - wanted - 2 * side, y);
        }
        glutReshapeWindow(wanted, height);
        state.asked = {wanted, height};
    } else if (!shown && widened.eye_width > 0) {
        glutReshapeWindow(widened.eye_width, widened.height);
        state.asked = {widened.eye_width, widened.height};
        if (widened.moved) {
            glutPositionWindow(widened.x, widened.y);
        }
        widened = {};
    }
}
