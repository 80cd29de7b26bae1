// The right button's menu: every command of the lists, each run as its key runs it.
#ifndef ORVENA_TEACHING_MENU_MENU_H
#define ORVENA_TEACHING_MENU_MENU_H

// Attaches the menu that make_menu made to the current window's right button.
void attach_menu();

#endif
