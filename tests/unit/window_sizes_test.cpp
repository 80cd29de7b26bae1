// F3, F11 and the window manager's maximise in any order, on a desktop of the test's own that
// gives the window what the program asks and does what window managers do: the window comes
// back to the place and size it had, widened wherever it shows the world view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "teaching/common/window_sizes.h"

namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr int TITLE_BAR = 39;

// The desktop: the window where the program asked it to be or the window manager put it, and
// what the manager keeps of it while it is maximised. The program's side does what its GLUT
// callbacks do with the answers of the functions under test.
class desktop {
  public:
    desktop(int frame_sides, const window_box& start) : frame_sides_(frame_sides), now_(start)
    {
        state_.plain = start;
        reshaped();
    }

    void f3()
    {
        world_view_ = !world_view_;
        const bool plain = plain_now();
        if (world_view_shown(state_, world_view_, plain, plain ? now_ : state_.plain, SCREEN_WIDTH,
                             frame_sides_)) {
            ask(state_.plain);
        }
    }

    void f11()
    {
        state_.full_screen_wanted = !state_.full_screen_wanted;
        if (state_.full_screen_wanted) {
            const bool plain = !maximised_;
            full_screen_asked(state_, plain, plain ? now_ : state_.plain);
            ask({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
        } else {
            ask(state_.plain);
        }
    }

    // The window manager's maximise, and the size it kept coming back after it, as mutter
    // brings it: first without the title bar, which then takes its height from whatever size
    // the window has by then.
    void maximise(bool on)
    {
        if (on == maximised_ || state_.full_screen_wanted) {
            return;
        }
        maximised_ = on;
        if (on) {
            kept_ = now_;
            now_ = {0, 0, SCREEN_WIDTH - frame_sides_, SCREEN_HEIGHT - 40};
            reshaped();
            return;
        }
        now_ = {kept_.x, kept_.y, kept_.width, kept_.height + TITLE_BAR};
        reshaped();
        now_.height -= TITLE_BAR;
        reshaped();
        if (window_settled(state_)) {
            ask(state_.plain);
        }
    }

    const window_box& now() const { return now_; }
    bool world_view() const { return world_view_; }
    int eye_width() const
    {
        const int widened = widened_eye_width(state_, now_.width, now_.height);
        return widened > 0 ? widened : now_.width;
    }

  private:
    bool plain_now() const { return !state_.full_screen_wanted && !maximised_; }

    // GLUT asks; this desktop grants it at once, and the reshape follows.
    void ask(const window_box& box)
    {
        state_.asked_width = box.width;
        state_.asked_height = box.height;
        if (!maximised_) {
            now_ = box;
        } else {
            // A maximised window stays so; the manager keeps the size for later.
            kept_ = box;
        }
        reshaped();
    }

    void reshaped()
    {
        const bool filled = state_.full_screen_wanted || maximised_;
        window_reshaped(state_, now_.width, now_.height, filled, now_);
    }

    int frame_sides_;
    window_box now_;
    window_box kept_;
    window_state state_;
    bool world_view_ = false;
    bool maximised_ = false;
};

struct sequence_case {
    const char* name;
    const char* steps;  // 3 for F3, F for F11, M and m for maximise and its end
    int frame_sides;
    bool world_view;  // shown at the end
};

void PrintTo(const sequence_case& c, std::ostream* os) { *os << c.name; }

class WindowSizes : public testing::TestWithParam<sequence_case> {};

// Back in a plain window, it stands where it started, 500 x 500, or widened to 1000 x 500
// where the world view is shown, whose eye's view is then the 500 it was.
TEST_P(WindowSizes, ComeBackToThePlaceAndSizeOfThePlainWindow)
{
    const sequence_case& c = GetParam();
    const window_box start = {100, 80, 500, 500};
    desktop d(c.frame_sides, start);
    for (const char* step = c.steps; *step != '\0'; ++step) {
        switch (*step) {
        case '3':
            d.f3();
            break;
        case 'F':
            d.f11();
            break;
        default:
            d.maximise(*step == 'M');
            break;
        }
    }
    ASSERT_EQ(d.world_view(), c.world_view);
    const window_box& now = d.now();
    EXPECT_EQ(now.x, start.x);
    EXPECT_EQ(now.y, start.y);
    EXPECT_EQ(now.width, c.world_view ? 1000 : 500);
    EXPECT_EQ(now.height, 500);
    EXPECT_EQ(d.eye_width(), 500);
}

std::string twenty(const char* steps)
{
    std::string all;
    for (int i = 0; i < 20; ++i) {
        all += steps;
    }
    return all;
}

const std::string twenty_rounds = twenty("3F");

INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowSizes,
    testing::Values(sequence_case{"F3", "3", 0, true}, sequence_case{"F3Twice", "33", 0, false},
                    sequence_case{"F3F11F3F11", "3F3F", 0, false},
                    sequence_case{"F11F3F11", "F3F", 0, true},
                    sequence_case{"F3F11F11", "3FF", 0, true},
                    sequence_case{"F3MaximisedF3Back", "3M3m", 4, false},
                    sequence_case{"MaximisedF3Back", "M3m", 4, true},
                    sequence_case{"F3MaximisedBackF3", "3Mm3", 4, false},
                    sequence_case{"MaximisedF11F3F11Back", "MF3Fm", 4, true},
                    sequence_case{"TwentyRoundsOfF3AndF11", twenty_rounds.c_str(), 0, false},
                    sequence_case{"TwentyRoundsFramed", twenty_rounds.c_str(), 4, false}),
    [](const testing::TestParamInfo<sequence_case>& info) { return std::string(info.param.name); });

}  // namespace
