// X11 only: what the window manager is asked and told about the window, through the display
// connection of the window's GL context.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "app/desktop.h"
#include "app/gl.h"

#include <GL/glx.h>

namespace {

// Whether the root window's list property holds the atom.
bool root_lists(Display* display, const char* property, const char* name)
{
    const Atom wanted = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display),
                                          XInternAtom(display, property, False), 0, 4096, False,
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

}  // namespace

bool window_manager_fills_screen()
{
    Display* display = glXGetCurrentDisplay();
    return display != nullptr && root_lists(display, "_NET_SUPPORTED", "_NET_WM_STATE_FULLSCREEN");
}
