// The teaching panels in the real program's window, shown and hidden with the function keys.
// Built into the Windows program's tests too, which run it under Wine.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "pixel_difference.h"
#include "session.h"

namespace {

// Frames until the window has the size, which F3 changes on its way; false if it never came.
bool frames_until_size(session& run, std::pair<int, int> size)
{
    for (int i = 0; i < 100 && run.x.size(run.window) != size; ++i) {
        if (!run.x.wait_for_frames(1, patience)) {
            return false;
        }
    }
    return run.x.size(run.window) == size && run.x.wait_for_frames(2, patience);
}

// In the real window: each function key shows its panel and, pressed again, takes it away,
// leaving the window as it was, with no console line on the way. F3 widens the window to twice
// its width, the eye's half unchanged, and gives it back.
TEST(Panels, EachFunctionKeyShowsItsPanelAndTakesItAwayAgain)
{
    session run;
    ASSERT_NE(run.window, 0UL);
    ASSERT_TRUE(run.line_for(' '));  // the cubes stand still, so frames repeat exactly
    ASSERT_TRUE(run.x.wait_for_frames(2, patience));
    const image plain = run.x.capture(run.window);
    const std::pair<int, int> size = {plain.width, plain.height};
    for (const char* key : {"F1", "F2", "F3"}) {
        SCOPED_TRACE(key);
        const bool widens = std::string(key) == "F3";
        run.x.press(key);
        ASSERT_TRUE(frames_until_size(run, {widens ? 2 * size.first : size.first, size.second}));
        // F3's world view stands in the half it added; the eye's half is the window as it was.
        const image shown = run.x.capture(run.window);
        EXPECT_GT(compare_pixels(plain, shown, 0, widens ? size.first : 0).pixels, 1000);
        if (widens) {
            EXPECT_EQ(compare_pixels(plain, shown).pixels, 0);
        }
        run.x.press(key);
        ASSERT_TRUE(frames_until_size(run, size));
        EXPECT_EQ(compare_pixels(run.x.capture(run.window), plain).pixels, 0);
    }
    ASSERT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.out(), "");
    EXPECT_EQ(run.program.err(), "");
}

}  // namespace
