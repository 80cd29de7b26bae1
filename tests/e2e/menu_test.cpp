// The right button's menu in the real window: an entry does what its key does, console line
// and all, with the panels hidden too, and Quit ends the program as Escape does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace {

using area = x_client::area;

// An entry of a menu that freeglut draws: rows of equal height inside a border of 2 pixels.
struct entry {
    int index;
    int count;  // the menu's entries
};

// The top menu: the eye's and the light's submenus, space, the panels' submenu, F11, Quit.
constexpr entry EYE{0, 6};
constexpr entry LIGHT{1, 6};
constexpr entry PAUSE{2, 6};
constexpr entry PANELS{3, 6};
constexpr entry QUIT{5, 6};

// Two moves: freeglut marks the entry under the pointer as it moves within the menu.
void point_into(session& run, const area& menu, const entry& e)
{
    const int row = (menu.height - 4) / e.count;
    const int x = menu.x + menu.width / 2;
    const int y = menu.y + 2 + e.index * row + row / 2;
    run.x.move_pointer(0, x - 1, y);
    run.x.move_pointer(0, x, y);
}

// Opens the menu with the right button in the middle of the window, then chooses the entry,
// or the entry of the submenu that the first one opens, with the left button.
void choose(session& run, const entry& first, const entry* then = nullptr)
{
    run.x.move_pointer(run.window, 250, 150);
    run.x.click(3);
    const std::vector<area> menus = run.x.wait_for_mapped("freeglut menu", 1, patience);
    ASSERT_EQ(menus.size(), 1U) << "no menu";
    const area top = menus.front();
    // freeglut draws a menu once the pointer has moved over it.
    point_into(run, top, first);
    if (then != nullptr) {
        const std::vector<area> both = run.x.wait_for_mapped("freeglut menu", 2, patience);
        ASSERT_EQ(both.size(), 2U) << "no submenu";
        point_into(run, both[0].x == top.x && both[0].y == top.y ? both[1] : both[0], *then);
    }
    run.x.click(1);
}

// Each entry gives the line its key gives, or none where the key prints none; a key typed
// afterwards shows that nothing else came.
TEST(Menu, EntriesDoWhatTheirKeysDo)
{
    session run;
    ASSERT_NE(run.window, 0UL);
    const entry eye_plus_x{0, 10};
    const entry next_placement{4, 5};
    const entry keys_panel{0, 3};
    ASSERT_NO_FATAL_FAILURE(choose(run, EYE, &eye_plus_x));
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.790000, 2.900000, 7.490000" + LINE_END);
    ASSERT_NO_FATAL_FAILURE(choose(run, LIGHT, &next_placement));
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.790000, 2.900000, 7.490000" + LINE_END);
    ASSERT_NO_FATAL_FAILURE(choose(run, PAUSE));
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.790000, 2.900000, 7.490000" + LINE_END);
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    const image plain = run.x.capture(run.window);
    ASSERT_NO_FATAL_FAILURE(choose(run, PANELS, &keys_panel));
    EXPECT_EQ(run.line_for('x'), "Camera: 1.690000, 2.900000, 7.490000" + LINE_END);
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    const image keys = run.x.capture(run.window);
    int differing = 0;
    for (std::size_t i = 0; i < keys.pixels.size(); ++i) {
        differing += keys.pixels[i] != plain.pixels[i] ? 1 : 0;
    }
    EXPECT_GT(differing, 1000) << "the key panel did not show";
    ASSERT_NO_FATAL_FAILURE(choose(run, QUIT));
    const std::optional<int> status = run.program.wait(patience);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_EQ(run.program.out(), "");
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
