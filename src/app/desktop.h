// What the desktop's window manager needs of the window beyond what GLUT gives it. On X11
// (x11_desktop.cpp); GLUT on Windows takes the icon from the program's resources (GLUT_ICON),
// and on macOS from the application bundle, and leaves nothing to add.
#ifndef ORVENA_APP_DESKTOP_H
#define ORVENA_APP_DESKTOP_H

#include "app/gl.h"

#if defined(_WIN32)
// The current window maximised: zoomed, as Windows calls it.
inline bool window_maximised() { return IsZoomed(WindowFromDC(wglGetCurrentDC())) != FALSE; }
#elif defined(__APPLE__)
inline bool window_maximised() { return false; }
#else
// Whether the window manager keeps the current window maximised, or filling the screen.
bool window_maximised();
#endif

// GLUT closes an open menu at a press of a button outside it, and has no function of its own
// that closes it: a press of the left button, which opens no menu, far off the screen, is
// sent to the current window.
#if defined(_WIN32)
inline void close_open_menu()
{
    const auto far_off = static_cast<WORD>(static_cast<short>(-10000));
    PostMessage(WindowFromDC(wglGetCurrentDC()), WM_LBUTTONDOWN, 0, MAKELPARAM(far_off, far_off));
}
#elif defined(__APPLE__)
inline void close_open_menu() {}
#else
void close_open_menu();
#endif

#if defined(_WIN32) || defined(__APPLE__)
inline void watch_the_display() {}
inline void name_the_window() {}
inline bool window_manager_fills_screen() { return true; }
inline void ask_to_fill_screen(bool fill)
{
    if (fill) {
        glutFullScreen();
    } else {
        glutLeaveFullScreen();
    }
}
#else
// Takes X's errors from Xlib's default handlers, which end the process at any error, with the
// status of exit's caller: an error on another connection of the program's is that connection's
// to handle (the clipboard's answers one to a requester that has gone); one on the window's
// connection is said in a line on standard error, and the lesson goes on; the connection lost
// ends the program with status 1 and a line that says so. Needs the window's context.
void watch_the_display();

// Gives the current window its class, instance orvena and class Orvena, and its icon, by which
// docks and task switchers match it to its launcher, and its process id where GLUT has not.
void name_the_window();

// Whether a window manager runs now that fills the screen with a window which asks for it
// (_NET_WM_STATE_FULLSCREEN). Needs the window's context.
bool window_manager_fills_screen();

// Asks the window manager to make the current window fill the screen, or no longer.
void ask_to_fill_screen(bool fill);
#endif

#endif
