// The program's teaching state, as it starts: no panel shown, the fixed pipeline, no drag.
#include "teaching/common/state.h"

teaching_state teaching;
