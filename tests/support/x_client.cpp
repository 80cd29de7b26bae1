// Test support: an X client of the test's own server that finds the program's window, types and
// points into it through XTest, counts its frames through DAMAGE and reads its pixels.
#include "x_client.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "process.h"

namespace {

// display_ is held as void* in the header, without Xlib's types, and each use casts it back here.
Display* dpy(void* display) { return static_cast<Display*>(display); }

// A top-level window may go between the query that lists it and the next look at it (Wine
// makes and drops short-lived ones); such a look fails and reads as "not that window". So may
// a focus given to a window that a window manager unmaps for a moment to frame it: it does not
// take, which take_focus finds out. Every other error goes to Xlib's own handler, which reports
// it and ends the test.
XErrorHandler xlib_error_handler = nullptr;

// Returning 0 drops the error. Every other error goes to the handler that was in place before the
// first x_client connected.
int ignore_vanished_windows(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow ||
        (error->error_code == BadMatch && error->request_code == X_SetInputFocus)) {
        return 0;
    }
    return xlib_error_handler(display, error);
}

}  // namespace

// Pixels are stored row after row from the top, three bytes each: in a picture 4 wide, (2, 1)
// starts at (1 * 4 + 2) * 3 = 18.
rgb image::at(int x, int y) const
{
    // A test that looks past the picture, as at a window of a size it did not expect, fails
    // there, rather than reading what lies beyond.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") of a " + std::to_string(width) + " x " + std::to_string(height) +
                                " picture");
    }
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

x_client::x_client(const std::string& display)
{
    display_ = XOpenDisplay(display.c_str());
    if (display_ == nullptr) {
        throw std::runtime_error("cannot connect to X display " + display);
    }
    // The error handler is process-wide. A second client gets this same function back as previous,
    // and keeping it would make the handler call itself without end.
    XErrorHandler previous = XSetErrorHandler(ignore_vanished_windows);
    if (previous != ignore_vanished_windows) {
        xlib_error_handler = previous;
    }
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    // XTEST drives type, press, move_pointer and button. The version numbers the query returns are
    // not used.
    if (!XTestQueryExtension(dpy(display_), &event_base, &error_base, &major, &minor)) {
        throw std::runtime_error("the X server has no XTEST extension");
    }
    int damage_error_base = 0;
    // DAMAGE events are numbered from damage_event_base_, so the notify type is damage_event_base_
    // + XDamageNotify.
    if (!XDamageQueryExtension(dpy(display_), &damage_event_base_, &damage_error_base)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Substructure events on the root bring the map and create events of top-level windows. These
    // wake the waits, and windows_created counts them.
    XSelectInput(dpy(display_), DefaultRootWindow(dpy(display_)), SubstructureNotifyMask);
    // The sync puts the selection in force before the constructor returns, so windows_created
    // counts from here.
    XSync(dpy(display_), False);
}

x_client::~x_client() { XCloseDisplay(dpy(display_)); }

std::string x_client::title(unsigned long window)
{
    char* name = nullptr;
    std::string result;
    // A window with no WM_NAME gives an empty title.
    if (XFetchName(dpy(display_), window, &name) != 0 && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

std::vector<unsigned long> x_client::top_levels()
{
    Display* d = dpy(display_);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree lists the children in stacking order, bottom first, so the topmost window comes
    // last.
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count);
    std::vector<unsigned long> windows(children, children + count);
    if (children != nullptr) {
        XFree(children);
    }
    return windows;
}

std::vector<unsigned long> x_client::mapped_windows(const std::string& title_wanted)
{
    std::vector<unsigned long> found;
    for (unsigned long window : top_levels()) {
        XWindowAttributes attrs;
        // A failed lookup, such as for a window gone since the query, returns 0 and skips that
        // window.
        if (XGetWindowAttributes(dpy(display_), window, &attrs) != 0 &&
            attrs.map_state == IsViewable && title(window) == title_wanted) {
            found.push_back(window);
        }
    }
    return found;
}

std::string x_client::top_level_windows()
{
    std::ostringstream list;
    for (unsigned long window : top_levels()) {
        XWindowAttributes attrs;
        if (XGetWindowAttributes(dpy(display_), window, &attrs) != 0) {
            // std::dec comes back after the id, so the geometry prints in decimal.
            list << "0x" << std::hex << window << std::dec << " \"" << title(window) << "\" "
                 << attrs.width << "x" << attrs.height << "+" << attrs.x << "+" << attrs.y
                 << (attrs.map_state == IsViewable ? " viewable" : " unmapped") << "\n";
        }
    }
    return list.str();
}

unsigned long x_client::wait_for_window(const std::string& title_wanted, milliseconds timeout)
{
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        const std::vector<unsigned long> found = mapped_windows(title_wanted);
        if (!found.empty()) {
            // The focus is given before returning so that the typing that follows reaches this
            // window. watch then starts counting its frames.
            XSetInputFocus(dpy(display_), found.front(), RevertToParent, CurrentTime);
            watch(found.front());
            return found.front();
        }
        // Mapping is announced on the root, but a window may get its title after it is mapped,
        // which the root does not announce: look again now and then.
        XEvent event;
        // next_event wakes on any event or after 50 ms, but never later than the deadline. The
        // event itself is dropped. Returns 0 only when nothing came and the deadline has passed.
        if (!next_event(&event, std::min(deadline, clock_type::now() + milliseconds(50))) &&
            clock_type::now() >= deadline) {
            return 0;
        }
    }
}

void x_client::watch(unsigned long window)
{
    // XDamageReportNonEmpty sends one notify when the damaged region goes from empty to non-empty,
    // and no more until it is emptied again. For that reason the frame counters subtract after
    // each notify.
    damage_ = XDamageCreate(dpy(display_), window, XDamageReportNonEmpty);
    XSync(dpy(display_), False);
}

std::pair<int, int> x_client::place_on_screen(unsigned long window)
{
    Display* d = dpy(display_);
    int x = 0;
    int y = 0;
    Window child = 0;
    // This translates the window's origin into root coordinates, so the offset added by a window
    // manager's frame is counted.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y};
}

std::vector<unsigned long> x_client::property(unsigned long window, const std::string& name)
{
    Display* d = dpy(display_);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Window 0 stands for the root. The atom is made if missing. The length is in 32-bit units, up
    // to 4 MiB. A property of any other format gives an empty result.
    if (XGetWindowProperty(d, window == 0 ? DefaultRootWindow(d) : window,
                           XInternAtom(d, name.c_str(), False), 0, 1 << 20, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        format == 32) {
        // Xlib hands 32-bit items over as longs, of which only the low 32 bits are the item's:
        // the rest may be its sign, extended.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            values.push_back(items[i] & 0xffffffffUL);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::vector<std::pair<unsigned long, unsigned long>> x_client::icon_sizes(unsigned long window)
{
    // Each picture is its width and height and then its pixels.
    const std::vector<unsigned long> icon = property(window, "_NET_WM_ICON");
    std::vector<std::pair<unsigned long, unsigned long>> sizes;
    // Each step skips the two size items and width * height pixels: for [16, 16, 256 pixels, 32,
    // 32, ...], at goes from 0 to 258. The loop stops when fewer than two items remain.
    for (std::size_t at = 0; at + 1 < icon.size(); at += 2 + icon[at] * icon[at + 1]) {
        sizes.emplace_back(icon[at], icon[at + 1]);
    }
    return sizes;
}

std::pair<std::string, std::string> x_client::class_hint(unsigned long window)
{
    XClassHint hint = {nullptr, nullptr};
    std::pair<std::string, std::string> names;
    if (XGetClassHint(dpy(display_), window, &hint) != 0) {
        names = {hint.res_name != nullptr ? hint.res_name : "",
                 hint.res_class != nullptr ? hint.res_class : ""};
        // Both strings are freed only after they have been copied into names.
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return names;
}

bool x_client::next_event(void* event, clock_type_deadline deadline)
{
    Display* d = dpy(display_);
    // XPending flushes the output and reads what has arrived. poll waits on the connection for the
    // time left. A timeout or a poll error gives false.
    while (XPending(d) == 0) {
        pollfd p = {ConnectionNumber(d), POLLIN, 0};
        if (poll(&p, 1, remaining_ms(deadline)) <= 0) {
            return false;
        }
    }
    XNextEvent(d, static_cast<XEvent*>(event));
    return true;
}

bool x_client::wait_for_frames(int count, milliseconds timeout)
{
    Display* d = dpy(display_);
    const auto deadline = clock_type::now() + timeout;
    // Forget what was drawn before now: first the notifications already sent, then the
    // region. In the other order a notification sent between the two could be thrown away
    // while the region stays non-empty, and then no drawing would ever report again.
    XSync(d, False);
    XEvent event;
    // This throws away notifications already queued, which were sent before the XSync.
    while (XCheckTypedEvent(d, damage_event_base_ + XDamageNotify, &event)) {
    }
    XDamageSubtract(d, damage_, None, None);
    XFlush(d);
    // Events of other kinds are read and discarded here. They are then gone for windows_created
    // too.
    for (int seen = 0; seen < count;) {
        if (!next_event(&event, deadline)) {
            return false;
        }
        if (event.type == damage_event_base_ + XDamageNotify) {
            // Emptying the region rearms the report for the next frame.
            XDamageSubtract(d, damage_, None, None);
            ++seen;
        }
    }
    // The sync sends the last subtraction before returning.
    XSync(d, False);
    return true;
}

int x_client::count_frames(milliseconds period, milliseconds interval,
                           const std::function<void()>& step)
{
    Display* d = dpy(display_);
    XSync(d, False);
    XEvent event;
    while (XCheckTypedEvent(d, damage_event_base_ + XDamageNotify, &event)) {
    }
    XDamageSubtract(d, damage_, None, None);
    XFlush(d);
    const auto end = clock_type::now() + period;
    // next_step starts at now, so step runs at once and then every interval. Each wait ends at
    // whichever comes first, the end or the next step.
    auto next_step = clock_type::now();
    int frames = 0;
    while (clock_type::now() < end) {
        // A step that overruns its interval leaves next_step behind, and step then runs on each
        // pass until next_step catches up.
        if (clock_type::now() >= next_step) {
            step();
            next_step += interval;
        }
        if (next_event(&event, std::min(end, next_step)) &&
            event.type == damage_event_base_ + XDamageNotify) {
            XDamageSubtract(d, damage_, None, None);
            ++frames;
        }
    }
    // Nothing left in the output buffer: a subtraction sent only as the connection closes, after
    // the program and its window are gone, would be answered by BadDamage, which ends the test.
    XSync(d, False);
    return frames;
}

std::pair<int, int> x_client::position(unsigned long window)
{
    XWindowAttributes attrs;
    // x and y here are relative to the parent, unlike place_on_screen. For a framed window they
    // give its offset inside the frame.
    XGetWindowAttributes(dpy(display_), window, &attrs);
    return {attrs.x, attrs.y};
}

std::pair<int, int> x_client::size(unsigned long window)
{
    XWindowAttributes attrs;
    XGetWindowAttributes(dpy(display_), window, &attrs);
    return {attrs.width, attrs.height};
}

void x_client::tap(unsigned long keysym)
{
    Display* d = dpy(display_);
    const KeyCode code = XKeysymToKeycode(d, keysym);
    if (code == 0) {
        throw std::runtime_error("no key for keysym " + std::to_string(keysym));
    }
    // Shift is needed when the key's unshifted keysym is not the one wanted. 'A' shares a key with
    // 'a', so its level 0 gives 'a' and Shift is held.
    const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != keysym;
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    if (shifted) {
        XTestFakeKeyEvent(d, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(d, shift, False, CurrentTime);
    }
    // The sync makes every fake event reach the server before tap returns.
    XSync(d, False);
}

void x_client::type(char c)
{
    switch (c) {
    case '\t':
        tap(XK_Tab);
        return;
    case '\r':
        tap(XK_Return);
        return;
    case '\b':
        tap(XK_BackSpace);
        return;
    // ASCII escape; 127 is ASCII delete.
    case 27:
        tap(XK_Escape);
        return;
    case 127:
        tap(XK_Delete);
        return;
    default:
        // Printable ASCII keysyms are the characters' own codes.
        tap(static_cast<unsigned char>(c));
    }
}

void x_client::type(const std::string& text)
{
    for (char c : text) {
        type(c);
    }
}

void x_client::press(const std::string& keysym_name)
{
    const KeySym keysym = XStringToKeysym(keysym_name.c_str());
    if (keysym == NoSymbol) {
        throw std::runtime_error("unknown keysym " + keysym_name);
    }
    tap(keysym);
}

void x_client::type_with_control(char c)
{
    Display* d = dpy(display_);
    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    // type syncs, which sends the Control press with the key. The release follows it.
    XTestFakeKeyEvent(d, control, True, CurrentTime);
    type(c);
    XTestFakeKeyEvent(d, control, False, CurrentTime);
    XSync(d, False);
}

void x_client::move_pointer(unsigned long window, int x, int y)
{
    Display* d = dpy(display_);
    int root_x = x;
    int root_y = y;
    Window child = 0;
    // With window 0, x and y are already root coordinates.
    if (window != 0) {
        XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
    }
    XTestFakeMotionEvent(d, DefaultScreen(d), root_x, root_y, CurrentTime);
    XSync(d, False);
}

void x_client::button(int number, bool down)
{
    XTestFakeButtonEvent(dpy(display_), static_cast<unsigned>(number), down ? True : False,
                         CurrentTime);
    XSync(dpy(display_), False);
}

void x_client::click(int number)
{
    // Each half is synced separately, so the press reaches the server before the release is sent.
    button(number, true);
    button(number, false);
}

void x_client::focus(unsigned long window)
{
    // Window 0 is None, so the focus is taken from every window. RevertToNone keeps it from
    // passing elsewhere.
    XSetInputFocus(dpy(display_), window, RevertToNone, CurrentTime);
    XSync(dpy(display_), False);
}

std::vector<x_client::area> x_client::wait_for_mapped(const std::string& title_wanted,
                                                      std::size_t count, milliseconds timeout)
{
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        std::vector<area> found;
        for (unsigned long window : mapped_windows(title_wanted)) {
            XWindowAttributes attrs;
            if (XGetWindowAttributes(dpy(display_), window, &attrs) != 0) {
                found.push_back({attrs.x, attrs.y, attrs.width, attrs.height});
            }
        }
        // Returns as soon as at least count windows are found, and more may be returned.
        if (found.size() >= count) {
            return found;
        }
        // Mapping is announced on the root, but a window may also be mapped before this
        // client asked: look again now and then.
        XEvent event;
        if (!next_event(&event, std::min(deadline, clock_type::now() + milliseconds(50))) &&
            clock_type::now() >= deadline) {
            return {};
        }
    }
}

void x_client::resize(unsigned long window, int width, int height)
{
    XResizeWindow(dpy(display_), window, static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    XSync(dpy(display_), False);
}

void x_client::move(unsigned long window, int x, int y)
{
    XMoveWindow(dpy(display_), window, x, y);
    XSync(dpy(display_), False);
}

void x_client::request_close(unsigned long window)
{
    Display* d = dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that made the window, which is how a
    // window manager's close request arrives.
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);
}

bool x_client::window_manager_answers(milliseconds timeout)
{
    Display* d = dpy(display_);
    // A 1 x 1 window that is never mapped serves only as the subject of the request.
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = probe;
    event.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    const auto deadline = clock_type::now() + timeout;
    bool answered = false;
    while (!answered && clock_type::now() < deadline) {
        // Asked again and again: one request may sit unread while the window manager starts.
        XSendEvent(d, DefaultRootWindow(d), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(d, False);
        std::this_thread::sleep_for(milliseconds(50));
        // A window manager answers by setting _NET_FRAME_EXTENTS on the probe.
        answered = !property(probe, "_NET_FRAME_EXTENTS").empty();
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
    return answered;
}

void x_client::tell_the_time()
{
    Display* d = dpy(display_);
    const long now = 1;
    XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_ORVENA_TEST_TIME", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&now),
                    1);
    XSync(d, False);
}

bool x_client::take_focus(unsigned long window)
{
    focus(window);
    Window focused = None;
    int revert = 0;
    // A BadMatch from SetInputFocus is dropped by the handler, so a focus that did not take leaves
    // another window focused, and this returns false.
    XGetInputFocus(dpy(display_), &focused, &revert);
    return focused == window;
}

int x_client::windows_created()
{
    Display* d = dpy(display_);
    // The sync queues every event sent before now. The loop then reads them all, so no later wait
    // sees them.
    XSync(d, False);
    int count = 0;
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        count += event.type == CreateNotify ? 1 : 0;
    }
    return count;
}

image x_client::capture(unsigned long window)
{
    Display* d = dpy(display_);
    // The size is read at capture time, so the picture matches the window as it is now.
    const auto [width, height] = size(window);
    XImage* shot = XGetImage(d, window, 0, 0, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        throw std::runtime_error("XGetImage failed");
    }
    image result;
    result.width = width;
    result.height = height;
    result.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            // The shifts take red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7.
            // Rows are copied from the top, as X gives them.
            result.pixels.push_back(static_cast<std::uint8_t>((p & shot->red_mask) >> 16));
            result.pixels.push_back(static_cast<std::uint8_t>((p & shot->green_mask) >> 8));
            result.pixels.push_back(static_cast<std::uint8_t>(p & shot->blue_mask));
        }
    }
    // The XImage is freed once its pixels have been copied.
    XDestroyImage(shot);
    return result;
}
