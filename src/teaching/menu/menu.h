// The right button's menu: every command of the lists, each run as its key runs it.
#ifndef ORVENA_TEACHING_MENU_MENU_H
#define ORVENA_TEACHING_MENU_MENU_H

#include "teaching/common/state.h"

// Attaches the menu that make_menu made to the current window's right button.
void attach_menu();

// The entries of what turns on and off say whether it is on: "Shaders (F4): on".
void follow_menu_labels(const teaching_state& state);

#endif
