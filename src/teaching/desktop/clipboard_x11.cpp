// X11: the program owns the CLIPBOARD selection and answers for it itself. freeglut's loop
// swallows selection events on its own connection, so this takes a small connection of its
// own to the same display, which a timer reads while the program holds the selection.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

#include "app/gl.h"
#include "teaching/desktop/clipboard.h"

#include <GL/glx.h>

namespace {

// How often the selection's requests are read while the program owns it: a paste waits at
// most this long, and no frame is drawn for it.
constexpr unsigned SERVE_MS = 20;

struct selection_owner {
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = None;
    Atom targets = None;
    Atom utf8 = None;
    std::string text;
    bool owning = false;
    bool serving = false;  // the timer is armed
};

selection_owner owner;

// The connection and a window no one sees, which owns the selection, made at the first copy.
bool connect()
{
    if (owner.display != nullptr) {
        return true;
    }
    Display* const glut_display = glXGetCurrentDisplay();
    owner.display = XOpenDisplay(glut_display != nullptr ? DisplayString(glut_display) : nullptr);
    if (owner.display == nullptr) {
        return false;
    }
    owner.window =
        XCreateSimpleWindow(owner.display, DefaultRootWindow(owner.display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(owner.display, owner.window, PropertyChangeMask);
    owner.clipboard = XInternAtom(owner.display, "CLIPBOARD", False);
    owner.targets = XInternAtom(owner.display, "TARGETS", False);
    owner.utf8 = XInternAtom(owner.display, "UTF8_STRING", False);
    return true;
}

// The server's time now, which taking the selection needs (a request made before it must not
// win over it): an empty append to a property of the window, and the time of its event.
Time server_time()
{
    const unsigned char nothing[1] = {0};
    XChangeProperty(owner.display, owner.window, owner.clipboard, XA_STRING, 8, PropModeAppend,
                    nothing, 0);
    XEvent event;
    XWindowEvent(owner.display, owner.window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

// Gives the requestor the text, or the list of the forms it comes in; refuses other forms.
void answer(const XSelectionRequestEvent& request)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Old clients name no property: the target's name is theirs.
    reply.property = request.property != None ? request.property : request.target;
    if (request.target == owner.targets) {
        const Atom forms[] = {owner.targets, owner.utf8, XA_STRING};
        XChangeProperty(owner.display, request.requestor, reply.property, XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(forms), 3);
    } else if (request.target == owner.utf8 || request.target == XA_STRING) {
        // The listing is ASCII, which is the same in both.
        XChangeProperty(owner.display, request.requestor, reply.property, request.target, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(owner.text.data()),
                        static_cast<int>(owner.text.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(owner.display, request.requestor, False, NoEventMask,
               reinterpret_cast<XEvent*>(&reply));
}

void serve(int /*value*/)
{
    owner.serving = false;
    while (XPending(owner.display) > 0) {
        XEvent event;
        XNextEvent(owner.display, &event);
        if (event.type == SelectionRequest) {
            answer(event.xselectionrequest);
        } else if (event.type == SelectionClear) {
            owner.owning = false;
        }
    }
    XFlush(owner.display);
    if (owner.owning) {
        owner.serving = true;
        glutTimerFunc(SERVE_MS, serve, 0);
    }
}

}  // namespace

void put_on_clipboard(const std::string& text)
{
    if (!connect()) {
        return;
    }
    owner.text = text;
    XSetSelectionOwner(owner.display, owner.clipboard, owner.window, server_time());
    owner.owning = XGetSelectionOwner(owner.display, owner.clipboard) == owner.window;
    if (owner.owning && !owner.serving) {
        owner.serving = true;
        glutTimerFunc(SERVE_MS, serve, 0);
    }
}
