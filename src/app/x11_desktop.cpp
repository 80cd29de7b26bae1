// X11 only: what the window manager is asked and told about the window, through the display
// connection of the window's GL context.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "app/desktop.h"
#include "app/gl.h"
#include "app/icon.h"

#include <GL/glx.h>

namespace {

// The window's connection, GLUT's, whose errors are the program's to report.
Display* window_display = nullptr;

int on_x_error(Display* display, XErrorEvent* error)
{
    if (display == window_display) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "orvena: the X server refused a request (%s); going on\n", text);
    }
    return 0;
}

// Xlib ends the process once this returns. Nothing is left to clean up with the display gone,
// and GLUT's clean-up at exit would only talk to it again, so the process ends here.
int on_lost_display(Display* /*display*/)
{
    std::fputs("orvena: the connection to the X display was lost\n", stderr);
    std::fflush(stderr);
    _exit(1);
}

// Whether the window's list property holds the atom.
bool window_lists(Display* display, Window window, const char* property, const char* name)
{
    const Atom wanted = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False,
                           XA_ATOM, &type, &format, &count, &after, &data);
    bool found = false;
    if (status == Success && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == wanted;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

bool root_lists(Display* display, const char* property, const char* name)
{
    return window_lists(display, DefaultRootWindow(display), property, name);
}

bool has_property(Display* display, Window window, Atom property)
{
    int count = 0;
    Atom* properties = XListProperties(display, window, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        found = properties[i] == property;
    }
    if (properties != nullptr) {
        XFree(properties);
    }
    return found;
}

// freeglut sets the process id, with the machine it runs on, only when a window manager that
// asks for them already runs as it starts.
void set_process_id(Display* display, Window window)
{
    const Atom pid_property = XInternAtom(display, "_NET_WM_PID", False);
    char host[HOST_NAME_MAX + 1] = {};
    if (has_property(display, window, pid_property) || gethostname(host, sizeof host - 1) != 0) {
        return;
    }
    const long pid = getpid();
    XChangeProperty(display, window, pid_property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char* hosts[] = {host};
    XTextProperty machine;
    if (XStringListToTextProperty(hosts, 1, &machine) != 0) {
        XSetWMClientMachine(display, window, &machine);
        XFree(machine.value);
    }
}

}  // namespace

void watch_the_display()
{
    window_display = glXGetCurrentDisplay();
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_lost_display);
}

// GLUT names no class, so the window would be matched to no launcher. Set once it is mapped,
// which GLUT has done by now: window managers, docks and wmctrl read these whenever they change.
void name_the_window()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) {
        return;
    }
    char instance[] = "orvena";
    char name[] = "Orvena";
    XClassHint hint = {instance, name};
    XSetClassHint(display, window, &hint);
    // Format 32 takes the values as longs, whatever their width.
    const std::vector<long> icon(orvena_icon, orvena_icon + orvena_icon_length);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                    static_cast<int>(icon.size()));
    set_process_id(display, window);
    XFlush(display);
}

// The window manager keeps the state on the window, as it keeps it now.
bool window_maximised()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) {
        return false;
    }
    return window_lists(display, window, "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN") ||
           (window_lists(display, window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT") &&
            window_lists(display, window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// As GLUT decides, but at the moment of asking rather than once as it starts: a window manager
// that announces itself on the root window, and lists the full-screen state among what it
// supports.
bool window_manager_fills_screen()
{
    Display* display = glXGetCurrentDisplay();
    return display != nullptr &&
           has_property(display, DefaultRootWindow(display),
                        XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)) &&
           root_lists(display, "_NET_SUPPORTED", "_NET_WM_STATE_FULLSCREEN");
}

// The message a window manager takes from a client, sent to the root window: add or remove
// _NET_WM_STATE_FULLSCREEN, from a normal application.
void ask_to_fill_screen(bool fill)
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) {
        return;
    }
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = fill ? 1 : 0;
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 1;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// GLUT judges a press by its place on the screen, which is far from any menu here.
void close_open_menu()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) {
        return;
    }
    constexpr int FAR_OFF = -10000;
    XEvent event = {};
    event.xbutton.type = ButtonPress;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.button = Button1;
    event.xbutton.x = event.xbutton.y = FAR_OFF;
    event.xbutton.x_root = event.xbutton.y_root = FAR_OFF;
    event.xbutton.same_screen = True;
    XSendEvent(display, window, False, ButtonPressMask, &event);
    XFlush(display);
}
