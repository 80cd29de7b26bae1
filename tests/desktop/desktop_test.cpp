// The real program among the other programs of a desktop, on a server of its own: requests for
// its clipboard that end badly or come stamped too early, another program that copies just
// before a Ctrl+C, a clipboard manager that keeps the copy as the program ends, standard
// streams closed at its start, the display lost under it, and its menu.

// GoogleTest first: Xlib's macros None and Bool would take the places of its own names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "mouse_input.h"
#include "pixel_difference.h"
#include "process.h"
#include "x_client.h"
#include "xvfb.h"

namespace {

// How long one paste may take before it counts as unanswered.
const milliseconds ONE_PASTE(2000);
// How soon a paste is answered: the program reads its requests every 20 ms.
const milliseconds PROMPT(100);
// How soon the program ends after Escape, a clipboard manager that never answers included.
const milliseconds PROMPT_EXIT(2000);

// The program on an X server of its own, started with the standard descriptors in closed
// closed, its window found and focused. The server and the client go on the test's word.
struct desktop_run {
    explicit desktop_run(const std::vector<int>& closed = {})
        : program({ORVENA_BINARY}, {{"DISPLAY", server->display()}}, closed)
    {
    }

    std::unique_ptr<xvfb> server = std::make_unique<xvfb>();
    std::unique_ptr<x_client> x = std::make_unique<x_client>(server->display());
    child_process program;
    unsigned long window = x->wait_for_window("Orvena", patience);
};

// What a window's property holds: 8-bit data as text, 32-bit data as items.
struct property_value {
    Atom type = None;
    int format = 0;
    std::string text;
    std::vector<unsigned long> items;
};

// Another program on the same server, which pastes, copies and keeps the clipboard as programs
// do, with a window of its own that no one sees.
class other_program {
  public:
    explicit other_program(const std::string& display) : display_(XOpenDisplay(display.c_str()))
    {
        if (display_ == nullptr) {
            fail("cannot connect to " + display);
        }
        window_ = make_window();
    }
    ~other_program() { XCloseDisplay(display_); }
    other_program(const other_program&) = delete;
    other_program& operator=(const other_program&) = delete;

    Window window() const { return window_; }

    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    Window make_window()
    {
        const Window made =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, made, PropertyChangeMask);
        return made;
    }

    void destroy(Window window)
    {
        XDestroyWindow(display_, window);
        XSync(display_, False);
    }

    // The server's time now: the time of a change to a property of the program's own window.
    Time server_time()
    {
        XChangeProperty(display_, window_, atom("CLOCK"), XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent event;
        XWindowEvent(display_, window_, PropertyChangeMask, &event);
        return event.xproperty.time;
    }

    // Takes the selection, as a program that copies does.
    void own(const char* selection)
    {
        XSetSelectionOwner(display_, atom(selection), window_, CurrentTime);
        XSync(display_, False);
    }

    Window owner(const char* selection) { return XGetSelectionOwner(display_, atom(selection)); }

    // Waits until another client owns the CLIPBOARD: a Ctrl+C's console line comes before the
    // copy.
    bool wait_until_another_owns_the_clipboard()
    {
        const clock_type_deadline deadline = clock_type::now() + patience;
        while (owner("CLIPBOARD") == None || owner("CLIPBOARD") == window_) {
            if (clock_type::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(milliseconds(2));
        }
        return true;
    }

    // Asks the CLIPBOARD's owner for it converted to target, into property of the requestor
    // window, stamped with time.
    void ask(Window requestor, Atom target, Atom property, Time time)
    {
        XConvertSelection(display_, atom("CLIPBOARD"), target, property, requestor, time);
        XFlush(display_);
    }

    // The property the answer to the request of the requestor window names, None for a
    // refusal; nothing if no answer came in time.
    std::optional<Atom> answer(Window requestor, milliseconds timeout)
    {
        const clock_type_deadline deadline = clock_type::now() + timeout;
        XEvent event;
        while (next_event(event, deadline)) {
            if (event.type == SelectionNotify && event.xselection.requestor == requestor) {
                return event.xselection.property;
            }
        }
        return std::nullopt;
    }

    // A paste as xclip makes one: the text in UTF-8, or nothing without an answer in time.
    std::optional<std::string> paste(milliseconds timeout = ONE_PASTE)
    {
        ask(window_, atom("UTF8_STRING"), atom("PASTED"), CurrentTime);
        const std::optional<Atom> property = answer(window_, timeout);
        if (!property || *property == None) {
            return std::nullopt;
        }
        return read(window_, *property).text;
    }

    property_value read(Window window, Atom property)
    {
        property_value value;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, property, 0, 1 << 20, False, AnyPropertyType,
                               &value.type, &value.format, &count, &after, &data) != Success) {
            return value;
        }
        if (value.format == 8) {
            value.text.assign(reinterpret_cast<const char*>(data), count);
        } else if (value.format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            value.items.assign(items, items + count);
        }
        if (data != nullptr) {
            XFree(data);
        }
        return value;
    }

    void write_atoms(Window window, Atom property, Atom type, const std::vector<Atom>& atoms)
    {
        XChangeProperty(display_, window, property, type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()),
                        static_cast<int>(atoms.size()));
    }

    // Sends the requestor its answer, as an owner does.
    void notify(const XSelectionRequestEvent& request, Atom property)
    {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = property;
        reply.xselection.time = request.time;
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
    }

    // The next event, waiting for it until the deadline.
    bool next_event(XEvent& event, clock_type_deadline deadline)
    {
        while (XPending(display_) == 0) {
            pollfd connection = {ConnectionNumber(display_), POLLIN, 0};
            if (poll(&connection, 1, remaining_ms(deadline)) <= 0) {
                return false;
            }
        }
        XNextEvent(display_, &event);
        return true;
    }

  private:
    Display* display_;
    Window window_ = None;
};

bool holds(const std::vector<unsigned long>& atoms, Atom atom)
{
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

bool exited_with_zero(const std::optional<int>& status)
{
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Ctrl+C in the program's window, and what the program then answers to a paste.
std::string copy_listing(desktop_run& run, other_program& other)
{
    run.x->type_with_control('c');
    if (!run.program.read_line(patience) || !other.wait_until_another_owns_the_clipboard()) {
        return "";
    }
    return other.paste().value_or("");
}

// How a request is made, and how it ends.
enum class asked { plainly, without_property, stamped_before_the_copy, in_multiple };

struct request_case {
    asked how;
    const char* target;
    bool requestor_goes;  // its window destroyed as soon as it has asked
};

std::string describe(const request_case& c)
{
    const char* const hows[] = {"plainly", "without a property", "stamped before the copy",
                                "in MULTIPLE"};
    return std::string(c.target) + " asked " + hows[static_cast<int>(c.how)] +
           (c.requestor_goes ? ", the requestor gone before the answer" : "");
}

// Checks what the program put in the property for the target: the listing as the target's
// type has it, the list of forms, or the time of the copy.
void expect_converted(other_program& other, Window window, Atom property, const char* target,
                      const std::string& listing, Time before, Time after)
{
    const property_value value = other.read(window, property);
    const std::string name = target;
    if (name == "TARGETS") {
        EXPECT_EQ(value.type, XA_ATOM);
        for (const char* form :
             {"TARGETS", "MULTIPLE", "TIMESTAMP", "UTF8_STRING", "STRING", "TEXT"}) {
            EXPECT_TRUE(holds(value.items, other.atom(form))) << form << " is not listed";
        }
    } else if (name == "TIMESTAMP") {
        EXPECT_EQ(value.type, XA_INTEGER);
        ASSERT_EQ(value.items.size(), 1U);
        // Format 32 comes as longs, with X's 32-bit time in the low half.
        const Time taken = value.items[0] & 0xFFFFFFFFUL;
        EXPECT_LE(before, taken);
        EXPECT_LE(taken, after);
    } else {
        // TEXT leaves the type to the owner: STRING, for ASCII.
        EXPECT_EQ(value.type, name == "UTF8_STRING" ? other.atom("UTF8_STRING") : XA_STRING);
        EXPECT_EQ(value.text, listing);
    }
}

// Requests that a careless or vanishing requestor makes, each answered as the ICCCM has it or
// not at all, and after each the program still runs and the next paste has the listing.
TEST(Clipboard, EveryRequestIsAnsweredOrRefusedAndTheNextPasteWorks)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    other_program other(run.server->display());
    const Time before = other.server_time();
    const std::string listing = copy_listing(run, other);
    ASSERT_EQ(listing.rfind("// Orvena:", 0), 0U) << listing;
    const Time after = other.server_time();

    const std::vector<request_case> cases = {
        {asked::plainly, "TARGETS", true},
        {asked::plainly, "UTF8_STRING", true},
        {asked::in_multiple, "UTF8_STRING", true},
        {asked::without_property, "TARGETS", false},
        {asked::without_property, "UTF8_STRING", false},
        {asked::stamped_before_the_copy, "TARGETS", false},
        {asked::stamped_before_the_copy, "UTF8_STRING", false},
        {asked::in_multiple, "TARGETS", false},
        {asked::in_multiple, "UTF8_STRING", false},
        {asked::in_multiple, "TIMESTAMP", false},
        {asked::plainly, "TIMESTAMP", false},
        {asked::plainly, "TEXT", false},
        {asked::plainly, "image/png", false},
    };
    for (const request_case& c : cases) {
        SCOPED_TRACE(describe(c));
        const Window requestor = other.make_window();
        const Atom target = other.atom(c.target);
        const Atom property = other.atom("ASKED");
        const Atom unknown = other.atom("image/png");
        const bool known = target != unknown;
        if (c.how == asked::in_multiple) {
            // The unknown form's pair is to come back with None in place of its property.
            other.write_atoms(requestor, property, other.atom("ATOM_PAIR"),
                              {target, other.atom("FIRST"), unknown, other.atom("SECOND")});
            other.ask(requestor, other.atom("MULTIPLE"), property, CurrentTime);
        } else {
            other.ask(requestor, target, c.how == asked::without_property ? None : property,
                      c.how == asked::stamped_before_the_copy ? before - 1 : CurrentTime);
        }
        if (c.requestor_goes) {
            other.destroy(requestor);
        } else {
            const std::optional<Atom> answer = other.answer(requestor, ONE_PASTE);
            ASSERT_TRUE(answer) << "no answer";
            if (c.how == asked::stamped_before_the_copy || !known) {
                EXPECT_EQ(*answer, None);
            } else if (c.how == asked::in_multiple) {
                EXPECT_EQ(*answer, property);
                EXPECT_EQ(other.read(requestor, property).items,
                          (std::vector<unsigned long>{target, other.atom("FIRST"), unknown, None}));
                expect_converted(other, requestor, other.atom("FIRST"), c.target, listing, before,
                                 after);
            } else {
                // A requestor that names no property finds the answer under the target's name.
                const Atom expected = c.how == asked::without_property ? target : property;
                EXPECT_EQ(*answer, expected);
                expect_converted(other, requestor, expected, c.target, listing, before, after);
            }
            other.destroy(requestor);
        }
        EXPECT_EQ(other.paste(), listing);
        ASSERT_FALSE(run.program.wait(milliseconds(0))) << run.program.err();
    }
}

// The command line from the clipboard, split at its spaces.
std::vector<std::string> words_of(const std::string& command)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t space = command.find(' ', at);
        words.push_back(command.substr(at, space == std::string::npos ? space : space - at));
        at = space == std::string::npos ? space : space + 1;
    }
    return words;
}

// Ctrl+L prints the camera line, as every key, and puts on the clipboard the command that opens
// this frame: run, it shows the same picture, with the same panels and world view.
TEST(Clipboard, CtrlLCopiesTheCommandThatOpensThisFrame)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    run.x->watch(run.window);
    run.x->type(" LLXXXz3");
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(run.program.read_line(patience));
    }
    run.x->press("F2");
    run.x->press("F5");
    ASSERT_TRUE(run.x->wait_for_frames(2, patience));
    const image asked = run.x->capture(run.window);
    other_program other(run.server->display());
    run.x->type_with_control('l');
    EXPECT_EQ(run.program.read_line(patience), std::string("Camera: 1.990000, 2.900000, 7.390000"));
    ASSERT_TRUE(other.wait_until_another_owns_the_clipboard());
    const std::string command = other.paste().value_or("");
    ASSERT_EQ(command.rfind("orvena --eye=", 0), 0U) << command;
    EXPECT_NE(command.find(" --mode=viewpoint"), std::string::npos) << command;
    EXPECT_NE(command.find(" --calls"), std::string::npos) << command;
    EXPECT_NE(command.find(" --spot"), std::string::npos) << command;
    run.x->type('\x1b');
    ASSERT_TRUE(exited_with_zero(run.program.wait(PROMPT_EXIT))) << run.program.err();

    std::vector<std::string> argv = words_of(command);
    argv.front() = ORVENA_BINARY;
    child_process opened(argv, {{"DISPLAY", run.server->display()}});
    const unsigned long window = run.x->wait_for_window("Orvena", patience);
    ASSERT_NE(window, 0UL) << opened.err();
    run.x->watch(window);
    ASSERT_TRUE(run.x->wait_for_frames(2, patience));
    EXPECT_EQ(compare_pixels(run.x->capture(window), asked, 1).pixels, 0) << command;
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(opened.wait(PROMPT_EXIT))) << opened.err();
}

// Another program copies, and a Ctrl+C follows before the program has read the clear of its
// selection: the copy is the program's again, and every paste is answered at once.
TEST(Clipboard, ACtrlCRightAfterAnotherProgramsCopyIsAnsweredAtOnce)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    other_program other(run.server->display());
    const std::string listing = copy_listing(run, other);
    ASSERT_EQ(listing.rfind("// Orvena:", 0), 0U) << listing;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        other.own("CLIPBOARD");
        run.x->type_with_control('c');
        ASSERT_TRUE(run.program.read_line(patience));
        ASSERT_TRUE(other.wait_until_another_owns_the_clipboard());
        // A paste that comes a few of the program's reads of its requests later, as a user's
        // does: the one that read the late clear of the selection has passed by then.
        std::this_thread::sleep_for(milliseconds(60));
        const clock_type::time_point asked = clock_type::now();
        ASSERT_EQ(other.paste(), listing);
        EXPECT_LT(clock_type::now() - asked, PROMPT);
    }
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(run.program.wait(patience)));
}

// A clipboard manager of the test's own: it owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS,
// takes the text from the clipboard's owner and then says it has it, or, mute, never answers.
struct clipboard_manager {
    explicit clipboard_manager(other_program& program, bool answers)
        : self(program), answers(answers)
    {
        self.own("CLIPBOARD_MANAGER");
    }

    void take(const XEvent& event)
    {
        if (event.type == SelectionRequest &&
            event.xselectionrequest.target == self.atom("SAVE_TARGETS")) {
            asked = event.xselectionrequest;
            forms = self.read(asked->requestor, asked->property).items;
            if (answers) {
                self.ask(self.window(), self.atom("UTF8_STRING"), self.atom("KEPT"), CurrentTime);
            }
        } else if (event.type == SelectionNotify && asked) {
            kept = self.read(self.window(), self.atom("KEPT")).text;
            self.notify(*asked, asked->property);
        }
    }

    other_program& self;
    bool answers;
    std::optional<XSelectionRequestEvent> asked;
    std::vector<unsigned long> forms;  // that the owner asked it to keep
    std::string kept;
};

struct manager_case {
    const char* name;
    bool answers;
    bool copy_taken_before_the_end;  // by another program, so the program has nothing to hand
};

class ClipboardManager : public testing::TestWithParam<manager_case> {};

// Ctrl+C, then Escape: the text goes to the manager where the program still owns it, and the
// program ends with status 0 soon, whether the manager answers or not.
TEST_P(ClipboardManager, KeepsTheCopyAndTheProgramEndsSoon)
{
    const manager_case& c = GetParam();
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    other_program other(run.server->display());
    other_program manager_program(run.server->display());
    clipboard_manager manager(manager_program, c.answers);
    const std::string listing = copy_listing(run, other);
    ASSERT_EQ(listing.rfind("// Orvena:", 0), 0U) << listing;
    if (c.copy_taken_before_the_end) {
        other.own("CLIPBOARD");
    }

    const clock_type::time_point escape = clock_type::now();
    run.x->type('\x1b');
    std::optional<int> status;
    while (!(status = run.program.wait(milliseconds(5))) &&
           clock_type::now() - escape < 2 * PROMPT_EXIT) {
        XEvent event;
        while (manager_program.next_event(event, clock_type::now())) {
            manager.take(event);
        }
    }
    EXPECT_TRUE(exited_with_zero(status)) << run.program.err();
    EXPECT_LT(clock_type::now() - escape, PROMPT_EXIT);
    EXPECT_EQ(manager.asked.has_value(), !c.copy_taken_before_the_end);
    if (c.answers && !c.copy_taken_before_the_end) {
        EXPECT_TRUE(holds(manager.forms, manager_program.atom("UTF8_STRING")));
        EXPECT_EQ(manager.kept, listing);
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, ClipboardManager,
                         testing::Values(manager_case{"Answering", true, false},
                                         manager_case{"Mute", false, false},
                                         manager_case{"MuteAfterAnotherProgramsCopy", false, true}),
                         [](const testing::TestParamInfo<manager_case>& info) {
                             return info.param.name;
                         });

// Standard input, output or error closed as the program starts, as a launcher may leave them:
// a key that prints its console line, and Escape, end the program with status 0 at once.
class ClosedStream : public testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(ClosedStream, NothingBlocksAndEscapeEndsWithZero)
{
    const auto& [closed, keys] = GetParam();
    desktop_run run({closed});
    ASSERT_NE(run.window, 0UL);
    run.x->type(keys);
    const clock_type::time_point escape = clock_type::now();
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(run.program.wait(PROMPT_EXIT))) << run.program.err();
    EXPECT_LT(clock_type::now() - escape, PROMPT_EXIT);
}

// A case's name: the stream closed, and whether a key is typed before Escape.
std::string closed_stream_name(const testing::TestParamInfo<std::tuple<int, const char*>>& info)
{
    const char* const streams[] = {"Input", "Output", "Error"};
    return std::string(streams[std::get<0>(info.param)]) +
           (*std::get<1>(info.param) != '\0' ? "ThenAKey" : "");
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStream,
                         testing::Combine(testing::Values(0, 1, 2), testing::Values("x", "")),
                         closed_stream_name);

class LostDisplay : public testing::TestWithParam<bool> {};

// The X server goes away under the program, before any copy or while it owns the clipboard on
// a connection of its own: it ends with a status other than 0 and one line that says why.
TEST_P(LostDisplay, EndsTheProgramWithALineThatSaysSo)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    if (GetParam()) {
        other_program other(run.server->display());
        ASSERT_NE(copy_listing(run, other), "");
    } else {
        // A key's line says that the program has started and runs its loop.
        run.x->type('x');
        ASSERT_TRUE(run.program.read_line(patience));
    }
    run.x.reset();
    run.server.reset();
    const std::optional<int> status = run.program.wait(patience);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << *status;
    const std::string& err = run.program.err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("display"), std::string::npos) << err;
    EXPECT_NE(err.find("lost"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Moments, LostDisplay, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhileOwningTheClipboard" : "BeforeAnyCopy";
                         });

// Whether a window titled title is mapped on the display.
bool mapped(const std::string& display, const char* title)
{
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) {
        return false;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes attributes;
            if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
                found = std::string(name) == title &&
                        XGetWindowAttributes(d, children[i], &attributes) != 0 &&
                        attributes.map_state == IsViewable;
                XFree(name);
            }
        }
        XFree(children);
    }
    XCloseDisplay(d);
    return found;
}

// Opened in the middle of the screen, too low for it to fit below the pointer, the menu fits
// right of it, the entry chosen runs and the menu is gone. A menu that GLUT had to move off the
// screen's left edge ran another entry than the one under the pointer and stayed on the screen,
// where it could cover the whole window, which then drew no more.
TEST(Menu, OpenedMidScreenItRunsTheEntryChosenAndGoes)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    // The pointer at (640, 500) of the screen's 1280 x 1024.
    run.x->move(run.window, 440, 300);
    ASSERT_TRUE(choose_from_menu(*run.x, run.window, 200, 200, MENU_EYE_PLUS_X, patience));
    EXPECT_EQ(run.program.read_line(patience), std::string("Camera: 1.790000, 2.900000, 7.490000"));
    EXPECT_FALSE(mapped(run.server->display(), "freeglut menu"));
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(run.program.wait(PROMPT_EXIT))) << run.program.err();
}

// The screen's pixels in the area, rows from the top.
image screen_area(const std::string& display, const x_client::area& a)
{
    image shot;
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) {
        return shot;
    }
    XImage* pixels = XGetImage(d, DefaultRootWindow(d), a.x, a.y, static_cast<unsigned>(a.width),
                               static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (pixels != nullptr) {
        shot.width = a.width;
        shot.height = a.height;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const unsigned long p = XGetPixel(pixels, x, y);
                shot.pixels.insert(shot.pixels.end(),
                                   {static_cast<std::uint8_t>((p & pixels->red_mask) >> 16),
                                    static_cast<std::uint8_t>((p & pixels->green_mask) >> 8),
                                    static_cast<std::uint8_t>(p & pixels->blue_mask)});
            }
        }
        XDestroyImage(pixels);
    }
    XCloseDisplay(d);
    return shot;
}

// The menu, opened at the window's top where it fits below the pointer, as the screen shows it;
// closed again with Escape.
image menu_as_shown(desktop_run& run)
{
    run.x->move_pointer(run.window, 250, 20);
    run.x->click(3);
    const std::vector<x_client::area> menus = run.x->wait_for_mapped("freeglut menu", 1, patience);
    EXPECT_EQ(menus.size(), 1U);
    if (menus.size() != 1) {
        return {};
    }
    // The entries are drawn a moment after the menu is mapped.
    std::this_thread::sleep_for(milliseconds(300));
    image shown = screen_area(run.server->display(), menus.front());
    run.x->type('\x1b');
    for (int i = 0; i < 100 && mapped(run.server->display(), "freeglut menu"); ++i) {
        std::this_thread::sleep_for(milliseconds(20));
    }
    return shown;
}

// The menu says what the function keys have on: after F2 the entry "Light calls (F2)" reads
// on, and no other entry changes.
TEST(Menu, SaysWhatTheFunctionKeysHaveOn)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    run.x->move(run.window, 0, 0);
    // The first time, GLUT draws the menu's window before it has its size: its entries stand a
    // few rows up. From the second time on it shows them in place.
    menu_as_shown(run);
    const image before = menu_as_shown(run);
    run.x->press("F2");
    const image after = menu_as_shown(run);
    ASSERT_GT(before.width, 0);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // Rows of entries of one height inside a border of 2 pixels.
    const int row = (before.height - 4) / MENU_ENTRIES;
    for (int entry = 0; entry < MENU_ENTRIES; ++entry) {
        int differing = 0;
        for (int y = 2 + entry * row; y < 2 + (entry + 1) * row; ++y) {
            for (int x = 0; x < before.width; ++x) {
                const rgb a = before.at(x, y);
                const rgb b = after.at(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
        }
        if (entry == MENU_CALLS_PANEL.index) {
            EXPECT_GT(differing, 10) << "the entry of F2 still says what it said";
        } else {
            EXPECT_EQ(differing, 0) << "entry " << entry;
        }
    }
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(run.program.wait(PROMPT_EXIT))) << run.program.err();
}

// Escape while the menu is open closes the menu and nothing else: no line, the lesson goes on;
// with the menu closed, Escape ends the program with status 0.
TEST(Menu, EscapeClosesTheOpenMenuAlone)
{
    desktop_run run;
    ASSERT_NE(run.window, 0UL);
    run.x->move(run.window, 0, 0);
    run.x->move_pointer(run.window, 250, 20);
    run.x->click(3);
    ASSERT_EQ(run.x->wait_for_mapped("freeglut menu", 1, patience).size(), 1U);
    run.x->type('\x1b');
    EXPECT_EQ(run.program.read_line(PROMPT), std::nullopt);
    EXPECT_TRUE(run.program.wait(PROMPT) == std::nullopt) << "Escape in the menu ended the lesson";
    EXPECT_FALSE(mapped(run.server->display(), "freeglut menu"));
    run.x->type('a');
    EXPECT_EQ(run.program.read_line(patience), std::string("Camera: 1.690000, 2.900000, 7.490000"));
    run.x->type('\x1b');
    EXPECT_TRUE(exited_with_zero(run.program.wait(PROMPT_EXIT))) << run.program.err();
}

}  // namespace
