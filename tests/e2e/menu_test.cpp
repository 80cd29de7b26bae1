// The right button's menu in the real window: an entry does what its key does, console line
// and all, with the panels hidden too, and Quit ends the program as Escape does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_input.h"
#include "pixel_difference.h"
#include "session.h"

namespace {

// Opens the menu in the upper middle of the window and chooses the entry.
void choose(session& run, const menu_entry& entry)
{
    ASSERT_TRUE(choose_from_menu(run.x, run.window, 250, 100, entry, patience)) << "no menu";
}

// Each entry gives the line its key gives, or none where the key prints none (a key typed
// afterwards shows that nothing else came), and Quit ends the program as Escape does. Wine
// takes a second or more over each entry, so a few stand for the rest, which the menu runs
// through the same keyboard callbacks.
TEST(Menu, EntriesDoWhatTheirKeysDo)
{
    session run;
    ASSERT_NE(run.window, 0UL);
    ASSERT_NO_FATAL_FAILURE(choose(run, MENU_EYE_PLUS_X));
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.790000, 2.900000, 7.490000" + LINE_END);
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    const image plain = run.x.capture(run.window);
    ASSERT_NO_FATAL_FAILURE(choose(run, MENU_KEYS_PANEL));
    EXPECT_EQ(run.line_for('x'), "Camera: 1.690000, 2.900000, 7.490000" + LINE_END);
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    EXPECT_GT(compare_pixels(run.x.capture(run.window), plain).pixels, 1000)
        << "the key panel did not show";
    ASSERT_NO_FATAL_FAILURE(choose(run, MENU_QUIT));
    const std::optional<int> status = run.program.wait(patience);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_EQ(run.program.out(), "");
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
