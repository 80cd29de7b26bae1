// The real program under the window managers that users have: openbox, xfwm4 and mutter, each
// on an X server of its own. The window maps with its title, class and icon, a key reaches it
// once the window manager has focused it, a resize by the window manager is followed, F11 fills
// the screen and gives the window back, and the close button ends the program with status 0.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "scene_math.h"
#include "x_client.h"
#include "xvfb.h"

namespace {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 800;

struct window_manager {
    const char* name;
    std::vector<std::string> command;
};

void PrintTo(const window_manager& wm, std::ostream* os) { *os << wm.name; }

// Runs a command to its end on the display and gives its standard output.
std::string output_of(const std::vector<std::string>& command, const std::string& display)
{
    child_process tool(command, {{"DISPLAY", display}});
    const std::optional<int> status = tool.wait(patience);
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << command.front() << ": " << tool.err();
    return tool.out();
}

// Polls until the test holds, for at most the patience; false if it never did.
template <typename Test> bool eventually(Test test)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!test()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
}

// A window's place on the screen and its size.
using placement = std::pair<std::pair<int, int>, std::pair<int, int>>;

// Whether the window comes, within the patience, to the place and size wanted; where it stands
// if it does not.
testing::AssertionResult comes_to(x_client& x, unsigned long window, const placement& wanted)
{
    if (eventually(
            [&] { return placement(x.place_on_screen(window), x.size(window)) == wanted; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "at (" << x.place_on_screen(window).first << ", " << x.place_on_screen(window).second
           << "), " << x.size(window).first << " x " << x.size(window).second;
}

// The window that wmctrl -lx lists as orvena.Orvena, with the title Orvena: its id, or 0, also
// while the window manager has no list of its windows yet.
unsigned long listed_window(const std::string& display)
{
    child_process wmctrl({WMCTRL_PROGRAM, "-lx"}, {{"DISPLAY", display}});
    wmctrl.wait(patience);
    std::istringstream lines(wmctrl.out());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string id;
        std::string desktop;
        std::string klass;
        std::string host;
        std::string title;
        words >> id >> desktop >> klass >> host;
        std::getline(words >> std::ws, title);
        if (klass == "orvena.Orvena" && title == "Orvena") {
            return std::stoul(id, nullptr, 16);
        }
    }
    return 0;
}

// A D-Bus session of the test's own, which mutter needs and the others would otherwise start on
// their own and leave behind.
struct session_bus {
    child_process bus{{DBUS_DAEMON_PROGRAM, "--session", "--nofork", "--print-address=1"}};
    std::optional<std::string> address = bus.read_line(patience);
};

// Starts the window manager on the display, with no accessibility bus, which GTK would start.
// Ready once it announces itself on the root window and then answers a request. Before it
// answers it may still be starting: openbox 3.6 reads a window's map request that comes then but
// acts on it only at its next event, so a program started at once, which waits for its window to
// be mapped, could wait for good.
void start_window_manager(std::optional<child_process>& manager, const window_manager& wm,
                          x_client& x, const std::string& display, const session_bus& bus)
{
    ASSERT_TRUE(bus.address) << "no D-Bus session: " << bus.bus.err();
    const std::vector<unsigned long> before = x.property(0, "_NET_SUPPORTING_WM_CHECK");
    manager.emplace(wm.command, std::map<std::string, std::optional<std::string>>{
                                    {"DISPLAY", display},
                                    {"DBUS_SESSION_BUS_ADDRESS", *bus.address},
                                    {"NO_AT_BRIDGE", "1"}});
    ASSERT_TRUE(eventually([&] {
        const std::vector<unsigned long> check = x.property(0, "_NET_SUPPORTING_WM_CHECK");
        return !check.empty() && check != before;
    })) << wm.name
        << " did not start: " << manager->err();
    ASSERT_TRUE(x.window_manager_answers(patience))
        << wm.name << " does not answer: " << manager->err();
}

class WindowManager : public ::testing::TestWithParam<window_manager> {};

TEST_P(WindowManager, NamesFocusesResizesFillsTheScreenAndClosesTheWindow)
{
    xvfb server(SCREEN_WIDTH, SCREEN_HEIGHT);
    x_client x{server.display()};
    const session_bus bus;
    std::optional<child_process> manager_slot;
    ASSERT_NO_FATAL_FAILURE(
        start_window_manager(manager_slot, GetParam(), x, server.display(), bus));
    child_process& manager = *manager_slot;
    // xfwm4 focuses a new window at the time of the latest event it has seen. Where that is
    // older than the focus it set itself as it started, the X server ignores the new focus. A
    // user starts a program with a click or a key, which gives it a later time; here an event
    // does.
    x.tell_the_time();

    child_process program({ORVENA_BINARY}, {{"DISPLAY", server.display()}});
    unsigned long window = 0;
    if (!eventually([&] { return (window = listed_window(server.display())) != 0; })) {
        // What had ended by then, what each said, and what the window manager took on.
        const bool program_ended = program.wait(milliseconds(0)).has_value();
        const bool manager_ended = manager.wait(milliseconds(0)).has_value();
        child_process wmctrl({WMCTRL_PROGRAM, "-lx"}, {{"DISPLAY", server.display()}});
        wmctrl.wait(patience);
        std::ostringstream managed;
        for (const unsigned long client : x.property(0, "_NET_CLIENT_LIST")) {
            const auto [instance, klass] = x.class_hint(client);
            managed << " " << client << " \"" << x.title(client) << "\" " << instance << "."
                    << klass << ";";
        }
        FAIL() << "wmctrl -lx lists no orvena.Orvena; the program "
               << (program_ended ? "ended" : "runs") << ", saying: " << program.err() << "; "
               << GetParam().name << (manager_ended ? " ended" : " runs")
               << ", saying: " << manager.err() << "; top-level windows:\n"
               << x.top_level_windows() << "the window manager's clients:" << managed.str()
               << " wmctrl -lx says: " << wmctrl.out() << wmctrl.err();
    }
    EXPECT_EQ(x.title(window), "Orvena");
    EXPECT_EQ(x.class_hint(window), std::make_pair(std::string("orvena"), std::string("Orvena")));
    EXPECT_EQ(x.property(window, "_NET_WM_PID"),
              std::vector<unsigned long>{static_cast<unsigned long>(program.pid())});
    // The icon's pictures, 16 to 256 pixels. The program sets it a moment after the class, by
    // which wmctrl lists the window; openbox puts its own 48-pixel icon on a window that has
    // none yet, which the program's then replaces.
    std::vector<std::pair<unsigned long, unsigned long>> sizes;
    eventually([&] { return (sizes = x.icon_sizes(window)) == ICON_SIZES; });
    EXPECT_EQ(sizes, ICON_SIZES);

    // A key reaches the window once the window manager has made it the active one.
    // xfwm4 gives the property a second item, which is not the window.
    ASSERT_TRUE(eventually([&] {
        const std::vector<unsigned long> active = x.property(0, "_NET_ACTIVE_WINDOW");
        return !active.empty() && active.front() == window;
    })) << "the window manager did not focus the window "
        << window
        << "; _NET_ACTIVE_WINDOW: " << ::testing::PrintToString(x.property(0, "_NET_ACTIVE_WINDOW"))
        << "; " << GetParam().name << " said: " << manager.err();
    x.watch(window);
    x.type('a');
    EXPECT_EQ(program.read_line(patience), "Camera: 1.690000, 2.900000, 7.490000");

    // Resized by the window manager, the window draws its frame at the new size: the camera
    // line starts where the overlay's view puts it.
    output_of({WMCTRL_PROGRAM, "-i", "-r", std::to_string(window), "-e", "0,-1,-1,700,400"},
              server.display());
    ASSERT_TRUE(eventually([&] { return x.size(window) == std::make_pair(700, 400); }))
        << "not resized to 700 x 400";
    ASSERT_TRUE(x.wait_for_frames(2, patience));
    const image shot = x.capture(window);
    const window_point start =
        project({-2, -1.8, 0}, overlay_view(), window_projection(700, 400), 700, 400);
    int white = 0;
    for (int dy = -1; dy <= 11; ++dy) {
        for (int dx = -1; dx <= 10; ++dx) {
            const int px = static_cast<int>(std::floor(start.x)) + dx;
            const int py = 400 - 1 - (static_cast<int>(std::floor(start.y)) + dy);
            const rgb p = shot.at(px, py);
            white += p.r > 250 && p.g > 250 && p.b > 250 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0) << "no camera line where a 700 x 400 frame has it";

    // F3 widens the window for the world view, to twice its width as far as the screen allows
    // with the frame's sides round it, moved left where it would leave the screen; F3 again
    // gives the window back its size.
    const std::vector<unsigned long> frame = x.property(window, "_NET_FRAME_EXTENTS");
    const int side = frame.empty() ? 0 : static_cast<int>(frame[0]);
    const std::pair<int, int> widened = {std::min(1400, SCREEN_WIDTH - 2 * side), 400};
    x.press("F3");
    EXPECT_TRUE(eventually([&] { return x.size(window) == widened; }))
        << "not widened: " << x.size(window).first << " x " << x.size(window).second;
    EXPECT_TRUE(eventually([&] {
        const int left = x.place_on_screen(window).first;
        return left >= side && left + widened.first + side <= SCREEN_WIDTH;
    })) << "off the screen at "
        << x.place_on_screen(window).first;
    x.press("F3");
    EXPECT_TRUE(eventually([&] { return x.size(window) == std::make_pair(700, 400); }))
        << "not given back: " << x.size(window).first << " x " << x.size(window).second;

    // F11 fills the screen; F11 again gives the window back its size and its place.
    const placement before(x.place_on_screen(window), x.size(window));
    const placement screen({0, 0}, {SCREEN_WIDTH, SCREEN_HEIGHT});
    for (const placement& wanted : {screen, before}) {
        x.press("F11");
        EXPECT_TRUE(comes_to(x, window, wanted));
    }

    // The world view shown while the window fills the screen widens it as it comes back; hidden
    // while the window manager has it maximised, the window comes back to its size and place.
    x.press("F11");
    EXPECT_TRUE(comes_to(x, window, screen));
    x.press("F3");
    x.press("F11");
    EXPECT_TRUE(eventually([&] { return x.size(window) == widened; }))
        << "not widened after full screen: " << x.size(window).first << " x "
        << x.size(window).second;
    const std::string id = std::to_string(window);
    output_of({WMCTRL_PROGRAM, "-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"},
              server.display());
    EXPECT_TRUE(eventually([&] { return x.size(window).second > widened.second; }))
        << "not maximised";
    x.press("F3");
    output_of({WMCTRL_PROGRAM, "-i", "-r", id, "-b", "remove,maximized_vert,maximized_horz"},
              server.display());
    EXPECT_TRUE(comes_to(x, window, before));

    // The close button, as wmctrl presses it, ends the program with status 0.
    output_of({WMCTRL_PROGRAM, "-i", "-c", std::to_string(window)}, server.display());
    const std::optional<int> status = program.wait(patience);
    ASSERT_TRUE(status) << "no exit after the close button";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_EQ(program.err(), "");
}

// How each starts on a display of its own, as a user's session would have it, less what an
// X server without a session lacks: xfwm4 without its compositor, mutter as an X11 window
// manager without the session manager.
INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowManager,
    ::testing::Values(window_manager{"openbox", {OPENBOX_PROGRAM}},
                      window_manager{"xfwm4", {XFWM4_PROGRAM, "--compositor=off"}},
                      window_manager{"mutter",
                                     {MUTTER_PROGRAM, "--x11", "--replace", "--sm-disable"}}),
    [](const ::testing::TestParamInfo<window_manager>& info) {
        return std::string(info.param.name);
    });

struct later_case {
    const char* name;
    std::vector<window_manager> managers;  // started one after another, after the program
};

void PrintTo(const later_case& c, std::ostream* os) { *os << c.name; }

class WindowManagerLater : public ::testing::TestWithParam<later_case> {};

// A window manager that comes up after the program, as in a session that starts both at once,
// or that replaces another while it runs: F11 asks the one that runs when it is pressed, and the
// window fills the screen; F11 again gives the window back its size.
TEST_P(WindowManagerLater, FullScreenAsksTheWindowManagerThatRunsNow)
{
    xvfb server(SCREEN_WIDTH, SCREEN_HEIGHT);
    x_client x{server.display()};
    const session_bus bus;
    child_process program({ORVENA_BINARY}, {{"DISPLAY", server.display()}});
    const unsigned long window = x.wait_for_window("Orvena", patience);
    ASSERT_NE(window, 0UL) << program.err();
    std::optional<child_process> managers[2];
    std::size_t started = 0;
    for (const window_manager& wm : GetParam().managers) {
        ASSERT_NO_FATAL_FAILURE(
            start_window_manager(managers[started++], wm, x, server.display(), bus));
    }
    ASSERT_TRUE(eventually([&] { return listed_window(server.display()) == window; }))
        << "the window manager did not take the window on";
    x.watch(window);
    const auto size_before = x.size(window);
    const placement screen({0, 0}, {SCREEN_WIDTH, SCREEN_HEIGHT});
    // The keys go to the window once it has the focus, which it takes only once the window
    // manager has framed it (mutter on Debian 13 unmaps it for that after listing it).
    const auto focus = [&] { return eventually([&] { return x.take_focus(window); }); };
    ASSERT_TRUE(focus()) << "the window never took the focus";
    x.press("F11");
    EXPECT_TRUE(comes_to(x, window, screen));
    x.focus(window);
    x.press("F11");
    EXPECT_TRUE(eventually([&] { return x.size(window) == size_before; }))
        << x.size(window).first << " x " << x.size(window).second;
    x.focus(window);
    x.press("Escape");
    const std::optional<int> status = program.wait(patience);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_EQ(program.err(), "");
}

const window_manager openbox{"openbox", {OPENBOX_PROGRAM}};
const window_manager mutter{"mutter", {MUTTER_PROGRAM, "--x11", "--replace", "--sm-disable"}};
const window_manager xfwm4{"xfwm4", {XFWM4_PROGRAM, "--compositor=off", "--replace"}};

INSTANTIATE_TEST_SUITE_P(Sessions, WindowManagerLater,
                         ::testing::Values(later_case{"MutterAfterTheProgram", {mutter}},
                                           later_case{"OpenboxAfterTheProgram", {openbox}},
                                           later_case{"Xfwm4ReplacingOpenbox", {openbox, xfwm4}}),
                         [](const ::testing::TestParamInfo<later_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
