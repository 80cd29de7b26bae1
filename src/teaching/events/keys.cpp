// The keys' events on the teaching state.
#include "teaching/events/keys.h"

namespace {

// A drag under way ends, and the frame drops what it lifted or marked.
bool ended_a_drag(mouse_drag& drag)
{
    const bool under_way = drag.number != NO_NUMBER || drag.world || drag.call;
    end_drag(drag);
    return under_way;
}

}  // namespace

key_event_result character_key_event(teaching_state& state, unsigned char key)
{
    if (key == KEY_ESCAPE && state.menu_open) {
        return {false, true, false, FOLLOW_NOTHING};
    }
    const bool ended = ended_a_drag(state.drag);
    const key_reaction reaction = run_teaching_key(state, key);
    return {true, false, ended, reaction.follows};
}

key_event_result special_key_event(teaching_state& state, int code)
{
    const bool ended = ended_a_drag(state.drag);
    const key_reaction reaction = run_special_key(state, code);
    return {false, false, ended || reaction.ran, reaction.follows};
}
