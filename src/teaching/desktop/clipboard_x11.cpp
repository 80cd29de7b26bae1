// X11: the program owns the CLIPBOARD selection and answers for it itself. freeglut's loop
// swallows selection events on its own connection, so this takes a small connection of its
// own to the same display, which a timer reads while the program holds the selection; as the
// program ends, a clipboard manager, where one runs, is handed the text.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/gl.h"
#include "teaching/desktop/clipboard.h"

#include <GL/glx.h>

namespace {

// How often the selection's requests are read while the program owns it: a paste waits at
// most this long, and no frame is drawn for it.
constexpr unsigned SERVE_MS = 20;

// How long the end of the program waits for a clipboard manager to take the text: one that
// does answers within a few milliseconds, and one that does not must not hold the exit up.
constexpr std::chrono::milliseconds HAND_OVER_TIME(1000);

// The most pairs of a MULTIPLE request that are read, far more than any requestor asks for.
constexpr long MOST_PAIRS = 256;

// The atoms, in the order of their names.
enum atom_index {
    CLIPBOARD,
    TARGETS,
    MULTIPLE,
    TIMESTAMP,
    TEXT,
    UTF8_STRING,
    CLIPBOARD_MANAGER,
    SAVE_TARGETS,
    ATOM_COUNT
};
const char* const atom_names[ATOM_COUNT] = {"CLIPBOARD",         "TARGETS",     "MULTIPLE",
                                            "TIMESTAMP",         "TEXT",        "UTF8_STRING",
                                            "CLIPBOARD_MANAGER", "SAVE_TARGETS"};

struct selection_owner {
    Display* display = nullptr;
    Window window = 0;
    Atom atoms[ATOM_COUNT] = {};
    std::string text;
    // The server's time when the program took the selection: requests made before it are for
    // an earlier owner's text.
    Time taken = CurrentTime;
    bool owning = false;
    bool serving = false;  // the timer is armed
};

selection_owner owner;

Atom atom(atom_index index) { return owner.atoms[index]; }

// The server's time now, which taking the selection needs (a request made before it must not
// win over it): an empty append to a property of the window, and the time of its event.
Time server_time()
{
    const unsigned char nothing[1] = {0};
    XChangeProperty(owner.display, owner.window, atom(CLIPBOARD), XA_STRING, 8, PropModeAppend,
                    nothing, 0);
    XEvent event;
    XWindowEvent(owner.display, owner.window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

// Puts the text, in the form target names, in the property of the requestor's window; false
// for a form it does not come in. A requestor whose window has gone gets nothing, and the
// error that the server sends back is the error handler's to drop: nothing here waits for it.
bool convert(Window requestor, Atom target, Atom property)
{
    if (target == atom(TARGETS)) {
        // SAVE_TARGETS tells a clipboard manager that the text is handed to it at the end.
        const Atom forms[] = {atom(TARGETS),      atom(MULTIPLE),    atom(TIMESTAMP),
                              atom(SAVE_TARGETS), atom(UTF8_STRING), XA_STRING,
                              atom(TEXT)};
        XChangeProperty(owner.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(forms),
                        static_cast<int>(std::size(forms)));
        return true;
    }
    if (target == atom(TIMESTAMP)) {
        // Format 32 takes longs, whatever their width.
        const long taken = static_cast<long>(owner.taken);
        XChangeProperty(owner.display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&taken), 1);
        return true;
    }
    if (target == atom(UTF8_STRING) || target == XA_STRING || target == atom(TEXT)) {
        // The listing is ASCII, the same in each; TEXT leaves the type to the owner.
        const Atom type = target == atom(UTF8_STRING) ? target : XA_STRING;
        XChangeProperty(owner.display, requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(owner.text.data()),
                        static_cast<int>(owner.text.size()));
        return true;
    }
    return false;
}

// MULTIPLE: the requestor's property holds pairs of a target and a property, each converted in
// turn; a pair that fails has its property replaced by None in the list written back.
bool convert_each(Window requestor, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(owner.display, requestor, property, 0, 2 * MOST_PAIRS, False,
                           AnyPropertyType, &type, &format, &count, &after, &data);
    if (status != Success || format != 32) {
        if (data != nullptr) {
            XFree(data);
        }
        return false;
    }
    const auto* items = reinterpret_cast<const Atom*>(data);
    std::vector<Atom> pairs(items, items + count - count % 2);
    XFree(data);
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i + 1] == None || pairs[i] == atom(MULTIPLE) ||
            !convert(requestor, pairs[i], pairs[i + 1])) {
            pairs[i + 1] = None;
        }
    }
    XChangeProperty(owner.display, requestor, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(pairs.data()),
                    static_cast<int>(pairs.size()));
    return true;
}

// Answers a request as the ICCCM has it: the text converted, or a refusal (property None) for a
// form it does not come in or a request made before the program took the selection.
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
    const bool before_taken = request.time != CurrentTime && request.time < owner.taken;
    bool converted = false;
    if (!before_taken && request.selection == atom(CLIPBOARD)) {
        converted =
            request.target == atom(MULTIPLE)
                ? request.property != None && convert_each(request.requestor, request.property)
                : convert(request.requestor, request.target, reply.property);
    }
    if (!converted) {
        reply.property = None;
    }
    XSendEvent(owner.display, request.requestor, False, NoEventMask,
               reinterpret_cast<XEvent*>(&reply));
}

void take_event(const XEvent& event)
{
    if (event.type == SelectionRequest) {
        answer(event.xselectionrequest);
    } else if (event.type == SelectionClear) {
        // The clear of another program's copy can be read after a Ctrl+C that followed it has
        // taken the selection back: the server says whose it is now.
        owner.owning = XGetSelectionOwner(owner.display, atom(CLIPBOARD)) == owner.window;
    }
}

// Takes every event that has come, without waiting for more.
void take_events()
{
    while (XPending(owner.display) > 0) {
        XEvent event;
        XNextEvent(owner.display, &event);
        take_event(event);
    }
    XFlush(owner.display);
}

void serve(int /*value*/)
{
    owner.serving = false;
    take_events();
    if (owner.owning) {
        owner.serving = true;
        glutTimerFunc(SERVE_MS, serve, 0);
    }
}

// The freedesktop clipboard manager's convention: the manager is asked to convert its
// selection to SAVE_TARGETS, takes the text from the program as any requestor does, and says
// it has it with the SelectionNotify of that conversion. Until then, or for HAND_OVER_TIME,
// its requests are answered here, as GLUT's loop no longer runs.
void hand_over()
{
    take_events();
    if (!owner.owning || XGetSelectionOwner(owner.display, atom(CLIPBOARD_MANAGER)) == None) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + HAND_OVER_TIME;
    const Time now = server_time();
    // The text's forms that the manager is to keep, in the property it reads them from.
    const Atom forms[] = {atom(UTF8_STRING), XA_STRING};
    XChangeProperty(owner.display, owner.window, atom(SAVE_TARGETS), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(forms),
                    static_cast<int>(std::size(forms)));
    XConvertSelection(owner.display, atom(CLIPBOARD_MANAGER), atom(SAVE_TARGETS),
                      atom(SAVE_TARGETS), owner.window, now);
    XFlush(owner.display);
    for (;;) {
        while (XPending(owner.display) > 0) {
            XEvent event;
            XNextEvent(owner.display, &event);
            if (event.type == SelectionNotify &&
                event.xselection.selection == atom(CLIPBOARD_MANAGER)) {
                return;
            }
            take_event(event);
        }
        XFlush(owner.display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return;
        }
        pollfd connection = {ConnectionNumber(owner.display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
}

// The connection and a window no one sees, which owns the selection, made at the first copy.
// The hand-over is an exit handler of its own rather than a call in quit(): every way out
// through exit hands over (Escape, the window manager's close, GLUT's own exit at an error)
// without the program's way out knowing of the clipboard; after quit() the window has gone by
// then, so the wait shows nothing on screen.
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
    XInternAtoms(owner.display, const_cast<char**>(atom_names), ATOM_COUNT, False, owner.atoms);
    std::atexit(hand_over);
    return true;
}

}  // namespace

void put_on_clipboard(const std::string& text)
{
    if (!connect()) {
        return;
    }
    owner.text = text;
    owner.taken = server_time();
    XSetSelectionOwner(owner.display, atom(CLIPBOARD), owner.window, owner.taken);
    owner.owning = XGetSelectionOwner(owner.display, atom(CLIPBOARD)) == owner.window;
    if (owner.owning && !owner.serving) {
        owner.serving = true;
        glutTimerFunc(SERVE_MS, serve, 0);
    }
}
