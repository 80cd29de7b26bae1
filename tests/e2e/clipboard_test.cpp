// Ctrl+C in the real window, and the menu's entry, put the listing of the frame on screen on the
// clipboard, as another program pastes it (xclip), and the paste compiles; the program lets the
// clipboard go to the next program that copies, and takes it back at the next Ctrl+C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "compile_code.h"
#include "mouse_input.h"
#include "scene_math.h"
#include "session.h"

namespace {

// How long one paste may take. A request made while the selection changes hands can go to the
// owner that is leaving, which never answers it, and xclip would wait for ever: it is given up,
// as a user would paste again.
const milliseconds ONE_PASTE(2000);

// What another program pastes from the CLIPBOARD now, as xclip reads it; nothing where none
// holds it or no answer comes. Windows' line ends, under Wine, as they come.
std::optional<std::string> paste(session& run)
{
    child_process xclip({"xclip", "-o", "-selection", "clipboard"},
                        {{"DISPLAY", run.server.display()}});
    const std::optional<int> status = xclip.wait(ONE_PASTE);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        return std::nullopt;
    }
    return xclip.out();
}

// Pastes until the paste starts with the line given, which a copy on its way shows soon.
std::string paste_starting(session& run, const std::string& first_line)
{
    const clock_type_deadline deadline = clock_type::now() + patience;
    std::optional<std::string> text;
    while (clock_type::now() < deadline) {
        text = paste(run);
        if (text && text->rfind(first_line, 0) == 0) {
            break;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return text.value_or("");
}

std::string without_carriage_returns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Two places, as the panel shows its numbers, and no minus before a zero.
std::string two_places(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    return buf;
}

bool compiles_as_c(const std::string& listing)
{
    source_file c{GL_HEADERS};
    c.add(listing);
    const verdict v = compile(c, AS_C, "pasted.c");
    EXPECT_EQ(v.status, 0) << v.messages << c.text;
    return v.status == 0;
}

TEST(Clipboard, CtrlCAndTheMenusEntryCopyTheFramesListingThatCompiles)
{
    session run;
    ASSERT_NE(run.window, 0UL);
    // F2 hidden, as the program starts: Ctrl+C copies what F2 would show. Its console line is
    // every key's, and nothing more comes.
    run.x.type_with_control('c');
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.690000, 2.900000, 7.490000" + LINE_END);
    const std::string first_line = "// Orvena: the light fixed, the eye at (1.69, 2.90, 7.49)";
    const std::string copied = without_carriage_returns(paste_starting(run, first_line));
    ASSERT_EQ(copied.substr(0, first_line.size()), first_line) << copied;
    // The light at (0, 3, 0) in the world, as the view of the eye at its start takes it.
    const vec3 kept = transform_point(camera_view(1.69F, 2.9F, 7.49F), {0, 3, 0});
    for (const std::string& line :
         {std::string("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 1.00f };\n"
                      "glMatrixMode(GL_MODELVIEW);\n"
                      "glLoadIdentity();\n"
                      "// glLightfv here: the light at the viewpoint\n"
                      "gluLookAt(1.69, 2.90, 7.49,   // eye\n"
                      "          0.00, 0.00, 0.00,   // target\n"
                      "          0.00, 1.00, 0.00);  // up\n"
                      "glLightfv(GL_LIGHT0, GL_POSITION, light_pos);\n"),
          "// kept in eye space: (" + two_places(kept[0]) + ", " + two_places(kept[1]) + ", " +
              two_places(kept[2]) + ", 1.00)\n"}) {
        EXPECT_NE(copied.find(line), std::string::npos) << line << "\nnot in\n" << copied;
    }
    EXPECT_TRUE(compiles_as_c(copied));

    // The menu's entry copies the next frame's listing, the light now at the viewpoint: taken as
    // it is.
    run.x.type("LL");
    ASSERT_TRUE(run.program.read_line(patience));
    ASSERT_TRUE(run.program.read_line(patience));
    ASSERT_TRUE(choose_from_menu(run.x, run.window, 250, 100, MENU_COPY, patience));
    EXPECT_EQ(run.program.read_line(patience), "Camera: 1.690000, 2.900000, 7.490000" + LINE_END);
    const std::string again = without_carriage_returns(paste_starting(
        run, "// Orvena: the light at the viewpoint, the eye at (1.69, 2.90, 7.49)"));
    EXPECT_NE(again.find("glLightfv(GL_LIGHT0, GL_POSITION, light_pos);\n"
                         "gluLookAt(1.69, 2.90, 7.49,   // eye\n"),
              std::string::npos)
        << again;
    EXPECT_NE(again.find("// kept in eye space: (0.00, 3.00, 0.00, 1.00)\n"), std::string::npos)
        << again;
    EXPECT_TRUE(compiles_as_c(again));
    EXPECT_TRUE(run.escape_exits_cleanly());
    EXPECT_EQ(run.program.out(), "");
}

// Not under Wine: there the X selection is Wine's, and Wine 8's clipboard manager, once it has
// taken in another program's copy, now and then misses the program's next one (its trace shows
// no WM_DESTROYCLIPBOARD for the program's EmptyClipboard, so it goes on thinking the clipboard
// its own and never takes the selection back).
#if !defined(ORVENA_LAUNCHER)
TEST(Clipboard, AnotherProgramsCopyWinsUntilTheNextCtrlC)
{
    session run;
    ASSERT_NE(run.window, 0UL);
    const std::string first_line = "// Orvena: the light fixed, the eye at (1.69, 2.90, 7.49)";
    run.x.type_with_control('c');
    ASSERT_TRUE(run.program.read_line(patience));
    ASSERT_EQ(paste_starting(run, first_line).substr(0, first_line.size()), first_line);

    // Another program copies: the program lets the clipboard go, and keeps away from it.
    const std::string other = testing::TempDir() + "other_copy.txt";
    std::ofstream(other) << "another program's copy\n";
    child_process taker({"xclip", "-i", "-selection", "clipboard", other},
                        {{"DISPLAY", run.server.display()}});
    EXPECT_EQ(paste_starting(run, "another"), "another program's copy\n");
    std::this_thread::sleep_for(milliseconds(500));
    EXPECT_EQ(paste(run), "another program's copy\n");

    // The next Ctrl+C takes it back.
    run.x.type_with_control('c');
    ASSERT_TRUE(run.program.read_line(patience));
    const std::string again = paste_starting(run, first_line);
    EXPECT_EQ(again.substr(0, first_line.size()), first_line) << again;
    EXPECT_TRUE(compiles_as_c(again));
    EXPECT_TRUE(run.escape_exits_cleanly());
}
#endif

}  // namespace
