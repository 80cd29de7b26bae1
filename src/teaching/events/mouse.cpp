// The mouse's events, judged against the frame on screen.
#include "teaching/events/mouse.h"

#include "app/orvena.h"
#include "teaching/events/drag.h"
#include "teaching/window/target.h"

namespace {

// A new frame when something changed, or the pointer is over something else than the frame on
// screen shows; passing within a number, the marked line, a place or nothing draws nothing.
bool redraw_if(bool changed, const teaching_state& state, const drawn_frame& frame)
{
    return changed || focus_at(frame.layout, state) != frame.layout.focus;
}

// A left press acts on what it is over in the frame on screen: a number starts a drag (w
// flips), the marked line is taken, the world view starts turning.
bool press_left(teaching_state& state, const drawn_frame& frame, int x, int y)
{
    const pointer_focus focus = focus_at(frame.layout, state);
    switch (focus.target) {
    case pointer_target::number:
        return press_number(state, frame, focus.number, x, y);
    case pointer_target::light_call:
        press_light_call(state, grab_call(frame.layout, x, y), x, y);
        return true;
    case pointer_target::world_view:
        press_world_view(state, x, y);
        return false;
    case pointer_target::none:
    case pointer_target::eye_view:
    case pointer_target::call_panel:
    case pointer_target::key_panel:
        break;
    }
    return false;
}

}  // namespace

bool mouse_button_event(teaching_state& state, const drawn_frame& frame, int button, bool down,
                        int x, int y)
{
    state.pointer = {true, x, y};
    if (button == LEFT_BUTTON && !down && state.drag.call) {
        let_go_of_light_call(state, frame, x, y);
        // The call goes back into the listing, wherever it went.
        return true;
    }
    bool changed = false;
    if (button == LEFT_BUTTON) {
        end_drag(state.drag);
        changed = down && press_left(state, frame, x, y);
    } else if ((button == WHEEL_UP || button == WHEEL_DOWN) && down && !state.drag.world &&
               focus_at(frame.layout, state).target == pointer_target::world_view) {
        const pixel_rect& view = frame.layout.world.view;
        changed = zoom_world_view(state, button == WHEEL_UP ? 1 : -1,
                                  window_aspect(view.width, view.height));
    }
    return redraw_if(changed, state, frame);
}

bool pointer_dragged_event(teaching_state& state, const drawn_frame& frame, int x, int y)
{
    state.pointer = {true, x, y};
    return redraw_if(drag_to(state, x, y) || state.drag.call, state, frame);
}

bool pointer_moved_event(teaching_state& state, const drawn_frame& frame, int x, int y)
{
    end_drag(state.drag);
    state.pointer = {true, x, y};
    return redraw_if(false, state, frame);
}

bool pointer_entry_event(teaching_state& state, const drawn_frame& frame, bool inside)
{
    state.pointer.inside = inside;
    return redraw_if(false, state, frame);
}

bool menu_status_event(teaching_state& state, const drawn_frame& frame, bool open)
{
    state.menu_open = open;
    if (open) {
        end_drag(state.drag);
    }
    return redraw_if(false, state, frame);
}
