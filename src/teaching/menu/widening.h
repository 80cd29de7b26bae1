// F3 in a window that is neither maximised nor full screen: the window widens to hold the world
// view beside the eye's view, which stays the window as it was.
#ifndef ORVENA_TEACHING_MENU_WIDENING_H
#define ORVENA_TEACHING_MENU_WIDENING_H

#include "teaching/common/state.h"

// With the world view shown, widens the current window to twice its width, as far as the screen
// allows, moving it left where it would leave the screen; with it hidden, gives the window back
// its size and place, unless it was resized meanwhile. Notes the widening in the state. Takes
// effect when GLUT next handles its events.
void follow_world_view(teaching_state& state);

#endif
