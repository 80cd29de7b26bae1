// The program's teaching state, as it starts: no panel shown, the fixed pipeline, no drag.
#include "teaching/common/state.h"

teaching_state teaching;

void end_drag(mouse_drag& drag)
{
    drag.number = NO_NUMBER;
    drag.world = false;
    drag.call = false;
}
