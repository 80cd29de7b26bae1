// Test support: an X client of the test's own server that finds the program's window, types and
// points into it through XTest, counts its frames and reads its pixels.
#ifndef ORVENA_TESTS_X_CLIENT_H
#define ORVENA_TESTS_X_CLIENT_H

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "process.h"

struct rgb {
    int r, g, b;
};

// An RGB picture with rows from the top, as X gives them.
struct image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 3 bytes a pixel

    // Throws std::out_of_range for a pixel outside the picture.
    rgb at(int x, int y) const;
};

// The pictures in the program's window icon: squares of 16 to 256 pixels.
inline const std::vector<std::pair<unsigned long, unsigned long>> ICON_SIZES = {
    {16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// A client of the test's own X server.
class x_client {
  public:
    explicit x_client(const std::string& display);
    ~x_client();
    x_client(const x_client&) = delete;
    x_client& operator=(const x_client&) = delete;

    // Waits for a mapped top-level window with this title and gives it the input focus.
    // Returns 0 if none appeared in time.
    unsigned long wait_for_window(const std::string& title, milliseconds timeout);
    // Every top-level window, one a line: its id, title, geometry and whether it is viewable,
    // for a test's failure message.
    std::string top_level_windows();
    // Counts the frames put on the window from now on, for wait_for_frames, as wait_for_window
    // does: for a window found otherwise, such as one that a window manager has framed.
    void watch(unsigned long window);

    std::string title(unsigned long window);
    // The window's place on the screen, whatever its parent.
    std::pair<int, int> place_on_screen(unsigned long window);
    // A property of 32-bit items (CARDINAL, WINDOW, ATOM) of the window, 0 for the root;
    // empty if the window has none.
    std::vector<unsigned long> property(unsigned long window, const std::string& name);
    // The width and height of each picture in the window's _NET_WM_ICON, in its order; empty
    // if it has none.
    std::vector<std::pair<unsigned long, unsigned long>> icon_sizes(unsigned long window);
    // WM_CLASS: the instance, then the class.
    std::pair<std::string, std::string> class_hint(unsigned long window);
    std::pair<int, int> position(unsigned long window);
    std::pair<int, int> size(unsigned long window);

    // Presses and releases the key that types c, with Shift where the keymap needs it.
    void type(char c);
    void type(const std::string& text);
    // Presses and releases the key with this X keysym name ("Left", "F1", "Escape").
    void press(const std::string& keysym_name);
    // The key that types c, with Control held down: 'c' for Ctrl+C.
    void type_with_control(char c);

    // Waits until the window's contents have changed count times from now on: each change
    // is one frame put on screen. Two frames after a key's console line was read, one of
    // them was drawn after that key. Needs wait_for_window first.
    bool wait_for_frames(int count, milliseconds timeout);
    // The frames put on the window over the period from now, with step run every interval
    // meanwhile: each frame is counted as it lands. Needs wait_for_window first.
    int count_frames(milliseconds period, milliseconds interval, const std::function<void()>& step);

    // The pointer to (x, y) of the window, in pixels from its top left corner (the window may
    // be 0 for the screen's own), through XTest, as a hand on the mouse moves it.
    void move_pointer(unsigned long window, int x, int y);
    // Presses or releases a button: 1 left, 2 middle, 3 right, 4 and 5 the wheel.
    void button(int number, bool down);
    void click(int number);
    // Gives the window the input focus; 0 takes it from every window, as a window of another
    // program would.
    void focus(unsigned long window);
    // Gives the window the input focus, and says whether it took: a window that a window
    // manager is framing may be unmapped for the moment.
    bool take_focus(unsigned long window);
    // Waits until count windows titled title are mapped, and gives their places on the
    // screen, the topmost last; empty if they did not all come in time.
    struct area {
        int x, y, width, height;
    };
    std::vector<area> wait_for_mapped(const std::string& title, std::size_t count,
                                      milliseconds timeout);

    // Asks the window manager the frame extents of a window not yet mapped, as a program may
    // before it maps one, until it answers; false if it did not in time.
    bool window_manager_answers(milliseconds timeout);
    // Changes a property of the root window that means nothing to anyone: every window manager
    // watches the root's properties, and the event tells it the server's time, as a user's
    // click on a launcher would.
    void tell_the_time();

    void resize(unsigned long window, int width, int height);
    void move(unsigned long window, int x, int y);
    // Asks the window to close the way a window manager does (WM_DELETE_WINDOW).
    void request_close(unsigned long window);
    // Top-level windows created on the server since the last wait, counted from the events
    // that no wait has read yet. On a fresh client: every window created since it connected.
    int windows_created();
    image capture(unsigned long window);

  private:
    void tap(unsigned long keysym);
    // The top-level windows, the topmost last.
    std::vector<unsigned long> top_levels();
    // The viewable ones with this title.
    std::vector<unsigned long> mapped_windows(const std::string& title);
    bool next_event(void* event, clock_type_deadline deadline);

    void* display_ = nullptr;
    unsigned long damage_ = 0;
    int damage_event_base_ = 0;
};

#endif
