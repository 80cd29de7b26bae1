// The lesson's command line without a display: bad values refused with a line that names the
// option and its form, GLUT's options left where they were, and the command that Ctrl+L copies
// opening the very state it was copied from.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "scene_start.h"
#include "teaching/lesson/lesson.h"

namespace {

// The arguments as main has them, NUL-terminated, in strings that outlive the call.
struct arguments {
    std::vector<std::string> strings;
    std::vector<char*> pointers;

    explicit arguments(std::vector<std::string> args) : strings(std::move(args))
    {
        for (std::string& s : strings) {
            pointers.push_back(s.data());
        }
        pointers.push_back(nullptr);
    }
    int count() const { return static_cast<int>(strings.size()); }
};

std::string take(const std::vector<std::string>& args, lesson& taken)
{
    arguments a(args);
    int argc = a.count();
    return take_lesson_options(argc, a.pointers.data(), taken);
}

struct bad_case {
    const char* argument;
    const char* says;  // the whole line, less "orvena: "
};

void PrintTo(const bad_case& c, std::ostream* os) { *os << c.argument; }

class BadOption : public ::testing::TestWithParam<bad_case> {};

// A bad value (not a number, a wrong count, an unknown mode, out of range) gets one line that
// names the option and the form it takes, and the lesson is not taken.
TEST_P(BadOption, IsRefusedWithTheOptionAndItsForm)
{
    lesson taken = start_lesson();
    EXPECT_EQ(take({"orvena", "--calls", GetParam().argument}, taken), GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadOption,
    ::testing::Values(
        bad_case{"--eye=1,2", "--eye takes three numbers, as --eye=X,Y,Z; not '1,2'"},
        bad_case{"--eye=1,2,3,4", "--eye takes three numbers, as --eye=X,Y,Z; not '1,2,3,4'"},
        bad_case{"--eye=1,two,3", "--eye takes three numbers, as --eye=X,Y,Z; not '1,two,3'"},
        bad_case{"--eye=1,2,nan", "--eye takes three numbers, as --eye=X,Y,Z; not '1,2,nan'"},
        bad_case{"--eye=1,2,1e39", "--eye takes three numbers, as --eye=X,Y,Z; not '1,2,1e39'"},
        bad_case{"--eye= 1,2,3", "--eye takes three numbers, as --eye=X,Y,Z; not ' 1,2,3'"},
        bad_case{"--eye", "--eye needs a value, as --eye=X,Y,Z"},
        bad_case{"--mode=orbiting",
                 "--mode takes fixed, moving or viewpoint, as --mode=fixed|moving|viewpoint; not "
                 "'orbiting'"},
        bad_case{"--light=0,3,0,0.5",
                 "--light takes four numbers, W 1 for a point or 0 for a direction other than "
                 "0,0,0, as --light=X,Y,Z,W; not '0,3,0,0.5'"},
        bad_case{"--light=0,0,0,0",
                 "--light takes four numbers, W 1 for a point or 0 for a direction other than "
                 "0,0,0, as --light=X,Y,Z,W; not '0,0,0,0'"},
        bad_case{"--light-angle=361",
                 "--light-angle takes degrees from 0 to 360, as --light-angle=DEGREES; not '361'"},
        bad_case{"--light-axis=0,0,0",
                 "--light-axis takes three numbers, not all zero, as --light-axis=X,Y,Z; not "
                 "'0,0,0'"},
        bad_case{"--cubes-angle=-5",
                 "--cubes-angle takes degrees from 0 to 360, as --cubes-angle=DEGREES; not '-5'"},
        bad_case{"--world-tilt=90",
                 "--world-tilt takes degrees from -85 to 85, as --world-tilt=DEGREES; not '90'"},
        bad_case{"--world-zoom=1.5", "--world-zoom takes whole notches from -12 to 30, as "
                                     "--world-zoom=NOTCHES; not '1.5'"},
        bad_case{"--window=800", "--window takes two whole numbers of pixels, as "
                                 "--window=WIDTHxHEIGHT; not '800'"},
        bad_case{"--window=0x600", "--window takes two whole numbers of pixels, as "
                                   "--window=WIDTHxHEIGHT; not '0x600'"},
        bad_case{"--paused=yes", "--paused takes no value: '--paused=yes'"},
        bad_case{"--eyes=1,2,3", "unknown option '--eyes=1,2,3'; see orvena --help"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.argument; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
        }
        return name + std::to_string(info.index);
    });

// GLUT's options, and whatever else is no lesson option, stay for glutInit in their order.
TEST(LessonOptions, LeaveGlutsOptionsInTheirOrder)
{
    arguments a({"orvena", "-geometry", "800x600+0+0", "--mode=moving", "-gldebug", "--paused",
                 "-display", ":3", "--"});
    int argc = a.count();
    lesson taken = start_lesson();
    ASSERT_EQ(take_lesson_options(argc, a.pointers.data(), taken), "");
    std::vector<std::string> left(a.pointers.begin(), a.pointers.begin() + argc);
    EXPECT_EQ(left, (std::vector<std::string>{"orvena", "-geometry", "800x600+0+0", "-gldebug",
                                              "-display", ":3", "--"}));
    EXPECT_EQ(a.pointers[static_cast<std::size_t>(argc)], nullptr);
    EXPECT_EQ(taken.mode, LIGHT_MOVING);
    EXPECT_TRUE(taken.paused);
}

// Left out, every option is the program's start: the scene as init leaves it, nothing shown,
// the world view as it starts, a 500 x 500 window; its command is the program alone.
TEST(LessonOptions, LeftOutAreTheStart)
{
    start_scene();
    const teaching_state fresh{};
    EXPECT_EQ(lesson_command(lesson_of(snapshot_of_scene(), fresh)), "orvena");
    EXPECT_EQ(lesson_command(start_lesson()), "orvena");
}

bool same(const lesson& a, const lesson& b) { return lesson_command(a) == lesson_command(b); }

// The command Ctrl+L copies opens the very lesson: every value read back as the float it was,
// whatever its digits (a hundred presses of X leave the eye's x at a float with no short
// decimal), and through the scene state and back.
TEST(LessonOptions, TheCopiedCommandOpensTheSameLesson)
{
    start_scene();
    press_keys("LL3");
    for (int i = 0; i < 100; ++i) {
        press_keys("X");
    }
    press_keys("zzz");
    cam_target[1] = 0.25F;
    cam_up[0] = -0.1F;
    light_pos[3] = 0;
    light_angle = 123.5F;
    ang_obj1 = ang_obj2 = 35;
    animate = 0;
    teaching_state state{};
    state.shown[PANEL_CALLS] = true;
    state.shown[PANEL_WORLD] = true;
    state.shaders_wanted = true;
    state.world_view = {719, -170, -12};
    state.window.plain = {0, 0, 1280, 720};
    state.window.full_screen_wanted = true;
    const lesson copied = lesson_of(snapshot_of_scene(), state);
    const std::string command = lesson_command(copied);
    EXPECT_EQ(command.rfind("orvena --eye=11.69", 0), 0U) << command;

    std::vector<std::string> args;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t space = command.find(' ', at);
        args.push_back(command.substr(at, space == std::string::npos ? space : space - at));
        at = space == std::string::npos ? space : space + 1;
    }
    lesson opened = start_lesson();
    ASSERT_EQ(take(args, opened), "") << command;
    EXPECT_EQ(opened.eye, copied.eye);
    EXPECT_EQ(opened.light, copied.light);
    EXPECT_EQ(opened.world_view.turn, 719);
    EXPECT_EQ(opened.world_view.tilt, -170);
    EXPECT_EQ(opened.world_view.zoom, -12);
    EXPECT_TRUE(same(opened, copied)) << lesson_command(opened) << "\n" << command;

    start_scene();
    teaching_state applied{};
    apply_lesson(opened, applied);
    applied.window.plain = {0, 0, opened.width, opened.height};
    EXPECT_EQ(lesson_command(lesson_of(snapshot_of_scene(), applied)), command);
}

}  // namespace
