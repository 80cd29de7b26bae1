// Mouse input for the real program's window through XTest: its right button's menu, with
// entries chosen the way a hand does, and a sweep of the pointer, drags and clicks over the
// part of the window where the call panel's numbers stand, for the runs that watch for errors.
#ifndef ORVENA_TESTS_MOUSE_INPUT_H
#define ORVENA_TESTS_MOUSE_INPUT_H

#include <vector>

#include "x_client.h"

// An entry of a menu that freeglut draws: rows of equal height inside a border of 2 pixels.
struct menu_entry {
    int index;
    int count;  // the menu's entries
};

// The menu: every command in the order of --help, from X to Escape.
constexpr int MENU_ENTRIES = 27;
constexpr menu_entry MENU_EYE_PLUS_X{0, MENU_ENTRIES};
constexpr menu_entry MENU_PAUSE{15, MENU_ENTRIES};
constexpr menu_entry MENU_KEYS_PANEL{16, MENU_ENTRIES};
constexpr menu_entry MENU_CALLS_PANEL{17, MENU_ENTRIES};
constexpr menu_entry MENU_SPOT{20, MENU_ENTRIES};
constexpr menu_entry MENU_COPY{24, MENU_ENTRIES};
constexpr menu_entry MENU_COPY_LESSON{25, MENU_ENTRIES};
constexpr menu_entry MENU_QUIT{26, MENU_ENTRIES};

// Two moves: freeglut marks the entry under the pointer as the pointer moves within the menu.
inline void point_into(x_client& x, const x_client::area& menu, const menu_entry& e)
{
    const int row = (menu.height - 4) / e.count;
    const int px = menu.x + menu.width / 2;
    const int py = menu.y + 2 + e.index * row + row / 2;
    x.move_pointer(0, px - 1, py);
    x.move_pointer(0, px, py);
}

// Opens the menu with the right button at (x, y) of the window, then chooses the entry with
// the left button. False if the menu did not show in time.
inline bool choose_from_menu(x_client& x, unsigned long window, int at_x, int at_y,
                             const menu_entry& entry, milliseconds timeout)
{
    x.move_pointer(window, at_x, at_y);
    x.click(3);
    const std::vector<x_client::area> menus = x.wait_for_mapped("freeglut menu", 1, timeout);
    if (menus.size() != 1) {
        return false;
    }
    point_into(x, menus.front(), entry);
    x.click(1);
    return true;
}

// The pointer over a grid of the window, then from points of its lower left part, where the
// call panel lies at every size, and the world view beside it, a drag up and to the right, a
// click, and a notch of the wheel each way. The eye and the light may move, the light may become
// a direction, and the world view may turn.
inline void sweep_pointer(x_client& x, unsigned long window, int width, int height)
{
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            x.move_pointer(window, width * i / 4, height * j / 4);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const int px = width * i / 6;
            const int py = height * (5 + j) / 10;
            x.move_pointer(window, px, py);
            x.button(1, true);
            x.move_pointer(window, px + 30, py - 20);
            x.move_pointer(window, px + 3 * width, py - 3 * height);
            x.button(1, false);
            x.move_pointer(window, px, py);
            x.click(1);
            x.click(4);
            x.click(5);
        }
    }
}

#endif
